#include "server/Sql.h"

#include <fmt/core.h>

#include <stdexcept>

namespace server::sql {

void fail(sqlite3* database, const char* doing)
{
    throw std::runtime_error(fmt::format("the practice server's store could not {}: {}", doing,
                                         database ? sqlite3_errmsg(database) : "out of memory"));
}

Statement::Statement(sqlite3* database, const char* sql) : _database(database)
{
    if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK)
        fail(database, "read its query");
}

Statement& Statement::bind(const std::string& text)
{
    if (sqlite3_bind_text(_statement, ++_bound, text.data(), int(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail(_database, "take a value");
    return *this;
}

Statement& Statement::bind(std::int64_t number)
{
    if (sqlite3_bind_int64(_statement, ++_bound, number) != SQLITE_OK)
        fail(_database, "take a value");
    return *this;
}

bool Statement::step()
{
    const int status = sqlite3_step(_statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        fail(_database, "run its query");
    return status == SQLITE_ROW;
}

std::string Statement::text(int column) const
{
    const auto* at = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return at ? std::string(at, std::size_t(sqlite3_column_bytes(_statement, column))) : std::string();
}

} // namespace server::sql
