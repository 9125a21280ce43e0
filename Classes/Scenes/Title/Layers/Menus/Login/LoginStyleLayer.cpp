#include "Scenes/Title/Layers/Menus/Login/LoginStyleLayer.h"

#include "App/ProtocolDynamic.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Services/PluginRegistry.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"

#include <algorithm>

DECLARE_MENU(LoginStyleLayer);

namespace {

constexpr const char* kQihooPlugin = "DynamicQihooPay";
constexpr const char* kFacebookPlugin = "DynamicFacebook";
/// The plugin's own alert lies on this menu.
constexpr int kZPluginAlert = 1;
constexpr int kTagPluginAlert = 1;

/// The visitor check allows a visitor player: none yet, or one not bound to an account.
bool visitorOffered()
{
    const JsonBox::Value& visitor = DatModule::sharedDatModule()->_visitorData;
    const int data = visitor["data"].getInt();
    return visitor["result"].getInt() == 1 && (data == 0 || data == 1);
}

} // namespace

LoginStyleLayer::~LoginStyleLayer()
{
    for (ProtocolDynamic* plugin : _listenedTo)
        plugin->setLoginResultListener(nullptr);
}

void LoginStyleLayer::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_lButtonVisitor);
    BIND_MEMBER(file, m_lLabelVisitor);
    BIND_MEMBER(file, m_lButtonAccount);
    BIND_MEMBER(file, m_lLabelAccount);
    BIND_BUTTON(file, LoginStyleLayer, onButtonLoginVisitor);
    BIND_BUTTON(file, LoginStyleLayer, onButtonLoginAccount);
    BIND_BUTTON(file, LoginStyleLayer, onButtonLoginFacebook);
    BIND_BUTTON(file, LoginStyleLayer, onButtonLoginQiHoo);
    BIND_BUTTON(file, LoginStyleLayer, onButtonCloseForm);
}

void LoginStyleLayer::onButtonCloseForm()
{
    closeToTitle(this);
}

void LoginStyleLayer::onLoaded()
{
    const bool offered = visitorOffered();
    if (m_lButtonVisitor)
        m_lButtonVisitor->setVisible(offered);
    if (m_lLabelVisitor)
        m_lLabelVisitor->setVisible(offered);
}

void LoginStyleLayer::onButtonLoginVisitor()
{
    LoginWeb::send(LoginWeb::visitorLogin(LoginWeb::currentDevice()),
                   LoginWeb::retained(this, &LoginStyleLayer::onHttpLoginCompleted));
    _loading.show(this, kZLoadingOverlay, kTagLoadingOverlay);
    _visitor = true;
}

void LoginStyleLayer::onButtonLoginAccount()
{
    playClick();
    // The title layer opens the account login menu (its showMenuLogin).
    if (engine::Node* scene = titleSceneOf(this))
        openLoginMenu(scene);
    removeFromParent();
}

void LoginStyleLayer::onButtonLoginQiHoo()
{
    startChannelLogin(Channel::Qihoo, kQihooPlugin, {{"loginServer", LoginWeb::baseUrl()}});
}

void LoginStyleLayer::onButtonLoginFacebook()
{
    startChannelLogin(Channel::Facebook, kFacebookPlugin, {});
}

void LoginStyleLayer::startChannelLogin(Channel channel, const char* pluginName,
                                        const engine::StringMap& info)
{
    auto* plugin = engine::PluginRegistry::shared().load<ProtocolDynamic>(pluginName);
    if (!plugin)
        return;
    plugin->setDebugMode(true);
    plugin->configDeveloperInfo(info);
    plugin->setLoginResultListener(this);
    if (std::ranges::find(_listenedTo, plugin) == _listenedTo.end())
        _listenedTo.push_back(plugin);
    _channel = channel;
    plugin->login();
}

void LoginStyleLayer::onLoginResult(int code, const std::string& message, const std::string&,
                                    const std::string& token)
{
    if (code != 0) {
        if (NUIAlert* alert = NUIAlert::createWithText(this, message, "关闭"))
            addChild(alert, kZPluginAlert, kTagPluginAlert);
        _loading.hide();
        return;
    }
    const LoginWeb::Device device = LoginWeb::currentDevice();
    if (_channel == Channel::None) {
        // A channel without a login page of its own: nothing to post, so the choice stays open.
        _loading.hide();
        showAlertOn(this, DatModuleUtil::getString("item_hint_086"), kZPluginAlert, kTagPluginAlert);
        return;
    }
    LoginWeb::send(_channel == Channel::Facebook ? LoginWeb::facebookLogin(device, token)
                                                 : LoginWeb::qihooLogin(device, token),
                   LoginWeb::retained(this, &LoginStyleLayer::onHttpLoginCompleted));
    _loading.show(this, kZLoadingOverlay, kTagLoadingOverlay);
    _visitor = false;
}

void LoginStyleLayer::onHttpLoginCompleted(const LoginWeb::Reply& reply)
{
    _loading.hide();
    if (const char* failure = LoginWeb::failureTextId(reply, "item_hint_086"))
        return closeWithAlert(this, failure);
    DatModule& store = *DatModule::sharedDatModule();
    store._visitorData.member("is_visitor") = _visitor;
    store._loginData = reply.body;
    // A client newer than the server's own is current too.
    const std::string server = reply.body["data"]["client_upgrade"]["current_version"].getString();
    afterLogin(this, DatModuleUtil::compareVersion(DeviceModule::getAppVersion(), server) >= 0, {"，"});
}
