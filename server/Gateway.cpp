/*
 * Opens a sealed batch of requests from the game, answers it and seals the reply. handle checks
 * the envelope, the session and the batch's time in that order; answerBatch then runs the requests
 * one after another on one player state, inside one store transaction. Each request works on a
 * copy of that state, so a refused or failed one changes nothing, while the others in the batch
 * still count. Tests can arrange state, canned replies and a failure beforehand; each is used up
 * when a request or batch meets it.
 */
#include "server/Gateway.h"

#include "server/Mistyped.h"
#include "server/Patch.h"
#include "server/Store.h"
#include "server/Sums.h"
#include "server/Wire.h"

#include <fmt/core.h>

#include <cstdlib>
#include <optional>
#include <utility>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

// These statuses go out with an empty body. Refusals by session, time or handler travel inside a
// sealed answer with status 200.
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kTooLarge = 413;
/// The game sends a few dozen requests at most, a few kilobytes in all.
constexpr std::size_t kMaxRequests = 100;
constexpr std::size_t kMaxBatchText = 256 << 10;
/// What journeys read back of the requests: the latest, within these bounds.
constexpr std::size_t kRequestsLogged = 2000;
constexpr std::size_t kRequestLogBytes = 1 << 20;
constexpr std::size_t kGarbageSize = 48;
/// The head's first element names the player; its third says when it was sent, "<seconds>.<micros>".
constexpr std::size_t kHeadUid = 0;
constexpr std::size_t kHeadTime = 2;
constexpr std::int64_t kMicros = 1'000'000;
/// How far a batch's time may lie from the server's clock, either way.
constexpr std::int64_t kClockSlackSeconds = 600;
/// A session with no batch for this long is over.
constexpr std::int64_t kSessionIdleSeconds = 6 * 3600;

/// Microseconds since 1970; nothing for a text of another form. The microseconds are not zero-padded.
std::optional<std::int64_t> sentAt(const std::string& text)
{
    const std::size_t dot = text.find('.');
    // At most 12 digits of seconds and 6 of microseconds, so the product and sum below stay under
    // 10^18 and fit 64 bits, and stoll cannot throw.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size() || dot > 12 || text.size() - dot > 7 ||
        text.find_first_not_of("0123456789.") != std::string::npos || text.find('.', dot + 1) != std::string::npos)
        return std::nullopt;
    // "1700000000.42" means 42 microseconds, not 0.42 seconds, and gives 1700000000000042.
    return std::stoll(text.substr(0, dot)) * kMicros + std::stoll(text.substr(dot + 1));
}

} // namespace

Gateway::Gateway(Store& store, Keys keys, Clock clock, Chance& chance, Value backendBroadcast, Log log)
    : _store(store), _keys(std::move(keys)), _clock(std::move(clock)), _chance(chance),
      _backendBroadcast(std::move(backendBroadcast)), _log(std::move(log))
{
}

// The path is split at dots, as in "user.coin". The value waits until a request of that name
// reaches its handler; a canned reply does not use it up.
void Gateway::arrangeState(const std::string& name, const std::string& path, Value value)
{
    _arranged.emplace(name, std::pair{path, std::move(value)});
}

// Replies of one name are given out in the order they were added, one for each request, exactly as
// they stand: no handler runs and response() adds nothing.
void Gateway::cannedReply(const std::string& name, Value response)
{
    _canned[name].push_back(std::move(response));
}

Exchange Gateway::handle(std::string_view body)
{
    Exchange refusal;
    const std::optional<Batch> batch = openBatch(body, refusal);
    if (!batch)
        return refusal;
    const std::int64_t now = _clock();
    // A session belongs to one player, so a batch that names another is answered like one without
    // a session.
    const auto session = _store.session(batch->sid);
    if (!session || session->uid != batch->uid) {
        _log(fmt::format("refused a batch for \"{}\" under an unknown session", batch->uid));
        return sealed(Object{{"err_id", int(ErrorCode::SessionExpired)}});
    }
    if (now - session->seen > kSessionIdleSeconds) {
        _store.endSession(batch->sid);
        _log(fmt::format("ended the session of \"{}\", idle since {}", batch->uid, session->seen));
        return sealed(Object{{"err_id", int(ErrorCode::SessionExpired)}});
    }
    // A batch is sent once: one that comes again, or one stamped long ago, is no player's doing now.
    if (!batch->sentAt || *batch->sentAt <= session->lastHead ||
        std::abs(*batch->sentAt / kMicros - now) > kClockSlackSeconds) {
        // A stamp 600 seconds off still passes, 601 does not. An unreadable stamp is logged as 0.
        _log(fmt::format("refused a batch for \"{}\" stamped {}, not after its last or far from now",
                         batch->uid, batch->sentAt.value_or(0)));
        // One refusal for each request, so that the answers match the requests in number; an
        // expired session gets a single "err_id" instead.
        Array refusals(batch->requests.size(),
                       Object{{"data", response(Reply::refuse(ErrorCode::StaleBatch), {})}});
        return sealed(Object{{"result", std::move(refusals)}});
    }
    // Comes after the checks, so the log holds no request of a refused batch.
    for (const Value& request : batch->requests)
        logRequest(request.toJson());
    // Taken out here, so a failure strikes one batch. A batch refused above leaves it waiting for
    // the next.
    const std::optional<Failure> failure = std::exchange(_failure, std::nullopt);
    // A rigged exchange returns before answerBatch, so the requests do not run and the player's
    // state stays as it was.
    if (failure)
        if (auto early = rigged(*failure))
            return *early;
    Value answer = answerBatch(*batch);
    // The state is already committed; just the data of the answers is spoilt.
    if (failure == Failure::Mistyped)
        for (Value& result : answer.member("result").makeArray())
            result.member("data") = mistyped(result["data"], _chance);
    Exchange exchange = sealed(answer);
    // Nothing waits here: the delay is handed to the caller with the finished answer.
    if (failure == Failure::Late)
        exchange.lateBy = kLateSeconds;
    return exchange;
}

void Gateway::logRequest(std::string text)
{
    // Counted before the move, which may leave the text empty.
    _requestLogBytes += text.size();
    _requestLog.push_back(std::move(text));
    // Drops the oldest first. A single text over the byte limit goes as well; the count is then 0,
    // so the loop ends before it touches an empty log.
    while (_requestLog.size() > kRequestsLogged || _requestLogBytes > kRequestLogBytes) {
        _requestLogBytes -= _requestLog.front().size();
        _requestLog.pop_front();
    }
}

// Returns nothing when the batch cannot be used, and has then filled `refusal`.
std::optional<Gateway::Batch> Gateway::openBatch(std::string_view body, Exchange& refusal)
{
    const std::optional<std::string> envelopeText = wire::open(_keys.cipherKey, body, kMaxBatchText);
    // A body that does not open becomes an empty value, so it fails the same check as an envelope
    // with wrong members.
    const Value envelope = envelopeText ? Value::parse(*envelopeText) : Value();
    // The batch is JSON text inside the JSON envelope. The signature is made over this text as it
    // came, so it is compared before the text is parsed.
    const std::string& text = envelope["data"].getString();
    if (!envelope["sig"].isString() || !envelope["sid"].isString() || !envelope["data"].isString()) {
        refusal = refused(kBadRequest, "a body that is not a sealed envelope");
        return std::nullopt;
    }
    // The envelope is sealed with a key that the client holds too, so only the signature vouches for it.
    if (envelope["sig"].getString() != wire::md5Hex(_keys.signingSalt + text)) {
        refusal = refused(kForbidden, "a batch with a wrong signature");
        return std::nullopt;
    }
    // Kept once the signature matches, even if the batch is then refused for its shape or size.
    _lastEnvelope = envelope;
    const Value batch = Value::parse(text);
    if (!batch[0].isArray() || !batch[0][kHeadUid].isString() || !batch[1].isArray()) {
        refusal = refused(kBadRequest, "a batch without its head or its requests");
        return std::nullopt;
    }
    if (batch[1].size() > kMaxRequests) {
        refusal = refused(kTooLarge, fmt::format("a batch of {} requests", batch[1].size()));
        return std::nullopt;
    }
    // An unreadable time does not refuse the batch here; handle answers it as a stale one.
    return Batch{envelope["sid"].getString(), batch[0][kHeadUid].getString(), batch[1].getArray(),
                 sentAt(batch[0][kHeadTime].getString())};
}

/// The failures that stand in for the answer; the others change an honest one.
std::optional<Exchange> Gateway::rigged(Failure failure)
{
    switch (failure) {
    case Failure::Drop:
        return Exchange{200, {}, true};
    case Failure::Garbage: {
        std::string garbage(kGarbageSize, '\0');
        // These bytes come from the same dice that the handlers roll, so they move the sequence of
        // later rolls on.
        for (char& byte : garbage)
            byte = char(_chance.below(256));
        return Exchange{200, garbage, false};
    }
    case Failure::Expired:
        return sealed(Object{{"err_id", int(ErrorCode::SessionExpired)}});
    case Failure::Late:
    case Failure::Mistyped:
        break;
    }
    return std::nullopt;
}

Value Gateway::answerBatch(const Batch& batch)
{
    Store::Transaction transaction(_store);
    // The time is read without a check: handle has refused a batch that has none.
    _store.useSession(batch.sid, _clock(), *batch.sentAt);
    Value state = _store.playerState(batch.uid);
    // Kept for the comparison after the loop, so that a batch that changes nothing does not write
    // the state.
    const Value before = state;
    Array results;
    bool refused = false;
    // `state` carries over: a later request sees what the earlier ones changed.
    for (const Value& request : batch.requests) {
        results.push_back(Object{{"data", answer(request, batch.uid, state, refused)}});
        // Once set it stays set, and tells later handlers that something before them was refused.
        // They still run. A canned reply with result 0 counts too.
        refused = refused || results.back()["data"]["result"].getInt() == 0;
    }
    if (state != before)
        _store.setPlayerState(batch.uid, state);
    transaction.commit();
    // A broadcast comes once, with the first answer of the batch.
    JsonBox::Array broadcasts = broadcastsFor(batch.uid);
    if (!broadcasts.empty() && !results.empty() && results.front()["data"].isObject())
        results.front().member("data").member("new_broadcast") = std::move(broadcasts);
    return Object{{"result", std::move(results)}};
}

Value Gateway::answer(const Value& request, const std::string& uid, Value& state, bool afterRefusal)
{
    const std::string& name = request[0].getString();
    if (name.empty())
        return response(Reply::refuse(ErrorCode::MalformedRequest), {});

    // Looked up before the handlers, so a name that has no handler can have a canned reply as
    // well.
    if (const auto canned = _canned.find(name); canned != _canned.end() && !canned->second.empty()) {
        Value reply = std::move(canned->second.front());
        canned->second.pop_front();
        return reply;
    }

    const Handler* handler = _handlers.find(name);
    if (!handler) {
        _log(fmt::format("refused the unknown request \"{}\"", name));
        return response(Reply::refuse(ErrorCode::UnknownRequest), {});
    }
    return run(*handler, request, uid, afterRefusal, state);
}

Value Gateway::run(const Handler& handler, const Value& request, const std::string& uid, bool afterRefusal,
                   Value& state)
{
    // Drops the name. The request has at least that one element, since answer() found a name in
    // it.
    const Array args(request.getArray().begin() + 1, request.getArray().end());
    // The handler changes this copy, and `state` takes it over only on success.
    Value changed = state;
    const auto [first, last] = _arranged.equal_range(request[0].getString());
    for (auto at = first; at != last; ++at) {
        Value* place = &changed;
        const std::string& path = at->second.first;
        // "user.coin" gives "user", then "coin". At the last part find returns npos, min turns it
        // into the length 9, and start becomes 10, which ends the loop.
        for (std::size_t start = 0; start <= path.size();) {
            const std::size_t stop = std::min(path.find('.', start), path.size());
            place = &place->member(std::string_view(path).substr(start, stop - start));
            start = stop + 1;
        }
        *place = at->second.second;
    }
    // Used once, even if the handler then refuses and the arranged values are dropped with the
    // copy.
    _arranged.erase(first, last);
    Request call{uid, args, changed, _clock(), _chance, afterRefusal};
    try {
        const Reply reply = handler(call);
        if (reply.refusal)
            return response(reply, {});
        // Compares the two states, so it must come before the move. Arranged values are part of
        // the difference, so the game hears of them too.
        Value patch = derivePatch(state, changed);
        state = std::move(changed);
        return response(reply, std::move(patch));
    } catch (const SumOverflow& error) {
        // This handler stands before the one for std::exception because the first that matches is
        // taken; the player then gets the code for too large a sum, not the general fault.
        _log(fmt::format("refused \"{}\", which changed nothing: {}", request[0].getString(), error.what()));
        return response(Reply::refuse(ErrorCode::SumTooLarge), {});
    } catch (const std::exception& error) {
        _log(fmt::format("\"{}\" failed and changed nothing: {}", request[0].getString(), error.what()));
        return response(Reply::refuse(ErrorCode::ServerFault), {});
    }
}

// "result" is 1 or 0. A refusal puts its number in "data", such as 1004 for SumTooLarge, or the
// text of errorText when the reply asks for words; it replaces a "data" that the reply had.
Value Gateway::response(const Reply& reply, Value patch) const
{
    Value response = reply.members;
    response.member("result") = reply.refusal ? 0 : 1;
    if (reply.refusal)
        response.member("data") = reply.inWords ? Value(errorText(*reply.refusal)) : Value(int(*reply.refusal));
    // A request that changed nothing gets no "base_data".
    if (patch.size() > 0)
        response.member("base_data") = std::move(patch);
    response.member("backend_broadcast") = _backendBroadcast;
    return response;
}

void Gateway::broadcast(std::string text)
{
    _broadcasts.push_back(Object{{"content", std::move(text)}});
}

JsonBox::Array Gateway::broadcastsFor(const std::string& uid)
{
    // Counts how many broadcasts this player has been given, which works because the list is only
    // added to at its end. With three broadcasts and a count of 1, the second and third are
    // returned and the count becomes 3.
    std::size_t& had = _broadcastsHad[uid];
    JsonBox::Array fresh(_broadcasts.begin() + std::ptrdiff_t(had), _broadcasts.end());
    had = _broadcasts.size();
    return fresh;
}

Exchange Gateway::sealed(const Value& answer) const
{
    return {200, wire::seal(_keys.cipherKey, answer.toJson(), true), false};
}

Exchange Gateway::refused(int status, const std::string& reason) const
{
    _log("refused " + reason);
    return {status, {}, false};
}

} // namespace server
