#pragma once

#include "App/ChannelListeners.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/Title/LoginWeb.h"

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"

#include <string>
#include <vector>

namespace engine {
class Control;
class Label;
class Sprite;
class Timelines;
} // namespace engine
class NUIEffectsView;
class ProtocolDynamic;

/// The title screen: its art and music, the router request, and the Start and Options buttons that
/// lead into the login or the title options.
class TitleLayer : public engine::Layer, public engine::Bindable, public LoginResultListener {
public:
    static constexpr MenuSpec kMenu{"title.ccbi", kPlaceOnMenu};
    // Timelines of "title.ccbi".
    static constexpr const char* kTimelineOpening = "Default Timeline";
    static constexpr const char* kTimelineShowMenuLogin = "ShowMenuLogin";
    static constexpr const char* kTimelineShowMenuLoginStyle = "ShowMenuLoginStyle";
    static constexpr const char* kTimelineHideMenuLogin = "HideMenuLogin";

    enum class LoginMenu { LoginStyle, Login };

    static TitleLayer* create() { return engine::make<TitleLayer>(); }

    /// After the visitor check: the choice of the way in when a visitor may play, else the account login.
    static LoginMenu loginMenuFor(const JsonBox::Value& visitorCheck);
    ~TitleLayer() override;

    /// The channel plugin that the router script names, if the framework has one of that protocol.
    static ProtocolDynamic* channelPlugin();

    void setAnimationManager(engine::Timelines* manager);
    engine::Timelines* getAnimationManager() const { return mAnimationManager; }
    /// The title art, which the login forms move while the keyboard is up.
    engine::Node* getNodeTitle() const { return m_pNodeTitle; }

    void showButtons();
    void hideButtons();
    void showMenuLogin(engine::Node* sender = nullptr);
    void showMenuLoginStyle(engine::Node* sender = nullptr);
    /// Every login menu calls this when it closes after a failure: the buttons come back.
    void hideMenuLogin(engine::Node* sender = nullptr);
    void onButtonRerouter(engine::Node* sender = nullptr);
    /// Opens the page where the newer client can be downloaded.
    void onButtonIsWifiActive(engine::Node* sender = nullptr);
    void onAlertClickOK(engine::Node* sender = nullptr);

    void onLoginResult(int code, const std::string& message, const std::string& userId,
                       const std::string& token) override;
    void onLogoutResult();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool onBackKey() override { return true; }

    void onStartClicked();
    void onOptionClicked();
    void onTimelineCompleted(const std::string& name);
    void playHalo();
    void fadeButtons(bool shown);
    void addLoading();
    void removeLoading();
    void listenTo(ProtocolDynamic* plugin);
    template <class Menu>
    void addLoginMenu();
    /// Null once the layer has left its scene; a late reply then changes nothing on screen.
    engine::Node* scene() const;

    // The exchanges with the login server, in TitleLogin.cpp.
    void requestRouter();
    void onHttpRouterCompleted(const LoginWeb::Reply& reply);
    void requestCheckVisitor();
    void onHttpCheckVisitorCompleted(const LoginWeb::Reply& reply);
    void postChannelLogin(const std::string& userId);
    void onHttpLoginCompleted(const LoginWeb::Reply& reply);
    void checkClientUpgrade();
    /// Hands the login to a channel's own SDK when the build has one; false when it has none.
    bool startChannelLogin();

    engine::RefPtr<engine::Label> _labelVersion;
    engine::RefPtr<engine::Control> _buttonStart;
    engine::RefPtr<engine::Control> _buttonOption;
    engine::RefPtr<engine::Sprite> _bgStart;
    engine::RefPtr<engine::Sprite> _bgOption;
    engine::RefPtr<engine::Node> m_pNodeTitle;
    engine::RefPtr<engine::Sprite> m_pSpriteBg;
    engine::RefPtr<engine::Timelines> mAnimationManager;
    engine::RefPtr<NUIEffectsView> _effects;
    engine::WeakPtr<engine::Node> _loading;
    /// Each plugin whose login results this layer hears, so that it can let go of them when it dies.
    std::vector<ProtocolDynamic*> _listenedPlugins;
};
