// The title's exchanges with the login server: the router, the install count, the visitor check and the
// login of a channel account, and what their replies lead to.
#include "Scenes/Title/Layers/TitleLayer.h"

#include "App/ProtocolDynamic.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"
#include "Scenes/Title/Layers/Menus/ServerList/ServerListLayer.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/PluginRegistry.h"

using LoginWeb::Outcome;

namespace {

/// The router's failures that come with no answer show beneath the login menus.
constexpr int kZAlertLow = 1;
constexpr int kTagAlertLow = 1;

NUIAlert* alertOn(engine::Node* parent, const char* textId, int zOrder, int tag)
{
    return showAlertOn(parent, DatModuleUtil::getString(textId), zOrder, tag);
}

bool answered(const LoginWeb::Reply& reply)
{
    return reply.outcome == Outcome::Success || reply.outcome == Outcome::Refusal;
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
        if (NUIAlert* alert = alertOn(this, "item_hint_061", kZTitleAlert, kTagTitleAlert))
            alert->setTarget(this, &TitleLayer::onButtonRerouter);
        removeLoading();
        return;
    }
    LoginWeb::send(LoginWeb::routerRequest(LoginWeb::currentDevice()),
                   LoginWeb::retained(this, &TitleLayer::onHttpRouterCompleted));
    addLoading();
}

void TitleLayer::onHttpRouterCompleted(const LoginWeb::Reply& reply)
{
    if (reply.succeeded()) {
        DatModule::sharedDatModule()->_routerData = reply.body["data"];
        LoginWeb::send(LoginWeb::installCount(LoginWeb::currentDevice()), {});
    }
    engine::Node* stage = scene();
    if (!stage)
        return;
    removeLoading();
    if (!answered(reply)) {
        if (NUIAlert* alert = alertOn(stage, "item_hint_061", kZAlertLow, kTagAlertLow))
            alert->setTarget(this, &TitleLayer::onButtonRerouter);
        return;
    }
    if (!reply.succeeded())
        if (NUIAlert* alert = alertOn(stage, "item_hint_061", kZTitleAlert, kTagTitleAlert))
            alert->setTarget(this, &TitleLayer::onButtonRerouter);
    if (ProtocolDynamic* channel = channelPlugin())
        channel->initSDK();
}

void TitleLayer::requestCheckVisitor()
{
    LoginWeb::send(LoginWeb::visitorCheck(LoginWeb::currentDevice()),
                   LoginWeb::retained(this, &TitleLayer::onHttpCheckVisitorCompleted));
    addLoading();
}

void TitleLayer::onHttpCheckVisitorCompleted(const LoginWeb::Reply& reply)
{
    // Any whole number in "result" makes a reply of the visitor check; what it says is read later.
    const bool valid = answered(reply) && reply.hasIntegerResult();
    if (valid)
        DatModule::sharedDatModule()->_visitorData = reply.body;
    engine::Node* stage = scene();
    if (!stage)
        return;
    removeLoading();
    if (!valid) {
        const char* text = reply.outcome == Outcome::TransportFailure ? "item_hint_082" : "item_hint_083";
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
    std::optional<LoginWeb::Post> post;
    if (plugins.load<ProtocolDynamic>("DynamicWdjPay"))
        post = LoginWeb::wandoujiaLogin(userId);
    if (plugins.load<ProtocolDynamic>("DynamicDJGame"))
        post = LoginWeb::djGameLogin(userId);
    if (channelPlugin()) {
        const bool apple = engine::Director::shared().platform() == engine::Platform::IPhone;
        post = LoginWeb::configuredChannelLogin(LoginWeb::currentDevice(), userId, apple);
    }
    if (!post) {
        // A channel without a login page of its own: there is nothing to post, and the title stays usable.
        engine::logInfo("the channel has no login page");
        showButtons();
        removeLoading();
        if (engine::Node* stage = scene())
            alertOn(stage, "item_hint_086", kZTitleAlert, kTagTitleAlert);
        return;
    }
    LoginWeb::send(std::move(*post), LoginWeb::retained(this, &TitleLayer::onHttpLoginCompleted));
}

void TitleLayer::onHttpLoginCompleted(const LoginWeb::Reply& reply)
{
    DatModule& data = *DatModule::sharedDatModule();
    if (reply.succeeded()) {
        data._visitorData.member("is_visitor") = JsonBox::Value(false);
        data._loginData = reply.body;
    }
    engine::Node* stage = scene();
    if (!stage)
        return;
    showButtons();
    removeLoading();
    // A channel login shows an unreadable reply as one that never came.
    LoginWeb::sortReply(
        reply, [stage](const char* text) { alertOn(stage, text, kZTitleAlert, kTagTitleAlert); },
        [stage](int) { alertOn(stage, "item_hint_086", kZTitleAlert, kTagTitleAlert); },
        [this] { checkClientUpgrade(); }, LoginWeb::kNoAnswerText);
}

void TitleLayer::checkClientUpgrade()
{
    engine::Node* stage = scene();
    if (!stage)
        return;
    const JsonBox::Value& upgrade = DatModule::sharedDatModule()->_loginData["data"]["client_upgrade"];
    const std::string& serverVersion = upgrade["current_version"].getString();
    const bool current = DatModuleUtil::compareVersion(DeviceModule::getAppVersion(), serverVersion) >= 0;
    if (!current && upgrade["force_upgrade"].getInt() != 0) {
        if (NUIAlert* alert = alertOn(stage, "item_hint_113", kZTitleAlert, kTagTitleAlert))
            alert->setTarget(this, &TitleLayer::onButtonIsWifiActive);
        return;
    }
    if (ServerListLayer* list = ServerListLayer::open(this))
        stage->addChild(list, current ? kZLoginMenu : kZServerListUnderNotice,
                        current ? kTagLoginMenu : kTagServerListUnderNotice);
    if (current)
        return;
    const std::string text = DatModuleUtil::getString("item_hint_114") + serverVersion + "，" +
                             DatModuleUtil::getString("item_hint_115");
    NUIAlertView* notice = NUIAlertView::create(this, text, DatModuleUtil::getString("globe_accpect"),
                                                DatModuleUtil::getString("globe_cancel"));
    if (!notice)
        return;
    notice->setTarget(this, &TitleLayer::onButtonIsWifiActive);
    SceneFileHelper::alignCenter(notice);
    stage->addChild(notice, kZServerListUnderNotice, kTagServerListUnderNotice);
}
