/*
 * Declares a form that holds another player's records as JSON and displays one samurai from them
 * at a time. The owner hands over the four values and the formation view, puts the form on the
 * screen and then calls setUUID; the setters themselves redraw nothing. Touches then switch the
 * skill page and open or close the item panel, and closing the form makes the formation view
 * visible again.
 */
#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Json/Value.h"

#include <string>

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
} // namespace engine
class YKHList;
class YKUILayer;

/// The read-only sheet of one samurai of another player: picture, rarity, figures with the player's
/// family mark, skills or the combination skill, and the five pieces it wears with a panel for the one
/// touched. Everything comes from what the formation view received; it asks the server nothing.
class MSamuriUserInfo : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_info_userinfo.ccbi", kPlaceSheet};
    static constexpr const char* kSlotFile = "menu_info_equip_item.ccbi";

    static MSamuriUserInfo* create() { return engine::make<MSamuriUserInfo>(); }

    // The four JSON getters return by value, so a change to the result reaches the sheet only
    // through the matching setter and another setUUID.
    virtual JsonBox::Value getUserSamuriBase() const { return _samuriBase; }
    virtual void setUserSamuriBase(JsonBox::Value value) { _samuriBase = std::move(value); }
    virtual JsonBox::Value getUserItemBase() const { return _itemBase; }
    virtual void setUserItemBase(JsonBox::Value value) { _itemBase = std::move(value); }
    virtual JsonBox::Value getUserFamilyMark() const { return _familyMark; }
    virtual void setUserFamilyMark(JsonBox::Value value) { _familyMark = std::move(value); }
    virtual JsonBox::Value getUserCorp() const { return _corp; }
    virtual void setUserCorp(JsonBox::Value value) { _corp = std::move(value); }
    virtual engine::Node* getUserFormation() const { return _formationView.get(); }
    virtual void setUserFormation(engine::Node* view) { _formationView = view; }

    /// Fills the sheet for the samurai; call it once the sheet is on the screen.
    void setUUID(const std::string& uuid);
    // Takes a key of the item records, not a slot number, and opens the panel if it is hidden.
    void setCurrentDisplayingItem(const std::string& itemUuid);
    void onButtonEquipSelected(engine::Node* sender);
    const std::string& displayedItem() const { return _displayedItem; }

    void onEnter() override;
    /// The sheet performs only the layer's own entering: it claims no touches of its own.
    bool onTouchBegan(const engine::Touch&) override { return false; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonCloseForm();
    void onButtonKillLeft();
    void onButtonKillRight();
    void initHListEquip();
    // The flag decides only whether the text is written; the line's visibility depends on whether
    // the template names a skill for it.
    void fillSkill(int line, bool show);
    // Counts slots from 0, one less than the key in the arm record.
    engine::MenuItemImage* slotItem(int slot) const;

    // Keyed by samurai uuid. The button handlers read it again after setUUID, so it must keep the
    // displayed samurai's record while the sheet is open.
    JsonBox::Value _samuriBase;
    // Keyed by the item uuids that the arm records in _samuriBase hold.
    JsonBox::Value _itemBase;
    JsonBox::Value _familyMark;
    JsonBox::Value _corp;
    // Weak, so the sheet does not keep the view alive.
    engine::WeakPtr<engine::Node> _formationView;
    std::string _uuid;
    // Set whenever the panel is filled and kept when it is hidden, so a value here does not mean
    // that the panel is open.
    std::string _displayedItem;
    bool _slotsMade = false;

    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelTrooper;
    engine::RefPtr<engine::Label> m_pLabelExp;
    engine::RefPtr<engine::Node> m_pNodeInfo;
    engine::RefPtr<engine::Label> m_pLabelDefence;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Label> m_pLabelIntelligent;
    engine::RefPtr<engine::Label> m_pLabelAtk;
    engine::RefPtr<engine::Label> m_pLabelDef;
    engine::RefPtr<engine::Label> m_pLabelAtkAdd;
    engine::RefPtr<engine::Label> m_pLabelDefAdd;
    engine::RefPtr<engine::Label> m_pLabelHP;
    engine::RefPtr<engine::Label> m_pLabelSkill1;
    engine::RefPtr<engine::Label> m_pLabelSkill2;
    engine::RefPtr<engine::Label> m_pLabelSkill3;
    engine::RefPtr<engine::Label> m_pLabelSkillDesc1;
    engine::RefPtr<engine::Label> m_pLabelSkillDesc2;
    engine::RefPtr<engine::Label> m_pLabelSkillDesc3;
    engine::RefPtr<engine::Label> m_pLabelSkillTitle;
    engine::RefPtr<engine::Sprite> m_pSpritePic;
    engine::RefPtr<engine::Sprite> m_pSpriteRare;
    engine::RefPtr<engine::Sprite> m_pSpriteRareBg;
    // This layer and the next show a share by their clipped width; each looks for its bar as the
    // child with tag 0.
    engine::RefPtr<YKUILayer> m_pLayerExp;
    engine::RefPtr<YKUILayer> m_pLayerHp;
    engine::RefPtr<YKUILayer> m_pLayerPicClipping;
    engine::RefPtr<engine::Sprite> m_pSpriteCurrEquipIcon;
    engine::RefPtr<engine::Label> m_pLabelCurrEquipName;
    engine::RefPtr<engine::Label> m_pLabelCurrEquipLv;
    engine::RefPtr<engine::Label> m_pLabelCurrEquipProp;
    engine::RefPtr<engine::Label> m_pLabelCurrEvolutionProp;
    engine::RefPtr<engine::Label> m_pLabelCurrEquipDesc;
    engine::RefPtr<engine::Node> m_pNodeCurrEquipProp;
    engine::RefPtr<engine::MenuItemImage> m_pButtonKillLeft;
    engine::RefPtr<engine::MenuItemImage> m_pButtonKillRight;
    engine::RefPtr<YKHList> m_pHListEquip;
};
using MSamuriUserInfoLoader = engine::LoaderFor<MSamuriUserInfo>;
