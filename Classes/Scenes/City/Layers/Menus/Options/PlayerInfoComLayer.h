#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/TextFields.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"
#include "Scenes/Title/LoginWeb.h"

namespace engine {
class Label;
class MenuItemImage;
} // namespace engine

/// Sends an e-mail address to be verified for the player's account, and links to the game's web site.
class PlayerInfoComLayer : public engine::Layer, public engine::Bindable, public ShiftingFieldsDelegate {
public:
    static constexpr MenuSpec kMenu{"menu_user_info.ccbi", kPlaceMenu};
    static PlayerInfoComLayer* create() { return engine::make<PlayerInfoComLayer>(); }

    /// The game's web site, which the link opens.
    static constexpr const char* kWebSite = "https://tavrosk.game/";
    /// Ahead of the menus, without taking their touches.
    static constexpr int kLinkTouchPriority = -129;

    void postEmail(const std::string& email);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void onTextFieldAttachWithIME(YKNativeTextField*) override;
    void onTextFieldDetachWithIME(YKNativeTextField*) override;

    /// Whether a world point lies on the web-site link.
    bool isOnLink(engine::Vec2 world) const;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onCommitMail();
    void onButtonHideKeyboard();
    void onButtonCloseForm();
    void onCommitEmailResponse(const LoginWeb::Reply& reply);
    void resumeInputLabel();
    /// An alert on the form, which stays open; the field shows again with the alert's button.
    void alert(const std::string& textId);
    void underlineLink();

    engine::RefPtr<engine::Label> m_pLabelMail;
    engine::RefPtr<engine::Label> m_pTTFTipsLabel;
    engine::RefPtr<engine::Label> m_pWebSiteLabel;
    engine::RefPtr<engine::MenuItemImage> m_pBtnCommit;
    engine::RefPtr<engine::MenuItemImage> m_pBtnClose;

    engine::RefPtr<YKNativeTextField> _fieldMail;
    LoadingCover _loading;
};
