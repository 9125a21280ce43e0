#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/TextFields.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"
#include "Scenes/Title/LoginWeb.h"

namespace engine {
class BitmapLabel;
class Label;
class MenuItemImage;
} // namespace engine

/// Makes an account from an address and a password, and offers to bind the device's visitor player to it.
class RegisterLayer : public engine::Layer, public engine::Bindable, public ShiftingFieldsDelegate {
public:
    static constexpr MenuSpec kMenu{"menu_register.ccbi", {kZRegisterMenu, kTagRegisterMenu}};
    static RegisterLayer* create() { return engine::make<RegisterLayer>(); }

    void sendRegisterRequest(bool bind);
    /// An alert over the menu; the fields hide while it shows.
    void alert(const std::string& textId);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonConfirm();
    void onButtonCancel();
    void onButtonHideKeyboard();
    void onHttpRegisterCompleted(const LoginWeb::Reply& reply);
    void showRefusal(int code);
    void rememberAccount();
    /// The fields with their window: an alert or question over the form shows alone.
    void showFields(bool shown);
    /// Opens the login menu in place of this one, and gives it.
    LoginLayer* backToLogin();

    engine::RefPtr<engine::Label> m_pLabelUsername;
    engine::RefPtr<engine::Label> m_pLabelPassword;
    engine::RefPtr<engine::Label> m_pLabelPasswordConfirm;
    engine::RefPtr<engine::Label> m_pLabelOK;
    engine::RefPtr<engine::Label> m_pLabelCancel;
    engine::RefPtr<engine::MenuItemImage> m_pButtonOK;
    engine::RefPtr<engine::MenuItemImage> m_pButtonCancel;
    engine::RefPtr<engine::BitmapLabel> m_pBmfLabelUser;
    engine::RefPtr<engine::BitmapLabel> m_pBmfLabelPwd;
    engine::RefPtr<engine::BitmapLabel> m_pBmfLabelPwdR;
    engine::RefPtr<engine::Node> m_pNodeForm;

    engine::RefPtr<YKNativeTextField> _fieldName;
    engine::RefPtr<YKNativeTextField> _fieldPassword;
    engine::RefPtr<YKNativeTextField> _fieldConfirm;
    LoadingCover _loading;
};
