#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"

#include <string>

namespace engine {
class ControlButton;
class Label;
class MenuItemImage;
class Sprite;
} // namespace engine
class YKDroppable;
class YKDroppableMenuItemImage;
class YKHList;
class YKListNode;
class YKUILayer;
class YKVList;
struct Reply;

/// The detail sheet of one samurai: its figures, picture, skills and troop on one tab, its equipment on
/// the other, where items are dragged onto and off its five slots. It steps through the samurai of the
/// list that opened it, which it hides while it shows.
class MSamuriInfo : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_info.ccbi", kPlaceSheet};
    static constexpr const char* kItemRowFile = "menu_info_item.ccbi";
    static constexpr const char* kSlotFile = "menu_info_equip_item.ccbi";

    static MSamuriInfo* create() { return engine::make<MSamuriInfo>(); }

    /// Fills the sheet for the samurai.
    void setUUID(const std::string& uid);
    /// Hides the menu that opened the sheet, which shows again when the sheet closes.
    void holdOpener(engine::Node* opener);
    /// Adds the sheet read before to the opener's parent, holds the opener and fills the sheet. Held
    /// first, so that a sheet over a list steps through the list's rows.
    void showOver(engine::Node* opener, const std::string& uid);

    // The equipment tab.
    void revalidate();
    void setCurrentDisplayingItem(const std::string& itemUid);
    void listener(YKDroppable* droppable, engine::Node* node);
    bool filterEquip(YKDroppable* source, engine::Node* node, YKDroppable* target);
    bool filterDeny(YKDroppable* source, engine::Node* node, YKDroppable* target);
    void onButtonEquipSelected(engine::Node* sender);

    void onButtonCloseForm();
    void onButtonMerge();
    void onButtonEquipments();
    void onButtonTrooper();
    void onButtonGotoTrooper();
    void onButtonInfo();
    void onButtonKillLeft();
    void onButtonKillRight();
    void onButtonProduce();
    void onButtonNext();
    void onButtonPrevious();

    void onEnter() override;
    void onExit() override;
    /// The sheet claims no touches of its own: only its buttons, lists and slots take them.
    bool onTouchBegan(const engine::Touch&) override { return false; }

    bool _tutorialEquip = false;
    bool _tutorialTroop = false;
    /// Which list the merge menu and the troop tree reopen: -1 the roster, -2 the vassals, else the
    /// vassal chooser for that position.
    int _openerValue = -1;

    const std::string& samuraiId() const { return _uid; }
    const std::string& displayedItem() const { return _displayedItem; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void showSkillLine(int line, bool visible);
    void fillSkillLine(int line);
    /// The troop's panel: its texts and its figure.
    void showTroop(const JsonBox::Value& troop);
    /// Previous and next, where the sheet stands over a list, except at the list's ends.
    void showSteps(const std::string& uid);
    void showTab(bool equipment);
    void step(int direction);
    /// The rows of the list that opened the sheet, or null.
    YKVList* openerList() const;
    engine::Node* opener() const;

    void buildEquipmentLists();
    void onItemRowCreate(YKListNode* row);
    void showWorn(engine::Node& cell, YKDroppableMenuItemImage& droppable, const std::string& itemUid);
    void onSamuraiEquip(const Reply& reply);
    void onSaveStepCompleted(const Reply& reply);
    /// The slot droppable that carries the tag of its slot file, or null for any other droppable.
    int slotOf(const YKDroppable* droppable) const;
    YKDroppableMenuItemImage* slotDroppable(int slotTag) const;
    void showShadow(const std::string& file, Place place, float dx, float delay = 0);

    MenuOpener _opener;
    std::string _uid;
    std::string _displayedItem;
    bool _revalidating = false;

    engine::RefPtr<engine::Label> m_pLabelLevel, m_pLabelExp, m_pLabelDefence, m_pLabelAtk, m_pLabelDef,
        m_pLabelHP, m_pLabelTrooper, m_pLabelSkill1, m_pLabelSkillDesc1, m_pLabelSkill2, m_pLabelSkillDesc2,
        m_pLabelSkill3, m_pLabelSkillDesc3, m_pLabelSkillTitle, m_pLabelName;
    engine::RefPtr<engine::Sprite> m_pSpritePic;
    engine::RefPtr<YKVList> m_pVListEquiments;
    engine::RefPtr<engine::Node> m_pNodeEquiments, m_pNodeInfo;
    engine::RefPtr<engine::Sprite> m_pSpriteRare, m_pSpriteRareBg;
    engine::RefPtr<engine::Label> m_pLabelIntelligent, m_pLabelPower, m_pLabelAtkAdd, m_pLabelDefAdd;
    engine::RefPtr<YKUILayer> m_pLayerExp, m_pLayerHp;
    engine::RefPtr<YKDroppableMenuItemImage> m_pDroppableUnload;
    engine::RefPtr<engine::Sprite> m_pWeaponSprite, m_pArmSprite, m_pAccessorySprite;
    engine::RefPtr<YKUILayer> m_pLayerPicClipping;
    engine::RefPtr<engine::Sprite> m_pSpriteCurrEquipIcon;
    engine::RefPtr<engine::Label> m_pLabelCurrEquipName, m_pLabelCurrEquipLv, m_pLabelCurrEquipProp,
        m_pLabelCurrEquipDesc;
    engine::RefPtr<engine::Node> m_pNodeCurrEquipProp;
    engine::RefPtr<engine::Label> m_pLabelCurrEvolutionProp;
    engine::RefPtr<engine::Node> m_pNodeTrooper;
    engine::RefPtr<engine::Label> m_pLabelTrooperName, m_pLabelTrooperAtk, m_pLabelTrooperDef,
        m_pLabelTrooperSpd, m_pLabelTrooperDesc, m_pLabelTrooperSkill;
    engine::RefPtr<engine::MenuItemImage> m_pButtonMerge, m_pButtonProduce, m_pButtonEquipments, m_pButtonInfo,
        m_pButtonTrooper;
    engine::RefPtr<engine::Sprite> m_pSpriteTrooperPanel;
    engine::RefPtr<engine::MenuItemImage> m_pButtonKillRight, m_pButtonKillLeft;
    engine::RefPtr<engine::ControlButton> m_pButtonNext, m_pButtonPrevious;
    engine::RefPtr<engine::Label> m_pLabelMerge, m_pLabelProduce;
    engine::RefPtr<YKHList> m_pHListEquip;
    engine::RefPtr<engine::Sprite> m_pLock;
};
using MSamuriInfoLoader = engine::LoaderFor<MSamuriInfo>;
