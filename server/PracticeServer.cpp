/*
 * Runs an HTTP server on the loopback address that answers the game's batches, its logins and its
 * downloads of package files. The constructor builds the store, the gateway, the accounts and the
 * request modules, registers the routes, and only then starts the listener thread, so a worker
 * finds everything in place. Batches and login pages run under _mutex and package files are read
 * under _filesMutex, while late answers wait, passwords are hashed and bodies are sent with
 * neither held. The arranging methods take the same locks, so they may be called while requests
 * are being answered.
 */
#include "server/PracticeServer.h"

#include "server/Connections.h"
#include "server/Receipts.h"
#include "server/Seed.h"
#include "server/Store.h"
#include "server/Wire.h"
#include "server/login/Accounts.h"

#include <fmt/core.h>
#include <httplib.h>

#include <malloc.h>
#include <stdexcept>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kGatewayPath = "/gateway.php";
/// The game-server login is posted to the server's base URL itself.
constexpr const char* kGameLoginPath = "/";
constexpr const char* kResourceListPath = "/hot_update_file.json";
// The group becomes request.matches[1]: for "/download/img/a.png" it is "img/a.png", the form in
// which the resource list names a file.
constexpr const char* kResourcePath = R"(/download/(.+))";
constexpr const char* kBinary = "application/octet-stream";
constexpr const char* kJson = "application/json";
constexpr std::size_t kSessionIdBytes = 16;
constexpr std::size_t kReceiptSecretBytes = 32;
/// A batch of requests is a few kilobytes; a larger body is no batch.
constexpr std::size_t kMaxBody = 1 << 20;
constexpr int kServerError = 500;
constexpr int kRangeNotSatisfiable = 416;
constexpr std::chrono::milliseconds kStartPoll{1};
/// Enough that a few slow clients leave room for the game.
constexpr std::size_t kWorkers = 64;
constexpr std::chrono::milliseconds kLatePoll{1};

Gateway::Log standardLog(Gateway::Log log)
{
    // An empty function counts as false here. Calling one later would throw instead of writing a
    // line, so the default takes its place.
    if (log)
        return log;
    return [](const std::string& line) { fmt::print(stderr, "practice server: {}\n", line); };
}

void drop(httplib::Response& response)
{
    // A provider that gives up closes the connection before the answer is whole.
    response.set_chunked_content_provider(kBinary, [](std::size_t, httplib::DataSink&) { return false; });
}

// A dropped exchange goes out as a broken transfer whatever its body holds; any other is sent
// whole with its status.
void send(const Exchange& exchange, httplib::Response& response)
{
    response.status = exchange.status;
    if (exchange.dropped)
        return drop(response);
    response.set_content(exchange.body, kBinary);
}

/// The file, or the range of it that was asked for, closing the connection after `cut` bytes if given.
void sendFile(std::string bytes, std::optional<std::size_t> cut, httplib::Response& response)
{
    if (!cut)
        return response.set_content(bytes, kBinary);
    // The provider runs after the route handler has returned, and it must be copyable, so it
    // shares ownership of the bytes instead of pointing into a local string.
    auto shared = std::make_shared<std::string>(std::move(bytes));
    // The full size is announced even when a cut is set, so the client can tell that the body it
    // got is short.
    response.set_content_provider(
        shared->size(), kBinary,
        [shared, sent = std::size_t(0), limit = *cut](std::size_t offset, std::size_t length,
                                                      httplib::DataSink& sink) mutable {
            // `sent` counts body bytes from 0, while `offset` is a position in the file and starts
            // further on for a range. The test keeps the unsigned subtraction from wrapping.
            const std::size_t room = limit > sent ? limit - sent : 0;
            // With a cut of 300 and a request for 1000 bytes, room and now are 300; they are
            // written, and the false returned below breaks off the transfer. A cut no smaller than
            // the body lets all of it through.
            const std::size_t now = std::min(length, room);
            if (now > 0)
                sink.write(shared->data() + offset, now);
            sent += now;
            return now == length;
        });
}

} // namespace

PracticeServer::PracticeServer(Config config)
    : _config(std::move(config)), _chance(_config.seed), _http(std::make_unique<httplib::Server>())
{
    // The keys and the profile are checked before the store is opened, so a wrong configuration
    // leaves no new database file behind.
    if (const std::string fault = _config.keys.fault(); !fault.empty())
        throw std::invalid_argument(fault);
    setProfile(_config.profile);
    // Must come before the gateway is made, which is handed this log.
    _config.log = standardLog(std::move(_config.log));
    _store = std::make_unique<Store>(_config.databasePath);
    // A drawn secret is committed at once, because receipts signed with it must still be readable
    // when the server is next started on the same store.
    if (_config.receiptSecret.empty()) {
        Store::Transaction transaction(*_store);
        _config.receiptSecret = _store->secret("receipts", [] { return wire::randomHex(kReceiptSecretBytes); });
        transaction.commit();
    }
    _receipts = std::make_unique<Receipts>(_config.receiptSecret);
    // The gateway refers to the store and its shop handlers to the receipts. Both members are
    // declared before _gateway, so they are made first and destroyed after it.
    _gateway = std::make_unique<Gateway>(*_store, _config.keys, _config.clock, _chance,
                                         Seed::builtIn().backendBroadcast(), _config.log);

    addShopModule(_gateway->handlers(), *_receipts);
    // The accounts work on the store's own connection, so one Store::Transaction covers a login
    // page's changes to accounts and players alike.
    _accounts = std::make_unique<Accounts>(_store->connection());
    addLoginPages();

    _http->set_payload_max_length(kMaxBody);
    // Binding here rather than in the listener thread means that the port is known, and url() is
    // right, as soon as the constructor returns. _port does not change afterwards and is read
    // without a lock.
    _port = _http->bind_to_any_port(kLoopback);
    if (_port <= 0)
        throw std::runtime_error("the practice server found no free port");
    // Set between binding and listening: it needs the port, and httplib calls it when listening
    // begins. httplib owns the queue that it returns and deletes it.
    _http->new_task_queue = [port = _port, deadline = _config.requestDeadline] {
        return new Connections(port, kWorkers, deadline);
    };
    _resources = std::make_unique<Resources>(_config.packageDirectory);
    // The request modules read the package's own tables, under the files' own lock.
    const TableReader readTable = [this](const std::string& path) {
        std::optional<std::string> text;
        {
            // A handler that reads a table does so while its batch holds _mutex, so code that
            // holds _filesMutex must not go on to take _mutex, or the two could wait for each
            // other. The text is a copy, so parsing it needs no lock. A file that is not offered
            // gives a null value.
            std::lock_guard lock(_filesMutex);
            text = _resources->file(path);
        }
        return text ? JsonBox::Value::parse(*text) : JsonBox::Value();
    };
    addInstanceModule(_gateway->handlers(), readTable);
    addStoreModules(_gateway->handlers(), readTable);
    addCityModule(_gateway->handlers(), readTable);
    addSamuraiModule(_gateway->handlers(), readTable);
    addSamuraiBaseModule(_gateway->handlers(), readTable);
    addVassalModule(_gateway->handlers(), readTable);
    addExpCardModule(_gateway->handlers(), readTable);
    addBarrackModule(_gateway->handlers(), readTable);
    addHouseModule(_gateway->handlers(), readTable);
    addResearchModule(_gateway->handlers(), readTable);
    addBlacksmithModule(_gateway->handlers(), readTable);
    addDojoModule(_gateway->handlers(), readTable);
    addStableModule(_gateway->handlers(), readTable);
    addEvolutionModule(_gateway->handlers(), readTable);
    countTasksOf(_gateway->handlers());
    addGamePages();
    // Started last, since requests can arrive as soon as it listens. The flag tells the waiting
    // loop below that listening ended, which is_running() alone cannot tell from not having begun.
    _listener = std::thread([this] {
        _http->listen_after_bind();
        _listenEnded = true;
    });
    // Stopping a server that has not begun to listen would leave it listening for good.
    while (!_http->is_running() && !_listenEnded)
        std::this_thread::sleep_for(kStartPoll);
    if (!_http->is_running()) {
        // The destructor does not run for a constructor that throws, and destroying a thread that
        // was not joined ends the program.
        _listener.join();
        throw std::runtime_error("the practice server could not listen");
    }
}

PracticeServer::~PracticeServer()
{
    // Set first, so that a worker waiting in holdLate leaves its loop even if the server's clock
    // stands still. The join then keeps the listener thread from using members that are about to
    // be destroyed.
    _stopping = true;
    _http->stop();
    _listener.join();
}

void PracticeServer::addGamePages()
{
    // Runs before any route is chosen, so being down covers the gateway, the logins and the files
    // alike.
    _http->set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        if (!_down)
            return httplib::Server::HandlerResponse::Unhandled;
        drop(response);
        return httplib::Server::HandlerResponse::Handled;
    });
    const auto gateway = [this](const httplib::Request& request, httplib::Response& response) {
        // Declared first in each route, so that it lives until the handler returns, the wait in
        // holdLate included.
        const Connections::Handling handling;
        Exchange exchange;
        try {
            // The lock ends with the try block, so on an exception it is already released when the
            // catch writes to the log.
            std::lock_guard lock(_mutex);
            exchange = _gateway->handle(request.body);
        } catch (const std::exception& error) {
            _config.log(fmt::format("could not answer: {}", error.what()));
            response.status = kServerError;
            return;
        }
        // A batch copies the player's state a few times on whichever worker thread takes it, and each
        // thread keeps its own heap: without handing the freed pages back, every worker would go on
        // holding a late game's worth of them.
        malloc_trim(0);
        // Outside the lock, so that journeys can go on arranging while the answer waits.
        holdLate(exchange);
        send(exchange, response);
    };
    _http->Post(kGatewayPath, gateway);
    _http->Post(kGameLoginPath, [this](const httplib::Request& request, httplib::Response& response) {
        const Connections::Handling handling;
        response.set_content(
            gameLogin(request.get_param_value("select_token"), request.get_param_value("player_data")),
            kJson);
    });
    // The files have a lock of their own, so that no batch or password holds them up.
    _http->Get(kResourceListPath, [this](const httplib::Request&, httplib::Response& response) {
        const Connections::Handling handling;
        std::lock_guard lock(_filesMutex);
        response.set_content(_resources->listText(), kJson);
    });
    _http->Get(kResourcePath, [this](const httplib::Request& request, httplib::Response& response) {
        const Connections::Handling handling;
        // One range is what a resumed download asks for; many in one request only cost the server.
        if (request.ranges.size() > 1) {
            response.status = kRangeNotSatisfiable;
            return;
        }
        std::lock_guard lock(_filesMutex);
        std::optional<std::string> bytes = _resources->file(request.matches[1]);
        if (!bytes) {
            response.status = 404;
            return;
        }
        // The cut is taken only once there is a file to send, so a refused range or a 404 leaves
        // it for the next transfer. The lock covers only this preparation; the bytes go out after
        // the handler has returned.
        sendFile(std::move(*bytes), _resources->takeCut(), response);
    });
}

void PracticeServer::holdLate(const Exchange& exchange)
{
    if (exchange.lateBy <= 0)
        return;
    // The wait is measured on the configured clock, with short real sleeps between looks at it. At
    // clock 1000 with lateBy 250, _lateDue shows 1250 until the clock gets there. When the server
    // stops, the answer leaves early.
    const std::int64_t due = _config.clock() + exchange.lateBy;
    _lateDue = due;
    while (!_stopping && _config.clock() < due)
        std::this_thread::sleep_for(kLatePoll);
    _lateDue = 0;
}

std::optional<std::int64_t> PracticeServer::lateAnswerDue() const
{
    // Read once, so that the value tested and the value returned are the same even if the wait
    // ends in between.
    const std::int64_t due = _lateDue;
    return due ? std::optional(due) : std::nullopt;
}

std::string PracticeServer::url() const
{
    return fmt::format("http://{}:{}/", kLoopback, _port);
}

std::string PracticeServer::routerUrl() const
{
    return fmt::format("http://{}:{}{}", kLoopback, _port, kRouterPath);
}

// Takes _mutex, as the other public methods here that use the store, gateway or accounts do. The
// mutex is not recursive, so code that already holds it must use those members directly.
std::optional<std::string> PracticeServer::redeemSelectToken(const std::string& token)
{
    std::lock_guard lock(_mutex);
    return _accounts->redeemSelectToken(token, _config.clock());
}

void PracticeServer::addLoginPages()
{
    const LoginPages pages = LoginPages::standard();
    for (const auto& [path, page] : pages.pages()) {
        // The page is captured by value because `pages` is gone when this function returns, long
        // before the first request.
        _http->Post(path, [this, page](const httplib::Request& request, httplib::Response& response) {
            const Connections::Handling handling;
            std::multimap<std::string, std::string> fields(request.params.begin(), request.params.end());
            try {
                response.set_content(answerPage(page, Fields(std::move(fields))).toJson(), kJson);
            } catch (const std::exception& error) {
                _config.log(fmt::format("could not answer {}: {}", request.path, error.what()));
                response.status = kServerError;
            }
        });
    }
}

/// A page's changes are stored before its answer leaves. Its passwords are hashed outside the lock, after
/// which the page runs again.
JsonBox::Value PracticeServer::answerPage(const Page& page, const Fields& fields)
{
    // Lives outside the loop, so that hashes finished by doPending are there when the page runs
    // again. Needed is the signal for such a run; other exceptions leave the loop and become a 500
    // in the route.
    PasswordWork passwords;
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            try {
                return answerPageOnce(page, fields, passwords);
            } catch (const PasswordWork::Needed&) {
            }
        }
        passwords.doPending();
    }
}

JsonBox::Value PracticeServer::answerPageOnce(const Page& page, const Fields& fields, PasswordWork& passwords)
{
    // An exception from the page, Needed included, skips the commit and the update of
    // _clientVersion, so only a run that finishes counts.
    Store::Transaction transaction(*_store);
    LoginDesk desk{*_accounts,
                   _config.clock(),
                   fmt::format("http://{}:{}", kLoopback, _port),
                   url(),
                   _clientVersion,
                   _clientOffer,
                   [this](const std::string& uid) {
                       // Goes straight to the store: the member addPlayer would lock _mutex, which
                       // answerPage already holds.
                       _store->addPlayer(uid, Seed::builtIn().playerState(_config.profile, uid));
                   },
                   passwords,
                   [this](const std::string& sid) { return _store->sessionPlayer(sid); }};
    JsonBox::Value answer = page(desk, fields);
    transaction.commit();
    _clientVersion = desk.clientVersion;
    return answer;
}

// This and the next three methods take _filesMutex alone, so they need not wait for a running
// batch.
void PracticeServer::changeResource(const std::string& path, std::string bytes)
{
    std::lock_guard lock(_filesMutex);
    _resources->change(path, std::move(bytes));
}

void PracticeServer::dropResource(const std::string& path)
{
    std::lock_guard lock(_filesMutex);
    _resources->drop(path);
}

void PracticeServer::cutNextTransfer(std::size_t bytes)
{
    std::lock_guard lock(_filesMutex);
    _resources->cutNext(bytes);
}

void PracticeServer::answerResourceListOnce(std::string text)
{
    std::lock_guard lock(_filesMutex);
    _resources->answerListOnce(std::move(text));
}

void PracticeServer::offerClient(ClientOffer offer)
{
    std::lock_guard lock(_mutex);
    _clientOffer = offer;
}

void PracticeServer::setProfile(const std::string& profile)
{
    if (!Seed::builtIn().hasProfile(profile))
        throw std::invalid_argument(
            fmt::format("there is no profile \"{}\"; there are new and veteran", profile));
    std::lock_guard lock(_mutex);
    _config.profile = profile;
}

bool PracticeServer::addPlayer(const std::string& uid)
{
    std::lock_guard lock(_mutex);
    return _store->addPlayer(uid, Seed::builtIn().playerState(_config.profile, uid));
}

std::string PracticeServer::openSession(const std::string& uid)
{
    std::lock_guard lock(_mutex);
    std::string sid = wire::randomHex(kSessionIdBytes);
    _store->openSession(sid, uid, _config.clock());
    return sid;
}

void PracticeServer::addHandler(std::string name, Handler handler)
{
    std::lock_guard lock(_mutex);
    _gateway->handlers().add(std::move(name), std::move(handler));
}

std::optional<std::string> PracticeServer::payOrder(const std::string& uid, const std::string& transaction, int gold)
{
    return pay(uid, gold, [&](JsonBox::Value&) { return transaction; });
}

std::optional<std::string> PracticeServer::paidPurchase(const std::string& uid, const std::string& product, int gold)
{
    // The order is opened in the same state that pay() then marks as paid, so both are stored
    // together or not at all.
    return pay(uid, gold, [&](JsonBox::Value& state) { return openOrder(state, product, _config.clock()); });
}

std::optional<std::string>
PracticeServer::pay(const std::string& uid, int gold,
                    const std::function<std::string(JsonBox::Value& state)>& order)
{
    std::lock_guard lock(_mutex);
    Store::Transaction change(*_store);
    JsonBox::Value state = _store->playerState(uid);
    // An unknown player has no state object; leaving here keeps `order` from running on a null
    // state.
    if (!state.isObject())
        return std::nullopt;
    // The qualifier picks the free function, as the member of the same name would hide it. Without
    // a receipt, as for 0 gold, the changed copy of the state is discarded, along with any order
    // just opened in it.
    std::optional<std::string> receipt = server::payOrder(state, uid, order(state), gold, *_receipts);
    if (receipt) {
        _store->setPlayerState(uid, state);
        change.commit();
    }
    return receipt;
}

void PracticeServer::arrangeState(const std::string& name, const std::string& path, JsonBox::Value value)
{
    std::lock_guard lock(_mutex);
    _gateway->arrangeState(name, path, std::move(value));
}

void PracticeServer::reply(const std::string& name, JsonBox::Value response)
{
    std::lock_guard lock(_mutex);
    _gateway->cannedReply(name, std::move(response));
}

void PracticeServer::broadcast(std::string text)
{
    std::lock_guard lock(_mutex);
    _gateway->broadcast(std::move(text));
}

void PracticeServer::fail(std::optional<Failure> failure)
{
    std::lock_guard lock(_mutex);
    _gateway->failNext(failure);
}

std::vector<std::string> PracticeServer::requests() const
{
    std::lock_guard lock(_mutex);
    // The reference is to the gateway's own log, which later batches change, so it is copied while
    // the lock is held.
    const auto& log = _gateway->requestLog();
    return {log.begin(), log.end()};
}

JsonBox::Value PracticeServer::envelopeField(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    return _gateway->lastEnvelope()[key];
}

} // namespace server
