#include "server/login/Accounts.h"

#include "server/Sql.h"
#include "server/Wire.h"

#include <algorithm>

namespace server {
namespace {

using sql::Statement;

constexpr std::size_t kTokenBytes = 16;
/// A server list is chosen from within minutes of the login that offered it.
constexpr std::int64_t kSelectTokenSeconds = 600;
/// After this many wrong passwords in a row, each try waits twice as long as the one before it.
constexpr std::int64_t kFreeLoginTries = 5;
constexpr std::int64_t kLongestLoginWait = 600;
/// Uids count on from here, so that every one has five digits or more.
constexpr std::int64_t kFirstUid = 10001;

/// One transaction, so that a new store waits for the disk once and not for each table.
constexpr const char* kSchema = R"(
    BEGIN;
    CREATE TABLE IF NOT EXISTS login_uids (number INTEGER PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS accounts (email TEXT PRIMARY KEY, password TEXT NOT NULL,
                                         uid TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS visitors (mac TEXT PRIMARY KEY, uid TEXT NOT NULL UNIQUE,
                                         bound INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS channel_users (user TEXT PRIMARY KEY, uid TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS select_tokens (token TEXT PRIMARY KEY, uid TEXT NOT NULL,
                                              issued INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS reset_mails (email TEXT NOT NULL, code TEXT NOT NULL,
                                            requested INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS verifications (uid TEXT PRIMARY KEY, email TEXT NOT NULL,
                                              code TEXT NOT NULL, requested INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS installs (mac TEXT PRIMARY KEY, first INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS login_failures (email TEXT PRIMARY KEY, count INTEGER NOT NULL,
                                               last INTEGER NOT NULL);
    COMMIT;
)";

} // namespace

Accounts::Accounts(sqlite3* database) : _database(database)
{
    // A failure leaves the transaction open, and closing the store rolls it back.
    if (sqlite3_exec(_database, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        sql::fail(_database, "make the login tables");
}

std::string Accounts::newUid()
{
    Statement last(_database, "SELECT coalesce(max(number), ?) FROM login_uids");
    last.bind(kFirstUid - 1).step();
    std::int64_t uid = last.number(0) + 1;
    // Players made by hand, as journeys and tests do, keep their uids.
    while (Statement(_database, "SELECT 1 FROM players WHERE uid = ?").bind(std::to_string(uid)).step())
        ++uid;
    Statement(_database, "INSERT INTO login_uids (number) VALUES (?)").bind(uid).step();
    return std::to_string(uid);
}

std::optional<Accounts::Account> Accounts::account(const std::string& email)
{
    Statement select(_database, "SELECT uid, password FROM accounts WHERE email = ?");
    if (!select.bind(email).step())
        return std::nullopt;
    return Account{select.text(0), select.text(1)};
}

void Accounts::addAccount(const std::string& email, const std::string& passwordHash, const std::string& uid)
{
    Statement(_database, "INSERT INTO accounts (email, password, uid) VALUES (?, ?, ?)")
        .bind(email)
        .bind(passwordHash)
        .bind(uid)
        .step();
}

std::optional<Accounts::Visitor> Accounts::visitor(const std::string& mac)
{
    Statement select(_database, "SELECT uid, bound FROM visitors WHERE mac = ?");
    if (!select.bind(mac).step())
        return std::nullopt;
    return Visitor{select.text(0), select.number(1) != 0};
}

void Accounts::addVisitor(const std::string& mac, const std::string& uid)
{
    Statement(_database, "INSERT INTO visitors (mac, uid) VALUES (?, ?)").bind(mac).bind(uid).step();
}

void Accounts::bindVisitor(const std::string& mac)
{
    Statement(_database, "UPDATE visitors SET bound = 1 WHERE mac = ?").bind(mac).step();
}

std::optional<std::string> Accounts::channelPlayer(const std::string& user)
{
    Statement select(_database, "SELECT uid FROM channel_users WHERE user = ?");
    if (!select.bind(user).step())
        return std::nullopt;
    return select.text(0);
}

void Accounts::addChannelPlayer(const std::string& user, const std::string& uid)
{
    Statement(_database, "INSERT INTO channel_users (user, uid) VALUES (?, ?)").bind(user).bind(uid).step();
}

bool Accounts::isKnownUid(const std::string& uid)
{
    Statement select(_database, "SELECT 1 FROM login_uids WHERE number = ?");
    return select.bind(std::int64_t(std::stoll(uid))).step();
}

std::string Accounts::issueSelectToken(const std::string& uid, std::int64_t now)
{
    std::string token = wire::randomHex(kTokenBytes);
    Statement(_database, "INSERT INTO select_tokens (token, uid, issued) VALUES (?, ?, ?)")
        .bind(token)
        .bind(uid)
        .bind(now)
        .step();
    return token;
}

std::optional<std::string> Accounts::redeemSelectToken(const std::string& token, std::int64_t now)
{
    // Tokens that were never used go with the first one redeemed after their time.
    Statement(_database, "DELETE FROM select_tokens WHERE issued < ? OR issued > ?")
        .bind(now - kSelectTokenSeconds)
        .bind(now + kSelectTokenSeconds)
        .step();
    Statement select(_database, "SELECT uid FROM select_tokens WHERE token = ?");
    if (!select.bind(token).step())
        return std::nullopt;
    std::string uid = select.text(0);
    Statement(_database, "DELETE FROM select_tokens WHERE token = ?").bind(token).step();
    return uid;
}

std::int64_t Accounts::loginAllowedAt(const std::string& email)
{
    Statement select(_database, "SELECT count, last FROM login_failures WHERE email = ?");
    if (!select.bind(email).step())
        return 0;
    const std::int64_t count = select.number(0);
    if (count < kFreeLoginTries)
        return 0;
    const std::int64_t doublings = std::min<std::int64_t>(count - kFreeLoginTries, 16);
    const std::int64_t wait = std::min<std::int64_t>(kLongestLoginWait, std::int64_t(1) << doublings);
    return select.number(1) + wait;
}

void Accounts::noteLogin(const std::string& email, bool succeeded, std::int64_t now)
{
    if (succeeded) {
        Statement(_database, "DELETE FROM login_failures WHERE email = ?").bind(email).step();
        return;
    }
    Statement(_database, "INSERT INTO login_failures (email, count, last) VALUES (?, 1, ?) "
                         "ON CONFLICT (email) DO UPDATE SET count = count + 1, last = excluded.last")
        .bind(email)
        .bind(now)
        .step();
}

std::optional<std::int64_t> Accounts::lastReset(const std::string& email)
{
    Statement select(_database, "SELECT max(requested) FROM reset_mails WHERE email = ?");
    if (!select.bind(email).step() || select.isNull(0))
        return std::nullopt;
    return select.number(0);
}

void Accounts::addReset(const std::string& email, std::int64_t now)
{
    Statement(_database, "INSERT INTO reset_mails (email, code, requested) VALUES (?, ?, ?)")
        .bind(email)
        .bind(wire::randomHex(kTokenBytes))
        .bind(now)
        .step();
}

std::optional<std::string> Accounts::pendingVerification(const std::string& uid)
{
    Statement select(_database, "SELECT email FROM verifications WHERE uid = ?");
    if (!select.bind(uid).step())
        return std::nullopt;
    return select.text(0);
}

bool Accounts::addressClaimed(const std::string& email, const std::string& uid)
{
    Statement select(_database, "SELECT 1 FROM verifications WHERE email = ? AND uid <> ?");
    return select.bind(email).bind(uid).step();
}

void Accounts::addVerification(const std::string& uid, const std::string& email, std::int64_t now)
{
    Statement(_database, "INSERT INTO verifications (uid, email, code, requested) VALUES (?, ?, ?, ?)")
        .bind(uid)
        .bind(email)
        .bind(wire::randomHex(kTokenBytes))
        .bind(now)
        .step();
}

void Accounts::countInstall(const std::string& mac, std::int64_t now)
{
    Statement(_database, "INSERT OR IGNORE INTO installs (mac, first) VALUES (?, ?)")
        .bind(mac)
        .bind(now)
        .step();
}

std::int64_t Accounts::installs()
{
    Statement count(_database, "SELECT count(*) FROM installs");
    count.step();
    return count.number(0);
}

} // namespace server
