#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;

namespace server {

/// What the login server keeps: accounts, the devices' visitor accounts, the tokens that send a player to
/// a game server, and the requests that would go out as mail.
///
/// Its tables share the players' file, so that a login's changes commit in one transaction with the
/// player they make. Not for use by two threads at once.
class Accounts {
public:
    /// Makes its tables when they are missing; throws when it cannot.
    explicit Accounts(sqlite3* database);

    struct Account {
        std::string uid;
        std::string passwordHash;
    };
    struct Visitor {
        std::string uid;
        /// An account has taken this player over.
        bool bound = false;
    };

    /// A uid that no player has had, of the form the game expects ("10001").
    std::string newUid();

    /// By the address in lower case.
    std::optional<Account> account(const std::string& email);
    void addAccount(const std::string& email, const std::string& passwordHash, const std::string& uid);

    std::optional<Visitor> visitor(const std::string& mac);
    void addVisitor(const std::string& mac, const std::string& uid);
    void bindVisitor(const std::string& mac);

    /// The player of a channel's user; null before the first login.
    std::optional<std::string> channelPlayer(const std::string& user);
    void addChannelPlayer(const std::string& user, const std::string& uid);

    /// Whether this login server gave out the uid.
    bool isKnownUid(const std::string& uid);

    /// A one-time pass to the game server for this player.
    std::string issueSelectToken(const std::string& uid, std::int64_t now);
    /// The player that the token was issued to, within minutes of `now`; the token is used up.
    std::optional<std::string> redeemSelectToken(const std::string& token, std::int64_t now);

    /// When the account may try its password again: 0 until a few tries in a row have failed, then
    /// later and later after the last failure.
    std::int64_t loginAllowedAt(const std::string& email);
    /// A success forgets the failures before it.
    void noteLogin(const std::string& email, bool succeeded, std::int64_t now);

    /// When the last reset of this account was asked for; null when never.
    std::optional<std::int64_t> lastReset(const std::string& email);
    /// Files the reset mail with its one-time code, as a mail server would take it.
    void addReset(const std::string& email, std::int64_t now);

    /// The address whose confirmation the player awaits; null when none.
    std::optional<std::string> pendingVerification(const std::string& uid);
    /// Whether another player has asked to verify this address.
    bool addressClaimed(const std::string& email, const std::string& uid);
    void addVerification(const std::string& uid, const std::string& email, std::int64_t now);

    /// A first start on this device; a device counts once.
    void countInstall(const std::string& mac, std::int64_t now);
    std::int64_t installs();

private:
    sqlite3* _database;
};

} // namespace server
