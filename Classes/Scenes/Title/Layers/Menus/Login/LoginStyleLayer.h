#pragma once

#include "App/ChannelListeners.h"
#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"
#include "Scenes/Title/LoginWeb.h"

#include <vector>

class ProtocolDynamic;

namespace engine {
class Label;
class MenuItemImage;
} // namespace engine

/// The ways in: a visitor player of this device, an account, or a channel's own login.
class LoginStyleLayer : public engine::Layer, public engine::Bindable, public LoginResultListener {
public:
    static LoginStyleLayer* create() { return engine::make<LoginStyleLayer>(); }
    ~LoginStyleLayer() override;

    void onLoginResult(int code, const std::string& message, const std::string& userId,
                       const std::string& token) override;

private:
    /// The channel whose button was pressed, whose login page gets the token.
    enum class Channel { None, Qihoo, Facebook };

    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonLoginVisitor();
    void onButtonLoginAccount();
    void onButtonLoginQiHoo();
    void onButtonLoginFacebook();
    void onButtonCloseForm();
    void startChannelLogin(Channel channel, const char* pluginName, const engine::StringMap& info);
    void onHttpLoginCompleted(const LoginWeb::Reply& reply);

    engine::RefPtr<engine::MenuItemImage> m_lButtonVisitor;
    engine::RefPtr<engine::Label> m_lLabelVisitor;
    engine::RefPtr<engine::MenuItemImage> m_lButtonAccount;
    engine::RefPtr<engine::Label> m_lLabelAccount;

    LoadingCover _loading;
    bool _visitor = false;
    Channel _channel = Channel::None;
    /// Each plugin that this menu listens to, so that it can stop listening when it goes.
    std::vector<ProtocolDynamic*> _listenedTo;
};
using LoginStyleLayerLoader = engine::LoaderFor<LoginStyleLayer>;
