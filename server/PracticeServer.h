#pragma once

#include "server/Chance.h"
#include "server/Gateway.h"
#include "server/Keys.h"
#include "server/Resources.h"
#include "server/login/LoginDesk.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace server {

class Accounts;
class Receipts;
class Store;

/// The stand-in for the game server: real HTTP on a free loopback port, and the player's state in SQLite.
///
/// Every call may come from any thread.
class PracticeServer {
public:
    struct Config {
        /// The SQLite file; it is made when missing.
        std::string databasePath;
        Keys keys;
        Clock clock;
        std::uint64_t seed = 0;
        /// The profile of the players that `addPlayer` makes.
        std::string profile = "new";
        /// Where refusals and faults are told; by default the standard error.
        Gateway::Log log;
        /// The built package, whose updatable files the server offers; empty offers none.
        std::string packageDirectory = {};
        /// What the receipts of the practice payment plugin are signed with; empty keeps one of the
        /// store's own, drawn when the store was made.
        std::string receiptSecret = {};
        /// How long a client may take to send a request, or to take its answer, before its connection
        /// is closed.
        std::chrono::milliseconds requestDeadline = std::chrono::seconds(10);
    };

    /// Listens once it is made. Throws for wrong keys, an unknown profile or a store that cannot be opened.
    explicit PracticeServer(Config config);
    PracticeServer(const PracticeServer&) = delete;
    PracticeServer& operator=(const PracticeServer&) = delete;
    ~PracticeServer();

    /// "http://127.0.0.1:<port>/", the base of "gateway.php".
    std::string url() const;
    /// Where the game's router request goes; the login pages lie beside it.
    std::string routerUrl() const;
    /// The player that a login's "select_token" was given to, if it was given minutes ago at most; the
    /// token is used up.
    std::optional<std::string> redeemSelectToken(const std::string& token);

    /// Throws for an unknown profile.
    void setProfile(const std::string& profile);
    /// A player seeded from the profile; false when that uid is taken.
    bool addPlayer(const std::string& uid);
    /// A new session id for the player, which ends the player's other sessions. The player must exist.
    std::string openSession(const std::string& uid);

    void addHandler(std::string name, Handler handler);

    /// The practice payment plugin's side: the player has paid this much gold for the order that
    /// "shop.place_order" gave this transaction id. The answer is the signed receipt that
    /// "shop.buy_exchange" credits, once; nothing for an unknown player or order, an order paid already,
    /// or gold that is not positive.
    std::optional<std::string> payOrder(const std::string& uid, const std::string& transaction, int gold);

    // What journeys arrange.
    void reply(const std::string& name, JsonBox::Value response);
    /// The next exchange fails so; none takes back a failure that has not come yet.
    void fail(std::optional<Failure> failure);
    /// Every player's next answer carries this broadcast, once.
    void broadcast(std::string text);
    /// The next request of that name finds this value at the dotted path of the player's state.
    void arrangeState(const std::string& name, const std::string& path, JsonBox::Value value);
    std::vector<std::string> requests() const;
    /// A field of the last batch's envelope ("hotver", "sid", "ver"); null before the first batch.
    JsonBox::Value envelopeField(const std::string& key) const;
    /// The receipt of a purchase of the product that the store ordered for the player and the payment
    /// plugin paid; nothing for an unknown player or gold that is not positive.
    std::optional<std::string> paidPurchase(const std::string& uid, const std::string& product, int gold);
    /// The next game-server login is refused with this code.
    void refuseNextGameLogin(int code) { _gameLoginRefusal = code; }
    void changeResource(const std::string& path, std::string bytes);
    void dropResource(const std::string& path);
    /// The next resource file transfer closes after this many bytes of its body.
    void cutNextTransfer(std::size_t bytes);
    /// The next request for the resource list gets this text.
    void answerResourceListOnce(std::string text);
    /// The client that login replies offer from now on.
    void offerClient(ClientOffer offer);
    /// While down, every connection closes without an answer, as if no server were there.
    void setDown(bool down) { _down = down; }
    /// While a late answer waits, the time on the server's clock when it leaves.
    std::optional<std::int64_t> lateAnswerDue() const;

private:
    std::optional<std::string> pay(const std::string& uid, int gold,
                                   const std::function<std::string(JsonBox::Value& state)>& order);
    void addLoginPages();
    JsonBox::Value answerPage(const Page& page, const Fields& fields);
    JsonBox::Value answerPageOnce(const Page& page, const Fields& fields, PasswordWork& passwords);
    std::string gameLogin(const std::string& selectToken, const std::string& playerData);
    void addGamePages();
    /// Holds the answer until its time has come on the server's clock, or the server stops.
    void holdLate(const Exchange& exchange);

    Config _config;
    Chance _chance;
    std::unique_ptr<Store> _store;
    std::unique_ptr<Receipts> _receipts;
    std::unique_ptr<Gateway> _gateway;
    std::unique_ptr<Accounts> _accounts;
    /// The version that the client last gave the router.
    std::string _clientVersion;
    ClientOffer _clientOffer = ClientOffer::Current;
    std::unique_ptr<Resources> _resources;
    /// The store, the gateway and the accounts.
    mutable std::mutex _mutex;
    /// The resources alone; taken after `_mutex` when both are.
    mutable std::mutex _filesMutex;
    std::atomic<bool> _down = false;
    std::atomic<int> _gameLoginRefusal = 0;
    /// When the late answer that is held leaves; 0 while none is.
    std::atomic<std::int64_t> _lateDue = 0;
    std::atomic<bool> _stopping = false;

    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::atomic<bool> _listenEnded = false;
    std::thread _listener;
};

} // namespace server
