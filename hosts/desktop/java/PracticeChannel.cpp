/*
 * Plays a channel whose logins, payments and shares succeed at once. The game's calls arrive
 * through a method table, and results go back through relay functions that take `_self`, the
 * handle of this object. Those relays are called before the Java method returns, so the state they
 * may lead others to ask for has to be set first. The account is kept in the settings, whereas the
 * login state lasts only as long as the object.
 */
#include "desktop/java/PracticeChannel.h"

#include "App/ChannelPlugins.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/Settings.h"

#include <fmt/format.h>

#include <random>

using engine::JavaArguments;
using engine::JavaValue;

namespace desktop {
namespace {

constexpr int kSuccess = 0;
constexpr std::int32_t kAbility = 4;
constexpr int kTokenWords = 4;

// Each word becomes eight hex digits, padded with zeros, so the length is fixed: 2 words give 16
// digits and 4 give 32.
std::string randomHex(int words)
{
    std::random_device device;
    std::string text;
    for (int i = 0; i < words; ++i)
        text += fmt::format("{:08x}", device());
    return text;
}

// The account is made up once, as "practice_" and 16 hex digits, and then read back from the
// settings, so a player returns to the same account after a restart. An empty setting counts as
// none.
std::string practiceAccount()
{
    engine::Settings& settings = engine::Settings::shared();
    std::string account = settings.getString(kPracticeAccountKey);
    if (account.empty()) {
        account = "practice_" + randomHex(2);
        settings.setString(kPracticeAccountKey, account);
        settings.flush();
    }
    return account;
}

// A call that needs no work still needs its entry: without one, the table would report that the
// class lacks the method.
MethodTable::Answer nothing()
{
    return [](const JavaArguments&) { return kVoid; };
}

} // namespace

// The lambdas hold `this`, so the object must stay where it was built. The host keeps it behind a
// unique_ptr, and changes to the host's map do not move it.
PracticeChannel::PracticeChannel(engine::JavaObject self)
    : _self(self), _methods{
                       {{"init", "()V"}, nothing()},
                       {{"setDebugMode", "(Z)V"}, nothing()},
                       {{"haveEnteredLoginInterface", "(Z)V"}, nothing()},
                       {{"showSuspensionFrame", "(Z)V"}, nothing()},
                       {{"configDeveloperInfo", "(Ljava/util/Hashtable;)V"},
                        [this](const JavaArguments& arguments) {
                            // Keeps a copy of the map; an argument of another type makes
                            // `argument` throw.
                            _developerInfo = argument<engine::StringMap>(arguments, 0);
                            return kVoid;
                        }},
                       {{"login", "()V"},
                        [this](const JavaArguments&) {
                            login();
                            return kVoid;
                        }},
                       {{"logout", "()V"},
                        [this](const JavaArguments&) {
                            // Cleared before the relay, so that `isLogined`, if asked during the
                            // relay, already answers false.
                            _loggedIn = false;
                            engine::logInfo("channel: logged out");
                            relayChannelLogout(_self);
                            return kVoid;
                        }},
                       {{"payForProduct", "(Ljava/util/Hashtable;)V"},
                        [this](const JavaArguments&) {
                            // The product is not looked at: each order is reported as paid.
                            engine::logInfo("channel: payment taken");
                            relayChannelPayResult(_self, kSuccess, "支付成功");
                            return kVoid;
                        }},
                       {{"share", "(Ljava/util/Hashtable;)V"},
                        [this](const JavaArguments&) {
                            relayChannelShareResult(_self, kSuccess, "分享成功");
                            return kVoid;
                        }},
                       {{"getPluginName", "()Ljava/lang/String;"},
                        [](const JavaArguments&) { return JavaValue{std::string("DynamicLoginAndPay")}; }},
                       {{"getSDKVersion", "()Ljava/lang/String;"},
                        [](const JavaArguments&) { return JavaValue{std::string("practice")}; }},
                       {{"getPluginAbility", "()I"},
                        [](const JavaArguments&) { return JavaValue{kAbility}; }},
                       {{"isLogined", "()Z"}, [this](const JavaArguments&) { return JavaValue{_loggedIn}; }},
                   }
{
}

// Logging in again while logged in takes the same path: the account stays, and the relay gets a
// new token. The flag is set before the relay, for the same reason as at logout.
void PracticeChannel::login()
{
    const std::string account = practiceAccount();
    _loggedIn = true;
    engine::logInfo("channel: logged in as {}", account);
    // A fresh token for each login, as a channel's would be; it is a secret, so not logged.
    relayChannelLoginResult(_self, kSuccess, "登录成功", account, randomHex(kTokenWords));
}

} // namespace desktop
