/*
 * Collects calls to the game server into one signed, enciphered HTTP post and hands each answer
 * back to whoever asked. Requests and receivers grow in step, so one index pairs a request, its
 * receiver and its entry in the answer. A batch is created, filled through addRequest and sent
 * once; its answer goes to dispatch, or through fail to sendError or a restart of the session.
 * Batches are linked by a static flag: after sendError, new ones begin by reloading the player
 * state until a reload succeeds or create is told to drop it.
 */
#include "Modules/NetModule.h"

#include "App/SceneSwitch.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/MD5.h"
#include "Modules/RVCryptor.h"

#include <algorithm>

using JsonBox::Value;

bool NetModule::s_bAddPlayerInit = false;

namespace {

constexpr int kHttpOk = 200;
// Negative, so that it cannot meet the positive codes that getErrorText looks up as "sys_error"
// texts.
constexpr int kNetworkFailure = -1;

std::function<void(const std::string&)>& sendObserver()
{
    static std::function<void(const std::string&)> observer;
    return observer;
}

/// The response of a request that got no answer.
Value networkFailure()
{
    return JsonBox::Object{{"err", kNetworkFailure}};
}

std::string gatewayUrl()
{
    std::string url = DatModule::sharedDatModule()->_selectedServer["game_base_url"].getString();
    if (!url.empty() && !url.ends_with('/'))
        url += '/';
    return url + NetModule::kGateway;
}

/// The player's uid as text, whichever type the login server gave it.
std::string playerUid()
{
    const Value& uid = DatModule::sharedDatModule()->_loginData["data"]["player_data"]["uid"];
    return uid.isInteger() ? std::to_string(uid.getInt64()) : uid.getString();
}

/// [uid, microseconds and seconds run together, "seconds.microseconds", ""]; neither is zero-padded.
/// Each batch is stamped later than the one before, even on a clock that stands still, since the server
/// refuses a batch that is not newer than its session's last.
Value head()
{
    std::int64_t& last = DatModule::sharedDatModule()->_lastBatchStamp;
    // If the last stamp is 5000000 and the clock still reads that, now becomes 5000001, which
    // splits into 5 seconds and 1 microsecond and gives the texts "15" and "5.1".
    const std::int64_t now = std::max(engine::Clock::shared().preciseNow().count(), last + 1);
    last = now;
    const std::int64_t seconds = now / 1'000'000;
    const std::int64_t micros = now % 1'000'000;
    return JsonBox::Array{playerUid(), fmt::format("{}{}", micros, seconds),
                          fmt::format("{}.{}", seconds, micros), ""};
}

// Gives 32 lowercase digits for the 16 digest bytes. The padding matters: byte 10 must read "0a"
// and not "a".
std::string md5Hex(const std::string& text)
{
    tavrosk::MD5_CTX context;
    context.MD5Update(reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<unsigned int>(text.size()));
    unsigned char digest[tavrosk::MD5_CTX::kDigestSize];
    context.MD5Final(digest);
    std::string hex;
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string signingSalt()
{
    std::string salt = engine::Settings::shared().getString(NetModule::kSaltSetting);
    if (salt.empty())
        engine::logWarning("The setting {} is empty; the server will refuse every request",
                           NetModule::kSaltSetting);
    return salt;
}

} // namespace

NetModule* NetModule::create(engine::Ref* owner, bool clearPending)
{
    if (clearPending)
        s_bAddPlayerInit = false;
    NetModule* batch = engine::make<NetModule>();
    batch->_owner = owner;
    // Added before the caller can add anything, so the reload takes index 0 and its callback runs
    // ahead of the others.
    if (s_bAddPlayerInit)
        batch->addRequest(batch, &NetModule::onPlayerInit, "player.getinfo");
    return batch;
}

void NetModule::addRequest(engine::Ref* receiver, Callback callback, const std::string& name,
                           std::vector<Value> args)
{
    if (_sent) {
        engine::logWarning("{} was added to a batch that has been sent", name);
        return;
    }
    // Both are replaced when either is missing. An entry must still be pushed, or later receivers
    // would slip by one against their requests and answers.
    if (!receiver || !callback) {
        receiver = this;
        callback = static_cast<Callback>(&NetModule::onHttpCompletedDoNothing);
    }
    JsonBox::Array request{name};
    request.insert(request.end(), std::make_move_iterator(args.begin()), std::make_move_iterator(args.end()));
    _requests.append(std::move(request));
    _receivers.push_back({receiver == this ? nullptr : receiver, callback});
}

void NetModule::setSendObserver(std::function<void(const std::string& requests)> observer)
{
    sendObserver() = std::move(observer);
}

// The signature covers the salt followed by the exact text sent as "data", so that text is
// serialised once and used for both. It travels as a string inside the outer object, not as nested
// JSON. Each call advances the shared stamp through head, so two calls on one batch give different
// texts.
std::string NetModule::envelope() const
{
    const DatModule& store = *DatModule::sharedDatModule();
    const std::string text = Value(JsonBox::Array{head(), _requests}).toJson();
    const std::string version = DeviceModule::getAppVersion();
    return Value(JsonBox::Object{{"data", text},
                                 {"hotver", store._hotVersion},
                                 {"sid", store._gameServerSession["data"]["sid"].getString()},
                                 {"sig", md5Hex(signingSalt() + text)},
                                 {"subver", version},
                                 {"ver", version}})
        .toJson();
}

void NetModule::send()
{
    if (_sent) {
        engine::logWarning("A batch of requests is sent once");
        return;
    }
    _sent = true;
    if (const auto& observer = sendObserver())
        observer(_requests.toJson());

    engine::HttpRequest request{engine::HttpMethod::Post,
                                gatewayUrl(),
                                RVCryptor::encryptStringData(envelope()),
                                {"Content-Type: application/octet-stream"}};
    // The handler holds the batch, and with it every receiver, until the answer has been dispatched.
    engine::HttpClient::shared().send(
        std::move(request), [batch = engine::RefPtr<NetModule>(this)](const engine::HttpResponse& answer) {
            batch->onHttpCompleted(answer);
        });
}

void NetModule::onHttpCompleted(const engine::HttpResponse& response)
{
    const bool atTitle = isTitleSceneRunning();
    if (!response.succeeded() || response.status != kHttpOk) {
        engine::logInfo("The game server did not answer: {} {}", response.status, response.error);
        return fail(atTitle);
    }
    const Value answer = Value::parse(RVCryptor::decryptDataToString(response.body));
    if (answer.isNull()) {
        engine::logInfo("The game server's answer is unreadable");
        return fail(atTitle);
    }
    if (!answer["err_id"].isNull()) {
        engine::logInfo("The game server ended the session");
        _receivers.clear();
        return restartSession();
    }
    if (answer["result"].isNull()) {
        engine::logInfo("The game server's answer has no results");
        return fail(atTitle);
    }
    dispatch(answer["result"]);
}

void NetModule::dispatch(const Value& results)
{
    // A request that the answer leaves out counts as failed, so that whatever waits for it can end.
    const std::vector<Receiver> receivers = std::exchange(_receivers, {});
    // With three requests and two results, the third receiver gets {"err": -1}; results beyond the
    // last receiver are ignored.
    for (std::size_t i = 0; i < receivers.size(); ++i)
        deliver(receivers[i], _requests[i], i < results.size() ? results[i]["data"] : networkFailure());
}

// The receivers are moved out first, so a second call finds none to notify. The flag is set after
// the callbacks have run, so a batch that one of them creates does not carry the reload on account
// of this failure.
void NetModule::sendError()
{
    const std::vector<Receiver> receivers = std::exchange(_receivers, {});
    for (std::size_t i = 0; i < receivers.size(); ++i)
        deliver(receivers[i], _requests[i], networkFailure());
    s_bAddPlayerInit = true;
}

// The data lives on this call's stack, so a callback must copy what it wants to keep. The call
// relies on the callback belonging to the target's real class.
void NetModule::deliver(const Receiver& receiver, const Value& request, const Value& response)
{
    Value data(JsonBox::Object{{"request", request}, {"response", response}});
    engine::Ref* target = receiver.target ? receiver.target.get() : this;
    (target->*receiver.callback)(this, &data);
}

// On the title scene no callback runs: the receivers are dropped and the session restarts.
// Elsewhere each waiting receiver is told of the failure.
void NetModule::fail(bool atTitle)
{
    if (!atTitle)
        return sendError();
    _receivers.clear();
    restartSession();
}

// A refusal is an "err" entry or a "result" of 0; a response without "result" is accepted. Only an
// accepted object replaces the stored player state and clears the flag, so a failed reload is
// tried again by later batches.
void NetModule::onPlayerInit(engine::Node*, void* data)
{
    const Value& response = (*static_cast<const Value*>(data))["response"];
    const bool refused =
        response.contains("err") || (response.contains("result") && response["result"].getInt() == 0);
    if (!response.isObject() || refused)
        return;
    DatModule::sharedDatModule()->_userDataServer = response;
    s_bAddPlayerInit = false;
}

void NetModule::onHttpCompletedDoNothing(engine::Node*, void*) {}

// The code comes from "data", or from "err" when that gives 0. Code 7 looks up "sys_error7", and
// should that text be empty the result is "Unknown Error Code 7!" rather than the default. The
// default serves code 0 and negative codes other than -1.
std::string NetModule::getErrorText(const Value& response, const std::string& defaultText)
{
    int code = response["data"].getInt();
    if (code == 0)
        code = response["err"].getInt();

    std::string text = defaultText;
    if (code > 0)
        text = DatModuleUtil::getString("sys_error" + std::to_string(code));
    else if (code == kNetworkFailure)
        text = DatModuleUtil::getString("item_hint_061");
    if (text.empty() && code != 0)
        text = fmt::format("Unknown Error Code {}!", code);
    return text;
}

std::string NetModule::urlencode(const std::string& text)
{
    std::string encoded;
    for (const unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            encoded += static_cast<char>(c);
        else
            encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}
