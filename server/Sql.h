#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace server::sql {

/// Throws with SQLite's reason.
[[noreturn]] void fail(sqlite3* database, const char* doing);

/// One prepared statement, with its values bound by position, so that SQL never sees them.
class Statement {
public:
    Statement(sqlite3* database, const char* sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    Statement& bind(const std::string& text);
    Statement& bind(std::int64_t number);

    /// True while there is a row to read.
    bool step();
    std::string text(int column) const;
    std::int64_t number(int column) const { return sqlite3_column_int64(_statement, column); }
    bool isNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

} // namespace server::sql
