#pragma once

#include "Engine/Base/Ref.h"
#include "Json/Value.h"

#include <functional>
#include <string>

namespace engine {
struct HttpResponse;
}

/// The exchanges with the login web server before the first game-server request: the form that each
/// endpoint takes, and how every reply reads. Nothing here is signed or enciphered.
namespace LoginWeb {

/// What the device tells the login server about itself.
struct Device {
    std::string mac;
    std::string idfa;
    std::string machine;
    std::string appVersion;
};

/// How a reply turned out; the same classes for every endpoint.
enum class Outcome {
    /// No answer, or one with a status other than 200.
    TransportFailure,
    /// A body that is no JSON.
    Unreadable,
    /// "result" is 1.
    Success,
    /// Any other "result"; the reason is the integer in "data".
    Refusal,
};

struct Reply {
    Outcome outcome = Outcome::TransportFailure;
    /// The parsed body; null unless it was readable.
    JsonBox::Value body;

    bool succeeded() const { return outcome == Outcome::Success; }
    /// The refusal's reason, or the success's plain "data".
    int code() const { return body["data"].getInt(); }
    /// The visitor check asks no more than that "result" is an integer.
    bool hasIntegerResult() const { return body["result"].isInteger(); }
};

using Handler = std::function<void(const Reply&)>;

/// The text of a reply that never came, and of one that could not be read, in every login-phase menu.
inline constexpr const char* kNoAnswerText = "item_hint_082";
inline constexpr const char* kUnreadableText = "item_hint_083";

/// Leads a reply to what a menu does with each outcome: `failed` hears the string id of a reply that
/// never came or could not be read, `refused` the refusal's reason, `succeeded` nothing. A menu that
/// shows an unreadable reply as it shows a missing one names that text in `unreadable`.
template <class Failed, class Refused, class Succeeded>
void sortReply(const Reply& reply, Failed&& failed, Refused&& refused, Succeeded&& succeeded,
               const char* unreadable = kUnreadableText)
{
    switch (reply.outcome) {
    case Outcome::TransportFailure:
        return failed(kNoAnswerText);
    case Outcome::Unreadable:
        return failed(unreadable);
    case Outcome::Refusal:
        return refused(reply.code());
    case Outcome::Success:
        return succeeded();
    }
}

/// The string id to show for a reply that did not succeed: the texts above when no answer came or it
/// was unreadable, `refusal` for a refusal; null for a success.
inline const char* failureTextId(const Reply& reply, const char* refusal)
{
    const char* text = nullptr;
    sortReply(
        reply, [&](const char* failure) { text = failure; }, [&](int) { text = refusal; }, [] {});
    return text;
}

/// A request made ready to post.
struct Post {
    std::string url;
    std::string tag;
    std::string body;
};

/// The stored setting that holds the access value of the Qihoo 360 channel.
inline constexpr const char* kQihooAccessSetting = "channel_qihoo_access";

/// The login server's base URL, which the router gave.
std::string baseUrl();
/// This device, from the Java side.
Device currentDevice();

Post routerRequest(const Device& device);
Post installCount(const Device& device);
Post visitorCheck(const Device& device);
Post visitorLogin(const Device& device);
Post accountLogin(const Device& device, const std::string& email, const std::string& password);
Post passwordReset(const Device& device, const std::string& email);
/// From the registration menu; `bind` joins the device's visitor account to the new one.
Post registration(const Device& device, const std::string& email, const std::string& password, bool bind);
/// From the options menu: always binds the visitor account.
Post accountBinding(const Device& device, const std::string& email, const std::string& password);
/// `sid` is the game session, which proves to the login server that the player is the one logged in.
Post emailVerification(const std::string& uid, int serverId, const std::string& email, const std::string& sid);
Post qihooLogin(const Device& device, const std::string& token);
Post facebookLogin(const Device& device, const std::string& token);
Post wandoujiaLogin(const std::string& userId);
Post djGameLogin(const std::string& userId);
/// The channel of the router script, posted to its "Login_PHP" page. Apple's targets add a last field.
Post configuredChannelLogin(const Device& device, const std::string& userId, bool appleTarget);

/// Posts the request; the handler, which may be empty, hears the reply on the main thread.
void send(Post post, Handler handler);
/// The outcome of one exchange.
Reply read(const engine::HttpResponse& response);

/// A reply handler that keeps `target` alive until the reply has come, so that a menu which has closed
/// meanwhile still hears it.
template <class T>
Handler retained(T* target, void (T::*method)(const Reply&))
{
    return [keep = engine::RefPtr<T>(target), method](const Reply& reply) { (keep.get()->*method)(reply); };
}

} // namespace LoginWeb
