#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/TextFields.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"
#include "Scenes/Title/LoginWeb.h"

namespace engine {
class Label;
class MenuItem;
class MenuItemImage;
class Sprite;
} // namespace engine

/// Logs in with an account name and password, remembers them on request, and leads to registration and
/// the password reset.
class LoginLayer : public engine::Layer, public engine::Bindable, public ShiftingFieldsDelegate {
public:
    static LoginLayer* create() { return engine::make<LoginLayer>(); }

    /// Settings: the account name of the last login, and whether its password is remembered.
    static constexpr const char* kUsernameSetting = "username";
    static constexpr const char* kRememberSetting = "rememberPass";
    /// The credential store's item of the remembered password.
    static constexpr const char* kPasswordItem = "password";

    /// The line under the fields says this in place of its usual hint.
    void showTip(const std::string& text);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonLogin();
    void onButtonRegister();
    void onButtonForgotPassword();
    void onButtonRememberPassword();
    void onButtonHideKeyboard();
    void onButtonCloseForm();
    void onHttpLoginCompleted(const LoginWeb::Reply& reply);
    void onHttpCheckVisitorCompleted(const LoginWeb::Reply& reply);
    void sendPasswordReset();
    void onResetPasswordCompleted(const LoginWeb::Reply& reply);
    void rememberLogin();
    void showFields(bool shown);
    /// The whole window with its fields; a question over it shows alone, not on top of the form.
    void showForm(bool shown);
    /// An alert over the hidden form, which comes back with the alert's button.
    void askAgain(const char* textId);

    engine::RefPtr<engine::Label> m_pLabelUsername;
    engine::RefPtr<engine::Label> m_pLabelPassword;
    // The two captions are text items; the check box is a picture.
    engine::RefPtr<engine::MenuItem> m_pButtonFP;
    engine::RefPtr<engine::MenuItemImage> m_pButtonRP;
    engine::RefPtr<engine::MenuItem> m_pMenuItemRP;
    engine::RefPtr<engine::Sprite> m_pSpriteChecked;
    engine::RefPtr<engine::Label> mTipLabel;
    engine::RefPtr<engine::Node> m_pNodeForm;

    engine::RefPtr<YKNativeTextField> _fieldName;
    engine::RefPtr<YKNativeTextField> _fieldPassword;
    LoadingCover _loading;
    bool _remember = true;
};
using LoginLayerLoader = engine::LoaderFor<LoginLayer>;
