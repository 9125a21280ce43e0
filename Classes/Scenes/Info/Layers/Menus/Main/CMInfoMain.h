#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class YKVList;
struct Reply;

/// The lord's page: his names, resources and headquarters level, his leader with picture, rarity and
/// three values, and the account facts that the server tells; the way to the invitation and gift-code
/// forms, the samurai catalogue and back to the town.
class CMInfoMain : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"info_hud.ccbi", kPlaceOnMenu};
    /// A row of the account facts: the caption at child tag 0, the value at tag 1.
    static constexpr const char* kRowFile = "info_hud_item.ccbi";
    /// The widest a name is drawn, in points at a content scale of 1.
    static constexpr float kNameWidth = 140;

    static CMInfoMain* create() { return engine::make<CMInfoMain>(); }

    /// Shows the resources and the level: at once, or rolling the resources to their values.
    void revalidate(bool immediate);

    void onButtonBack();
    void onButtonIllustration();
    void onButtonRecommend();
    void onButtonGift();
    void onGetPlayerInfo(const Reply& reply);

    void onEnter() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void showNames();
    void showLeader();
    /// Reads a form of the page and puts it beside the page, on its parent.
    void openBeside(const char* file);

    engine::RefPtr<engine::Label> m_pLabelUsername;
    engine::RefPtr<YKVList> m_pVListInfo;
    engine::RefPtr<engine::Sprite> m_pSpriteRareBg;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Sprite> m_pSpriteRare;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelUsername2;
    engine::RefPtr<engine::Sprite> m_pSpriteGold;
    engine::RefPtr<engine::Sprite> m_pSpriteKizuna;
    engine::RefPtr<engine::Node> m_pNodeTop;
    engine::RefPtr<engine::Sprite> m_pSpriteCoin;
    engine::RefPtr<engine::Label> m_pLabelKizuna;
    engine::RefPtr<engine::Node> m_pNodeBottomRight;
    engine::RefPtr<engine::Label> m_pLabelIntelligent;
    engine::RefPtr<engine::Label> m_pLabelGold;
    engine::RefPtr<engine::Node> m_pNodeBottom;
    engine::RefPtr<engine::Label> m_pLabelPopulation;
    engine::RefPtr<engine::Sprite> m_pSpritePic;
    engine::RefPtr<engine::Sprite> m_pSpritePopulation;
    engine::RefPtr<engine::Label> m_pLabelDefence;
    engine::RefPtr<engine::Label> m_pLabelCoin;
    engine::RefPtr<engine::ControlButton> _btnMenuHome;
    engine::RefPtr<engine::Label> m_pLabelLevel;
};

/// Draws a name on a label character by character, when a character has more than three UTF-8 bytes
/// (which the label's font lacks): each character a label of `font` at `fontSize` from the label's left
/// and top, the short ones black, and the label's own text cleared. Returns whether it did.
bool drawNameApart(engine::Label& label, const std::string& name, float fontSize, const char* font);
