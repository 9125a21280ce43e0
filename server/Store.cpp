#include "server/Store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace server {
namespace {

constexpr int kBusyMilliseconds = 5000;

/// One transaction, so that a new store waits for the disk once and not for each table.
constexpr const char* kSchema = R"(
    BEGIN;
    CREATE TABLE IF NOT EXISTS players (uid TEXT PRIMARY KEY, state TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (sid TEXT PRIMARY KEY, uid TEXT NOT NULL REFERENCES players (uid),
                                         opened INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS session_use (sid TEXT PRIMARY KEY REFERENCES sessions (sid) ON DELETE CASCADE,
                                            seen INTEGER NOT NULL, head INTEGER NOT NULL);
    COMMIT;
)";

[[noreturn]] void fail(sqlite3* database, const char* doing)
{
    throw std::runtime_error(fmt::format("the practice server's store could not {}: {}", doing,
                                         database ? sqlite3_errmsg(database) : "out of memory"));
}

/// One prepared statement, with its values bound by position: text only, since SQL never sees them.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database)
    {
        if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK)
            fail(database, "read its query");
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    Statement& bind(const std::string& text)
    {
        if (sqlite3_bind_text(_statement, ++_bound, text.data(), int(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            fail(_database, "take a value");
        return *this;
    }
    Statement& bind(std::int64_t number)
    {
        if (sqlite3_bind_int64(_statement, ++_bound, number) != SQLITE_OK)
            fail(_database, "take a value");
        return *this;
    }

    /// True while there is a row to read.
    bool step()
    {
        const int status = sqlite3_step(_statement);
        if (status != SQLITE_ROW && status != SQLITE_DONE)
            fail(_database, "run its query");
        return status == SQLITE_ROW;
    }
    sqlite3_stmt* statement() const { return _statement; }
    std::string text(int column) const
    {
        const auto* at = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return at ? std::string(at, std::size_t(sqlite3_column_bytes(_statement, column))) : std::string();
    }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

} // namespace

Store::Store(const std::string& path)
{
    const int opened =
        sqlite3_open_v2(path.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        const std::string reason = _database ? sqlite3_errmsg(_database) : "out of memory";
        sqlite3_close(_database);
        throw std::runtime_error(fmt::format("the practice server cannot open {}: {}", path, reason));
    }
    sqlite3_busy_timeout(_database, kBusyMilliseconds);
    try {
        execute("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL;");
        execute(kSchema);
    } catch (...) {
        sqlite3_close(_database);
        throw;
    }
}

Store::~Store()
{
    sqlite3_close(_database);
}

void Store::execute(const char* sql)
{
    if (sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(_database, "change itself");
}

bool Store::addPlayer(const std::string& uid, const JsonBox::Value& state)
{
    Statement insert(_database, "INSERT OR IGNORE INTO players (uid, state) VALUES (?, ?)");
    insert.bind(uid).bind(state.toJson()).step();
    return sqlite3_changes(_database) == 1;
}

JsonBox::Value Store::playerState(const std::string& uid)
{
    Statement select(_database, "SELECT state FROM players WHERE uid = ?");
    return select.bind(uid).step() ? JsonBox::Value::parse(select.text(0)) : JsonBox::Value();
}

void Store::setPlayerState(const std::string& uid, const JsonBox::Value& state)
{
    Statement update(_database, "UPDATE players SET state = ? WHERE uid = ?");
    update.bind(state.toJson()).bind(uid).step();
}

void Store::openSession(const std::string& sid, const std::string& uid, std::int64_t now)
{
    Transaction transaction(*this);
    Statement(_database, "DELETE FROM sessions WHERE uid = ?").bind(uid).step();
    Statement(_database, "INSERT INTO sessions (sid, uid, opened) VALUES (?, ?, ?)")
        .bind(sid)
        .bind(uid)
        .bind(now)
        .step();
    transaction.commit();
}

std::optional<std::string> Store::sessionPlayer(const std::string& sid)
{
    Statement select(_database, "SELECT uid FROM sessions WHERE sid = ?");
    if (!select.bind(sid).step())
        return std::nullopt;
    return select.text(0);
}

std::optional<Store::Session> Store::session(const std::string& sid)
{
    Statement select(_database, "SELECT sessions.uid, coalesce(session_use.seen, sessions.opened), "
                                "coalesce(session_use.head, 0) FROM sessions "
                                "LEFT JOIN session_use ON session_use.sid = sessions.sid WHERE sessions.sid = ?");
    if (!select.bind(sid).step())
        return std::nullopt;
    return Session{select.text(0), sqlite3_column_int64(select.statement(), 1),
                   sqlite3_column_int64(select.statement(), 2)};
}

void Store::useSession(const std::string& sid, std::int64_t now, std::int64_t head)
{
    Statement(_database, "INSERT INTO session_use (sid, seen, head) VALUES (?, ?, ?) "
                         "ON CONFLICT (sid) DO UPDATE SET seen = excluded.seen, head = excluded.head")
        .bind(sid)
        .bind(now)
        .bind(head)
        .step();
}

void Store::endSession(const std::string& sid)
{
    Statement(_database, "DELETE FROM sessions WHERE sid = ?").bind(sid).step();
}

std::string Store::secret(const std::string& name, const std::function<std::string()>& draw)
{
    Statement select(_database, "SELECT value FROM secrets WHERE name = ?");
    if (select.bind(name).step())
        return select.text(0);
    std::string value = draw();
    Statement(_database, "INSERT INTO secrets (name, value) VALUES (?, ?)").bind(name).bind(value).step();
    return value;
}

Store::Transaction::Transaction(Store& store) : _store(store)
{
    _store.execute("BEGIN IMMEDIATE");
}

Store::Transaction::~Transaction()
{
    if (_open)
        sqlite3_exec(_store._database, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::commit()
{
    _store.execute("COMMIT");
    _open = false;
}

} // namespace server
