#pragma once

#include "Json/Value.h"

#include <functional>
#include <optional>
#include <string>

struct sqlite3;

namespace server {

/// The players' states and the open sessions, in one SQLite file that outlives the server.
///
/// Not for use by two threads at once.
class Store {
public:
    /// Throws when the file cannot be opened or set up.
    explicit Store(const std::string& path);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// False when the player exists already.
    bool addPlayer(const std::string& uid, const JsonBox::Value& state);
    /// Null when there is no such player.
    JsonBox::Value playerState(const std::string& uid);
    void setPlayerState(const std::string& uid, const JsonBox::Value& state);

    /// Ends the player's other sessions. The player must exist.
    void openSession(const std::string& sid, const std::string& uid, std::int64_t now);
    std::optional<std::string> sessionPlayer(const std::string& sid);

    struct Session {
        std::string uid;
        /// When its last batch came, on the server's clock; when it opened, before any.
        std::int64_t seen = 0;
        /// The time in the head of its last batch, in microseconds; 0 before any.
        std::int64_t lastHead = 0;
    };
    std::optional<Session> session(const std::string& sid);
    void useSession(const std::string& sid, std::int64_t now, std::int64_t head);
    void endSession(const std::string& sid);

    /// The server's own secret of that name, drawn once and kept with the players, so that what it
    /// signed stays good after a restart.
    std::string secret(const std::string& name, const std::function<std::string()>& draw);

    /// For the login server's tables, which live in the same file and join its transactions.
    sqlite3* connection() const { return _database; }

    /// Everything between `begin` and `commit` is written together or not at all; a transaction
    /// that is neither committed nor ended by an exception rolls back when it goes.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
        /// Throws when the change cannot be made lasting.
        void commit();

    private:
        Store& _store;
        bool _open = true;
    };

private:
    void execute(const char* sql);

    sqlite3* _database = nullptr;
};

} // namespace server
