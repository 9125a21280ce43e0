// The title's requests to the login server: the router, the install count, the visitor check and the
// login of a channel account, and what their replies lead to.
#include "Scenes/Title/Layers/TitleLayer.h"

#include "App/ProtocolDynamic.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/LuaLoader.h"
#include "Modules/NetModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/PluginRegistry.h"

#include <fmt/core.h>

namespace {

/// Places of the title's alerts: over the menus, and over everything.
constexpr int kZAlertLow = 1;
constexpr int kTagAlertLow = 1;
constexpr int kZAlertTop = 127;
constexpr int kTagAlertTop = 127;
/// The server list when an optional upgrade is offered over it.
constexpr int kZUpgradeNotice = 2;
constexpr int kTagUpgradeNotice = 2;

/// An ordinary device on the login server's books.
constexpr const char* kStorePlatform = "appstore";
/// The router-configured channel login names the system of iPhone and iPad devices.
constexpr const char* kAppleMachineSystem = "enwxgqpa";

enum class Outcome { Transport, Unreadable, Success, Refusal };

struct LoginReply {
    Outcome outcome = Outcome::Transport;
    JsonBox::Value body;
};

LoginReply readReply(const engine::HttpResponse& response)
{
    if (!response.succeeded() || response.status != 200) {
        engine::logInfo("login server: request {} failed with status {}: {}", response.tag, response.status,
                        response.error);
        return {};
    }
    JsonBox::Value body = JsonBox::Value::parse(response.body);
    if (body.isNull())
        return {Outcome::Unreadable, {}};
    const Outcome outcome = body["result"].getInt() == 1 ? Outcome::Success : Outcome::Refusal;
    return {outcome, std::move(body)};
}

std::string loginServer()
{
    return DatModule::sharedDatModule()->_routerData["url"].getString();
}

std::string encoded(const std::string& value)
{
    return NetModule::urlencode(value);
}

void post(const std::string& url, std::string body, std::string tag, engine::HttpClient::Handler handler)
{
    engine::HttpClient::shared().send(
        {.method = engine::HttpMethod::Post, .url = url, .body = std::move(body), .tag = std::move(tag)},
        std::move(handler));
}

void postInstallCount()
{
    post(loginServer() + "/count_install.php",
         fmt::format("mac={}&idfa={}&machine={}&from_third_platform={}",
                     encoded(DeviceModule::getMacAddress()), encoded(DeviceModule::getIdfa()),
                     encoded(DeviceModule::getMachineName()), DatModuleUtil::getFromThirdPlatformID()),
         {}, {});
}

NUIAlert* alertOn(engine::Node* parent, const char* textId, int zOrder, int tag)
{
    return showAlertOn(parent, DatModuleUtil::getString(textId), zOrder, tag);
}

} // namespace

void TitleLayer::onButtonRerouter(engine::Node*)
{
    requestRouter();
}

void TitleLayer::requestRouter()
{
    if (!DatModule::sharedDatModule()->_routerData.isNull())
        return;
    if (!DeviceModule::getReachability()) {
        if (NUIAlert* alert = alertOn(this, "item_hint_061", kZAlertTop, kTagAlertTop))
            alert->setTarget(this, &TitleLayer::onButtonRerouter);
        removeLoading();
        return;
    }
    const std::string url =
        LuaLoader::sharedLuaLoader()->getLuaVarString(GetLuaRouterFile().c_str(), "routerURL");
    post(url, "ver=" + encoded(DeviceModule::getAppVersion()), "router",
         engine::callback(this, &TitleLayer::onHttpRouterCompleted));
    addLoading();
}

void TitleLayer::onHttpRouterCompleted(const engine::HttpResponse& response)
{
    LoginReply reply = readReply(response);
    if (reply.outcome == Outcome::Success) {
        DatModule::sharedDatModule()->_routerData = reply.body["data"];
        postInstallCount();
    }
    engine::Node* stage = scene();
    if (!stage)
        return;
    removeLoading();
    if (reply.outcome == Outcome::Transport || reply.outcome == Outcome::Unreadable) {
        if (NUIAlert* alert = alertOn(stage, "item_hint_061", kZAlertLow, kTagAlertLow))
            alert->setTarget(this, &TitleLayer::onButtonRerouter);
        return;
    }
    if (reply.outcome == Outcome::Refusal)
        if (NUIAlert* alert = alertOn(stage, "item_hint_061", kZAlertTop, kTagAlertTop))
            alert->setTarget(this, &TitleLayer::onButtonRerouter);
    if (ProtocolDynamic* channel = channelPlugin())
        channel->initSDK();
}

void TitleLayer::requestCheckVisitor()
{
    // The body begins with the separator, as the login server expects.
    post(loginServer() + "/can_visitor.php", "&mac=" + encoded(DeviceModule::getMacAddress()), "can_visitor",
         engine::callback(this, &TitleLayer::onHttpCheckVisitorCompleted));
    addLoading();
}

void TitleLayer::onHttpCheckVisitorCompleted(const engine::HttpResponse& response)
{
    LoginReply reply = readReply(response);
    // Any whole number in "result" makes a reply of the visitor check; what it says is read later.
    const bool valid = reply.outcome != Outcome::Transport && reply.body["result"].isInteger();
    if (valid)
        DatModule::sharedDatModule()->_visitorData = std::move(reply.body);
    engine::Node* stage = scene();
    if (!stage)
        return;
    removeLoading();
    if (!valid) {
        const char* text = reply.outcome == Outcome::Transport ? "item_hint_082" : "item_hint_083";
        if (NUIAlert* alert = alertOn(stage, text, kZAlertLow, kTagAlertLow))
            alert->setTarget(this, &TitleLayer::onAlertClickOK);
        return;
    }
    if (mAnimationManager)
        mAnimationManager->play(kTimelineShowMenuLogin);
}

void TitleLayer::onLoginResult(int code, const std::string&, const std::string& userId, const std::string&)
{
    if (code != 0) {
        showButtons();
        removeLoading();
        return;
    }
    postChannelLogin(userId);
}

void TitleLayer::postChannelLogin(const std::string& userId)
{
    engine::PluginRegistry& plugins = engine::PluginRegistry::shared();
    std::string url;
    // Channel user ids go as they came.
    std::string body = "sid=" + userId;
    if (plugins.load<ProtocolDynamic>("DynamicWdjPay"))
        url = loginServer() + "/login_wdj.php";
    if (plugins.load<ProtocolDynamic>("DynamicDJGame"))
        url = loginServer() + "/login_dianjin.php";
    if (channelPlugin()) {
        url = loginServer() + DatModuleUtil::getLoginPHP();
        body += fmt::format("&mac_addr={}&idfa={}&from_third_platform={}&machine={}",
                            encoded(DeviceModule::getMacAddress()), encoded(DeviceModule::getIdfa()),
                            DatModuleUtil::getFromThirdPlatformID(), encoded(DeviceModule::getMachineName()));
        if (engine::Director::shared().platform() == engine::Platform::IPhone)
            body += std::string("&machine_sys=") + kAppleMachineSystem;
    }
    if (url.empty()) {
        // A channel without a login address of its own: nothing to post, and the title stays usable.
        engine::logWarning("no login address for this channel");
        showButtons();
        removeLoading();
        return;
    }
    post(url, std::move(body), "login", engine::callback(this, &TitleLayer::onHttpLoginCompleted));
}

void TitleLayer::onHttpLoginCompleted(const engine::HttpResponse& response)
{
    LoginReply reply = readReply(response);
    DatModule& data = *DatModule::sharedDatModule();
    if (reply.outcome == Outcome::Success) {
        data._visitorData.member("is_visitor") = JsonBox::Value(false);
        data._loginData = std::move(reply.body);
    }
    engine::Node* stage = scene();
    if (!stage)
        return;
    showButtons();
    removeLoading();
    switch (reply.outcome) {
    case Outcome::Transport:
    case Outcome::Unreadable:
        alertOn(stage, "item_hint_082", kZAlertTop, kTagAlertTop);
        break;
    case Outcome::Refusal:
        alertOn(stage, "item_hint_086", kZAlertTop, kTagAlertTop);
        break;
    case Outcome::Success:
        checkClientUpgrade();
        break;
    }
}

// The server list, "menu_server_list.ccbi", goes on the scene here once it exists: at kZMenu, kTagMenu
// without a notice, at kZUpgradeNotice, kTagUpgradeNotice beneath the optional upgrade's notice.
void TitleLayer::checkClientUpgrade()
{
    engine::Node* stage = scene();
    const JsonBox::Value& upgrade = DatModule::sharedDatModule()->_loginData["data"]["client_upgrade"];
    const std::string& serverVersion = upgrade["current_version"].getString();
    if (DatModuleUtil::compareVersion(DeviceModule::getAppVersion(), serverVersion) >= 0)
        return;
    if (upgrade["force_upgrade"].getInt() != 0) {
        if (NUIAlert* alert = alertOn(stage, "item_hint_113", kZAlertTop, kTagAlertTop))
            alert->setTarget(this, &TitleLayer::onButtonIsWifiActive);
        return;
    }
    const std::string text = DatModuleUtil::getString("item_hint_114") + serverVersion + "，" +
                             DatModuleUtil::getString("item_hint_115");
    NUIAlertView* notice = NUIAlertView::create(this, text, DatModuleUtil::getString("globe_accpect"),
                                                DatModuleUtil::getString("globe_cancel"));
    if (!notice)
        return;
    notice->setTarget(this, &TitleLayer::onButtonIsWifiActive);
    SceneFileHelper::alignCenter(notice);
    stage->addChild(notice, kZUpgradeNotice, kTagUpgradeNotice);
}
