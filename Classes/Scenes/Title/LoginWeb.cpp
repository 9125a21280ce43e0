/*
 * Builds the form-encoded requests of the login phase and sorts what comes back. Each builder only
 * returns a Post; nothing goes out until send() is given one, and send() has read() turn the
 * response into a Reply for the handler. The router request takes its address from the Lua router
 * script, while the other builders prefix their page with baseUrl(), which looks into the router
 * data kept in DatModule. That data must therefore be in place before any builder but
 * routerRequest() is called.
 */
#include "Scenes/Title/LoginWeb.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/LuaLoader.h"
#include "Modules/NetModule.h"

namespace LoginWeb {
namespace {

constexpr int kHttpOk = 200;
constexpr const char* kStorePlatform = "appstore";
constexpr const char* kTagRouter = "router";
constexpr const char* kTagVisitorCheck = "can_visitor";
constexpr const char* kTagLogin = "login";
constexpr const char* kTagReset = "resetpwd";
constexpr const char* kTagRegister = "register";
constexpr const char* kTagVerify = "verify_email";
/// The last field of the router's channel login on Apple's targets.
constexpr const char* kAppleMachineSystem = "enwxgqpa";

/// A form body: each field is "name=value", joined by "&", in the order added.
class Form {
public:
    /// A value that the player typed or the device gave: url-encoded.
    Form& typed(const char* name, const std::string& value)
    {
        // Without the encoding, an "&" within a password would end its field early.
        return field(name, NetModule::urlencode(value));
    }
    /// A configured value, a channel user id or the player's uid: as it stands.
    Form& verbatim(const char* name, const std::string& value) { return field(name, value); }
    std::string text() const { return _text; }

private:
    // Puts the separator before every field but the first: typed("email", e) and then
    // verbatim("bind", "1") give "email=...&bind=1". Names are written unencoded, so they must
    // hold no "&" or "=" themselves.
    Form& field(const char* name, const std::string& value)
    {
        if (!_text.empty())
            _text += '&';
        _text += name;
        _text += '=';
        _text += value;
        return *this;
    }

    std::string _text;
};

std::string thirdPlatform()
{
    return DatModuleUtil::getFromThirdPlatformID();
}

// Joins the path to the base URL with nothing between, so the path brings its own leading slash.
// The address is fixed here: a Post built earlier keeps its URL if the router data changes later.
Post toLoginServer(const char* path, const char* tag, const Form& form)
{
    return {baseUrl() + path, tag, form.text()};
}

} // namespace

std::string baseUrl()
{
    return DatModule::sharedDatModule()->_routerData["url"].getString();
}

Device currentDevice()
{
    // Filled by position, and all four fields are strings, so a swapped pair would still compile
    // and send, say, the idfa as the mac.
    return {DeviceModule::getMacAddress(), DeviceModule::getIdfa(), DeviceModule::getMachineName(),
            DeviceModule::getAppVersion()};
}

Post routerRequest(const Device& device)
{
    // Cannot go through toLoginServer(), because baseUrl() is known only from the router's data.
    const std::string url =
        LuaLoader::sharedLuaLoader()->getLuaVarString(GetLuaRouterFile().c_str(), "routerURL");
    return {url, kTagRouter, Form().typed("ver", device.appVersion).text()};
}

Post installCount(const Device& device)
{
    return toLoginServer("/count_install.php", "",
                         Form()
                             .typed("mac", device.mac)
                             .typed("idfa", device.idfa)
                             .typed("machine", device.machine)
                             .verbatim("from_third_platform", thirdPlatform()));
}

// Built by hand because Form puts no "&" before its first field; a mac that encodes to "ab12"
// gives the body "&mac=ab12".
Post visitorCheck(const Device& device)
{
    // The server has always been sent the separator first.
    return {baseUrl() + "/can_visitor.php", kTagVisitorCheck, "&mac=" + NetModule::urlencode(device.mac)};
}

Post visitorLogin(const Device& device)
{
    return toLoginServer("/visitor_login.php", kTagLogin,
                         Form()
                             .typed("mac", device.mac)
                             .verbatim("platform", kStorePlatform)
                             .typed("machine", device.machine)
                             .typed("idfa", device.idfa)
                             .verbatim("from_third_platform", thirdPlatform()));
}

Post accountLogin(const Device& device, const std::string& email, const std::string& password)
{
    return toLoginServer("/login.php", kTagLogin,
                         Form()
                             .typed("email", email)
                             .typed("password", password)
                             .typed("mac", device.mac)
                             .verbatim("platform", kStorePlatform)
                             .typed("machine", device.machine)
                             .typed("idfa", device.idfa)
                             .verbatim("from_third_platform", thirdPlatform()));
}

Post passwordReset(const Device& device, const std::string& email)
{
    return toLoginServer("/forgot_password.php", kTagReset,
                         Form()
                             .typed("email", email)
                             .typed("mac", device.mac)
                             .verbatim("platform", kStorePlatform)
                             .typed("machine", device.machine));
}

Post registration(const Device& device, const std::string& email, const std::string& password, bool bind)
{
    Form form;
    form.typed("email", email).typed("password", password).verbatim("from_third_platform", thirdPlatform());
    if (bind)
        form.verbatim("bind", "1");
    form.typed("mac", device.mac).typed("idfa", device.idfa).typed("machine", device.machine);
    return toLoginServer("/register.php", kTagRegister, form);
}

// Same page, tag and field names as registration() with bind set, but from_third_platform comes
// last here instead of after the password. The tag alone does not tell the two apart.
Post accountBinding(const Device& device, const std::string& email, const std::string& password)
{
    return toLoginServer("/register.php", kTagRegister,
                         Form()
                             .typed("email", email)
                             .typed("password", password)
                             .verbatim("bind", "1")
                             .typed("mac", device.mac)
                             .typed("idfa", device.idfa)
                             .typed("machine", device.machine)
                             .verbatim("from_third_platform", thirdPlatform()));
}

Post emailVerification(const std::string& uid, int serverId, const std::string& email, const std::string& sid)
{
    // The number's decimal digits need no encoding: 12 goes out as "server_id=12".
    return toLoginServer("/verify_email.php", kTagVerify,
                         Form()
                             .verbatim("uid", uid)
                             .verbatim("server_id", std::to_string(serverId))
                             .typed("email", email)
                             .typed("sid", sid));
}

Post qihooLogin(const Device& device, const std::string& token)
{
    // The access value is read from the settings while the form is built, so it must have been
    // stored before this call.
    return toLoginServer("/login_360.php", kTagLogin,
                         Form()
                             .typed("mac", device.mac)
                             .verbatim("access", engine::Settings::shared().getString(kQihooAccessSetting))
                             .verbatim("platform", "qihoo")
                             .typed("token", token)
                             .typed("machine", device.machine)
                             .typed("idfa", device.idfa)
                             .verbatim("from_third_platform", thirdPlatform()));
}

Post facebookLogin(const Device& device, const std::string& token)
{
    return toLoginServer("/login_facebook.php", kTagLogin,
                         Form()
                             .typed("mac", device.mac)
                             .verbatim("platform", "tarquel")
                             .typed("token", token)
                             .typed("machine", device.machine)
                             .typed("idfa", device.idfa)
                             .verbatim("from_third_platform", thirdPlatform()));
}

// The channel's user id goes out under the name "sid", which in emailVerification() is the game
// session instead. No device values accompany it.
Post wandoujiaLogin(const std::string& userId)
{
    return toLoginServer("/login_wdj.php", kTagLogin, Form().verbatim("sid", userId));
}

Post djGameLogin(const std::string& userId)
{
    return toLoginServer("/login_dianjin.php", kTagLogin, Form().verbatim("sid", userId));
}

Post configuredChannelLogin(const Device& device, const std::string& userId, bool appleTarget)
{
    Form form;
    // The mac goes by "mac_addr" on this page, not "mac" as in the other forms.
    form.verbatim("sid", userId)
        .typed("mac_addr", device.mac)
        .typed("idfa", device.idfa)
        .verbatim("from_third_platform", thirdPlatform())
        .typed("machine", device.machine);
    if (appleTarget)
        form.verbatim("machine_sys", kAppleMachineSystem);
    // The configured page name is appended as it stands, so any slash between must come from one
    // of the two strings.
    return {baseUrl() + DatModuleUtil::getLoginPHP(), kTagLogin, form.text()};
}

void send(Post post, Handler handler)
{
    engine::HttpRequest request{
        engine::HttpMethod::Post, std::move(post.url), std::move(post.body), {}, std::move(post.tag)};
    engine::HttpClient::shared().send(std::move(request),
                                      [handler = std::move(handler)](const engine::HttpResponse& response) {
                                          // Calling an empty std::function would throw. Since
                                          // read() sits behind the same test, a reply without a
                                          // handler is neither parsed nor logged here.
                                          if (handler)
                                              handler(read(response));
                                      });
}

// Checks from the outside in: transport and status first, then JSON, then "result". A 200 with
// {"result":1,"data":5} is a Success whose code() is 5, {"result":0,"data":7} a Refusal with code
// 7, and {"result":"1"} a Refusal too, since the 1 must be an integer.
Reply read(const engine::HttpResponse& response)
{
    if (!response.succeeded() || response.status != kHttpOk) {
        engine::logInfo("{}: no answer, status {} ({})", response.tag, response.status, response.error);
        // Relies on the defaults of Reply, which are TransportFailure and a null body.
        return {};
    }
    std::string error;
    JsonBox::Value body = JsonBox::Value::parse(response.body, &error);
    if (body.isNull())
        return {Outcome::Unreadable, {}};
    const Outcome outcome =
        body["result"].isInteger() && body["result"].getInt() == 1 ? Outcome::Success : Outcome::Refusal;
    return {outcome, std::move(body)};
}

} // namespace LoginWeb
