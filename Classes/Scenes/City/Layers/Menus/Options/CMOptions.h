#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/TextFields.h"
#include "Overlays/Components/VolumeSliders.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"
#include "Scenes/Title/LoginWeb.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

/// The player's options in the game: the two volumes, the version, the mailbox, the credits and the FAQ,
/// binding a visitor player to an e-mail address and password, and logging out.
class CMOptions : public engine::Layer, public engine::Bindable, public ShiftingFieldsDelegate {
public:
    static constexpr MenuSpec kMenu{"menu_options.ccbi", kPlaceMenu};
    static CMOptions* create() { return engine::make<CMOptions>(); }

    /// The settings of the wallet channel's store, which the build configures.
    static constexpr const char* kWalletKeySetting = "channel_lingqian_app_key";
    static constexpr const char* kWalletSecretSetting = "channel_lingqian_app_secret";

    /// An alert over the menu; the fields hide while it shows.
    void alert(const std::string& textId);

    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonCredit();
    void onButtonMail();
    void onButtonFaq();
    void onButtonBind();
    void onButtonLogout();
    void logOut();
    void onButtonCloseForm();
    void onButtonEnterLingQian();
    void onButtonAlert();
    void onHttpRegisterCompleted(const LoginWeb::Reply& reply);
    void rememberBoundAccount();
    void showFields(bool shown);

    engine::RefPtr<engine::Node> m_pNodeOptions;
    engine::RefPtr<engine::Node> m_pNodeVolumn;
    engine::RefPtr<engine::Node> m_pNodeBind;
    engine::RefPtr<engine::Sprite> m_pSpriteSliderMusic;
    engine::RefPtr<engine::Sprite> m_pSpriteSliderSound;
    engine::RefPtr<engine::Label> m_pLabelUsername;
    engine::RefPtr<engine::Label> m_pLabelPassword;
    engine::RefPtr<engine::Label> m_pLabelPasswordConfirm;
    engine::RefPtr<engine::Label> m_pLabelVersion;
    engine::RefPtr<engine::Menu> m_pMenuEnterLingQian;
    engine::RefPtr<engine::Label> m_pLabelEnterLingQian;

    VolumeSliders _volumes;
    engine::RefPtr<YKNativeTextField> _fieldEmail;
    engine::RefPtr<YKNativeTextField> _fieldPassword;
    engine::RefPtr<YKNativeTextField> _fieldConfirm;
    LoadingCover _loading;
};
