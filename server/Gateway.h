#pragma once

#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Keys.h"
#include "Json/Value.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Store;

/// How the next exchange goes wrong, when a journey asks it to.
enum class Failure {
    /// The connection closes before the answer is whole.
    Drop,
    /// The answer is bytes that decipher to nothing.
    Garbage,
    /// The answer says that the session is over.
    Expired,
    /// The batch is answered, and its changes stored, but the answer leaves only some seconds later on
    /// the server's clock.
    Late,
    /// The batch is answered, and its changes stored, but some fields of the responses come in another
    /// JSON type: a number where text belongs, an object where a list does, and so on.
    Mistyped,
};

/// How long, on the server's clock, a late answer is held.
inline constexpr std::int64_t kLateSeconds = 4;

/// What goes back over HTTP.
struct Exchange {
    int status = 200;
    std::string body;
    /// The connection is to close without a whole answer.
    bool dropped = false;
    /// Seconds on the server's clock to hold the answer before it leaves.
    std::int64_t lateBy = 0;
};

/// "gateway.php": opens a batch, checks its signature and session, has each request handled, and seals
/// the answer. The batch's changes are stored before the answer leaves.
class Gateway {
public:
    using Log = std::function<void(const std::string&)>;

    Gateway(Store& store, Keys keys, Clock clock, Chance& chance, JsonBox::Value backendBroadcast, Log log);

    Exchange handle(std::string_view body);

    Handlers& handlers() { return _handlers; }
    /// The next request of that name gets this response as it stands, and changes nothing.
    void cannedReply(const std::string& name, JsonBox::Value response);
    /// The next request of that name finds this value at the dotted path of the player state, and its
    /// reply's patch brings it to the game; a refusal throws it away with the rest.
    void arrangeState(const std::string& name, const std::string& path, JsonBox::Value value);
    /// None takes back a failure that has not come yet.
    void failNext(std::optional<Failure> failure) { _failure = failure; }
    /// A broadcast to every player: the next answer to each carries it once, under "new_broadcast".
    void broadcast(std::string text);
    /// The latest requests of open sessions, as their compact JSON texts: up to some thousands, and up to
    /// a megabyte in all.
    const std::deque<std::string>& requestLog() const { return _requestLog; }
    /// The envelope of the last batch that was sealed and signed right: its fields beside "data".
    const JsonBox::Value& lastEnvelope() const { return _lastEnvelope; }

private:
    struct Batch {
        std::string sid;
        std::string uid;
        JsonBox::Array requests;
        /// The time in its head, in microseconds; nothing when the head has none.
        std::optional<std::int64_t> sentAt;
    };

    std::optional<Batch> openBatch(std::string_view body, Exchange& refusal);
    void logRequest(std::string text);
    std::optional<Exchange> rigged(Failure failure);
    JsonBox::Value answerBatch(const Batch& batch);
    JsonBox::Value answer(const JsonBox::Value& request, const std::string& uid, JsonBox::Value& state,
                          bool afterRefusal = false);
    JsonBox::Value run(const Handler& handler, const JsonBox::Value& request, const std::string& uid, bool afterRefusal,
                       JsonBox::Value& state);
    JsonBox::Value response(const Reply& reply, JsonBox::Value patch) const;
    Exchange sealed(const JsonBox::Value& answer) const;
    Exchange refused(int status, const std::string& reason) const;
    /// The broadcasts that the player has not had yet, which from now on count as had.
    JsonBox::Array broadcastsFor(const std::string& uid);

    Store& _store;
    Handlers _handlers = Handlers::standard();
    Keys _keys;
    Clock _clock;
    Chance& _chance;
    JsonBox::Value _backendBroadcast;
    Log _log;

    std::map<std::string, std::deque<JsonBox::Value>, std::less<>> _canned;
    std::multimap<std::string, std::pair<std::string, JsonBox::Value>, std::less<>> _arranged;
    std::optional<Failure> _failure;
    JsonBox::Array _broadcasts;
    /// How many of the broadcasts each player has had.
    std::map<std::string, std::size_t, std::less<>> _broadcastsHad;
    std::deque<std::string> _requestLog;
    std::size_t _requestLogBytes = 0;
    JsonBox::Value _lastEnvelope;
};

} // namespace server
