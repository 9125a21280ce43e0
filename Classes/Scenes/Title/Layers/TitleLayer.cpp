#include "Scenes/Title/Layers/TitleLayer.h"

#include "App/ProtocolDynamic.h"
#include "App/ReloadScene.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/Title/Layers/Menus/Login/LoginLayer.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"
#include "Scenes/Title/Layers/Menus/Login/LoginStyleLayer.h"
#include "Scenes/Title/Layers/Menus/Login/RegisterLayer.h"
#include "Scenes/Title/Layers/Menus/Options/AboutLayer.h"
#include "Scenes/Title/Layers/Menus/Options/HelpLayer.h"
#include "Scenes/Title/Layers/Menus/Options/OptionsLayer.h"
#include "Scenes/Title/Layers/Menus/Options/VolumnLayer.h"
#include "Scenes/Title/Layers/Menus/ServerList/ServerListLayer.h"
#include "Scenes/Title/Layers/Menus/Upgrade/UpgradeLayer.h"
#include "UIExt/ListLoaders.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/Control.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Services/PluginRegistry.h"
#include "Engine/Text/Label.h"

#include <algorithm>

DECLARE_MENU(TitleLayer);

namespace {

constexpr float kButtonFadeSeconds = 0.5f;
constexpr float kOpeningSoundDelay = 1.5f;
constexpr float kLogoutFadeSeconds = 1;
constexpr int kTagEffects = 0;
constexpr int kZEffects = 0;
/// The title's options sit on the layer itself.

constexpr const char* kHaloEffect = "fx_halo";
constexpr float kHaloScale = 10;
constexpr engine::Vec2 kHaloAt{480, 320};

/// Until the resource update has brought the whole effects table, the title knows only its halo.
void useTitleEffects()
{
    JsonBox::Value& effects = DatModule::sharedDatModule()->_effectsTable;
    effects.member("dict") = JsonBox::Value(JsonBox::Object{{kHaloEffect, JsonBox::Value(0)}});
    const JsonBox::Object halo{{"ID", JsonBox::Value(kHaloEffect)},
                               {"spr", JsonBox::Value("anim/fx_halo.sprites")},
                               {"ani", JsonBox::Value("anim/fx_halo.hanims")}};
    effects.member("base").member("base") = JsonBox::Value(JsonBox::Array{JsonBox::Value(halo)});
}

} // namespace

TitleLayer::~TitleLayer()
{
    for (ProtocolDynamic* plugin : _listenedPlugins)
        plugin->setLoginResultListener(nullptr);
}

ProtocolDynamic* TitleLayer::channelPlugin()
{
    const std::string name = DatModuleUtil::getProtocolType();
    return name.empty() ? nullptr : engine::PluginRegistry::shared().load<ProtocolDynamic>(name);
}

void TitleLayer::bind(engine::Binder& file)
{
    BIND_MEMBER(file, _labelVersion);
    BIND_MEMBER(file, _buttonStart);
    BIND_MEMBER(file, _buttonOption);
    BIND_MEMBER(file, _bgStart);
    BIND_MEMBER(file, _bgOption);
    BIND_MEMBER(file, m_pNodeTitle);
    BIND_MEMBER(file, m_pSpriteBg);
    BIND_BUTTON(file, TitleLayer, onStartClicked);
    BIND_BUTTON(file, TitleLayer, onOptionClicked);
}

void TitleLayer::onLoaded()
{
    const engine::Size window = engine::Director::shared().windowSize();
    const engine::Size size = contentSize();
    // The version keeps its place by the window's lower left corner once the layer is centred.
    _labelVersion->setText(DeviceModule::getAppVersion());
    _labelVersion->setPosition(_labelVersion->position() + engine::Vec2{(size.width - window.width) / 2,
                                                                        (size.height - window.height) / 2});
    if (const float width = m_pSpriteBg->contentSize().width; width > 0)
        m_pSpriteBg->setScale(window.width / width);

    _buttonStart->setOpacity(0);
    _buttonOption->setOpacity(0);
    _buttonStart->setEnabled(false);
    _buttonOption->setEnabled(false);

    _effects = NUIEffectsView::create(this);
    if (_effects)
        addChild(_effects, kZEffects, kTagEffects);
}

void TitleLayer::setAnimationManager(engine::Timelines* manager)
{
    mAnimationManager = manager;
    if (manager)
        manager->setCompletionHandler(
            engine::whileAlive(this, [this](const std::string& name) { onTimelineCompleted(name); }));
}

void TitleLayer::onEnter()
{
    Layer::onEnter();
    SndModule& sound = *SndModule::sharedSndModule();
    sound.playBackgroundMusic("bgm_op", true, false);
    scheduleOnce("opening sound", kOpeningSoundDelay,
                 [] { SndModule::sharedSndModule()->playEffect("sfx_op"); });
    MenuRegistry::shared().registerLoaders();
    DatModule::sharedDatModule()->loadStringData();
    onButtonRerouter();
    if (ProtocolDynamic* channel = channelPlugin()) {
        listenTo(channel);
        channel->haveEnteredLoginInterface(true);
    }
}

void TitleLayer::onExit()
{
    mAnimationManager = nullptr;
    Layer::onExit();
}

void TitleLayer::listenTo(ProtocolDynamic* plugin)
{
    plugin->setLoginResultListener(this);
    if (std::ranges::find(_listenedPlugins, plugin) == _listenedPlugins.end())
        _listenedPlugins.push_back(plugin);
}

engine::Node* TitleLayer::scene() const
{
    return isRunning() ? parent() : nullptr;
}

void TitleLayer::fadeButtons(bool shown)
{
    _buttonStart->setEnabled(shown);
    _buttonOption->setEnabled(shown);
    const std::initializer_list<engine::Node*> faded{_buttonStart.get(), _buttonOption.get(), _bgStart.get(),
                                                     _bgOption.get()};
    for (engine::Node* node : faded) {
        node->stopAllActions();
        node->runAction(shown ? static_cast<engine::Action*>(engine::FadeIn::create(kButtonFadeSeconds))
                              : engine::FadeOut::create(kButtonFadeSeconds));
    }
}

void TitleLayer::showButtons()
{
    fadeButtons(true);
}

void TitleLayer::hideButtons()
{
    fadeButtons(false);
}

void TitleLayer::onTimelineCompleted(const std::string& name)
{
    if (name == kTimelineOpening) {
        showButtons();
        useTitleEffects();
        playHalo();
    } else if (name == kTimelineShowMenuLogin) {
        if (loginMenuFor(DatModule::sharedDatModule()->_visitorData) == LoginMenu::LoginStyle)
            showMenuLoginStyle();
        else
            showMenuLogin();
    }
}

TitleLayer::LoginMenu TitleLayer::loginMenuFor(const JsonBox::Value& visitorCheck)
{
    // A "data" that is no whole number reads as 0.
    const int kind = visitorCheck["data"].getInt();
    const bool visitorMayPlay = visitorCheck["result"].getInt() == 1 && (kind == 0 || kind == 1);
    return visitorMayPlay ? LoginMenu::LoginStyle : LoginMenu::Login;
}

void TitleLayer::playHalo()
{
    if (!_effects)
        return;
    const float s = engine::Director::shared().contentScale();
    _effects->playSwfAnim(kHaloEffect, {kHaloAt.x / s, kHaloAt.y / s}, 0, "run", false, kHaloScale, false, 0);
}

void TitleLayer::addLoading()
{
    // By identity: a menu's overlay may stand beside it under the same tag.
    if (!_loading)
        if (LoadingLayer* loading = LoadingLayer::read(this)) {
            showMenu(this, loading, {kPlaceOnMenu.z, kPlaceLoading.tag});
            _loading = loading;
        }
}

void TitleLayer::removeLoading()
{
    if (engine::Node* loading = _loading.get())
        loading->removeFromParent();
    _loading = nullptr;
}

template <class Menu>
void TitleLayer::addLoginMenu()
{
    engine::Node* stage = scene();
    Menu* menu = stage ? readMenu<Menu>(this) : nullptr;
    if (!menu) {
        // Without its menu the title would be stuck with its buttons hidden.
        hideMenuLogin();
        return;
    }
    showMenu(stage, menu);
}

void TitleLayer::showMenuLogin(engine::Node*)
{
    addLoginMenu<LoginLayer>();
}

void TitleLayer::showMenuLoginStyle(engine::Node*)
{
    addLoginMenu<LoginStyleLayer>();
}

void TitleLayer::hideMenuLogin(engine::Node*)
{
    if (mAnimationManager)
        mAnimationManager->play(kTimelineHideMenuLogin);
    showButtons();
}

void TitleLayer::onButtonIsWifiActive(engine::Node*)
{
    playClick();
    const std::string& url =
        DatModule::sharedDatModule()->_loginData["data"]["client_upgrade"]["upgrade_adr_url"].getString();
    if (!url.empty())
        DeviceModule::openURL(url);
}

void TitleLayer::onAlertClickOK(engine::Node*)
{
    showButtons();
}

void TitleLayer::onLogoutResult()
{
    playClick();
    engine::Director::shared().replaceScene(ReloadScene::create(), kLogoutFadeSeconds);
}

void TitleLayer::onStartClicked()
{
    playClick();
    hideButtons();
    if (startChannelLogin())
        return;
    requestCheckVisitor();
}

void TitleLayer::onOptionClicked()
{
    playClick();
    hideButtons();
    showMenu(this, readMenuAsLaidOut<OptionsLayer>(this));
}
