#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/SortedListMenu.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class MenuItemImage;
} // namespace engine
class YKListNode;
class YKVList;
struct Reply;

/// The roster: every samurai the lord owns, one row each, sorted by level, rarity or id. A selected
/// samurai can be locked, made leader, looked at, fed in a merge or raised in an advancement.
class MSamuriList : public SortedListMenu {
public:
    static constexpr MenuSpec kMenu{"menu_samuri_list.ccbi", kPlaceMenu};
    static constexpr const char* kRowFile = "menu_samuri_list_item.ccbi";

    /// The children of a row's file, by tag.
    enum RowTag {
        kTagName = 1,
        kTagLevel = 2,
        kTagHp = 4,
        kTagLeadership = 5,
        kTagPower = 6,
        kTagIntelligence = 7,
        kTagTroop = 8,
        kTagSelectMenu = 10,
        kTagHighlight = 11,
        kTagHead = 16,
        kTagHighlightEdge = 18,
        kTagExpPicture = 19,
        kTagHpPicture = 20,
        kTagExpHolder = 21,
        kTagHpHolder = 22,
        kTagInCorps = 23,
        kTagLeader = 24,
        kTagDuty = 25,
        kTagRarity = 26,
        kTagLocked = 27,
        kTagLockMenu = 28,
        kTagVassal = 29,
    };
    /// The item inside each of the row's two menus.
    static constexpr int kTagRowItem = 1;

    static MSamuriList* create() { return engine::make<MSamuriList>(); }
    MSamuriList() : SortedListMenu("samurilist") {}

    static bool compareLevel(const std::string& a, const std::string& b);
    static bool compareRare(const std::string& a, const std::string& b);
    void onListNodeCreate(YKListNode* row) override;
    YKVList* list() const override { return m_pSamuriList.get(); }

    void onButtonCloseForm();
    void onButtonSamuriInfo();
    void onButtonSetLeader();
    void onButtonMerge();
    void onButtonSacrifice();
    void onButtonAdvanced();
    void onButtonOrderRare() override;
    void onSamuriSelected(engine::Node* sender) override;
    void onSamuriLock(engine::Node* sender);

    void onEnter() override;

    bool _tutorialEquip = false;
    bool _tutorialMerge = false;
    bool _tutorialTroop = false;

private:
    void bind(engine::Binder& file) override;
    std::vector<std::string> ids() const override;
    SortKeys sortKeys() const override;
    const char* rowFile() const override { return kRowFile; }
    void onSamuriLocked(const Reply& reply);
    void onSetCommander(const Reply& reply);
    void addTutorialShadow();
    /// The roster's parent, where the menus that replace it go.
    engine::Node* opener() const { return parent(); }

    engine::RefPtr<YKVList> m_pSamuriList;
    engine::RefPtr<engine::MenuItemImage> m_pButtonSetLeader;
    engine::RefPtr<engine::Node> m_pNodeBottom, m_pNodeTutorial0, m_pNodeTutorial1;
    engine::RefPtr<engine::Label> m_pLabelLock, m_pLabelSacrifice, m_pLabelAdvanced;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemSacrifice, m_pMenuItemAdvanced;
};
using MSamuriListLoader = engine::LoaderFor<MSamuriList>;

/// Moves a tutorial pointer to and fro along x for as long as it shows: `dx` in 0.5 s, back in 0.25 s.
void bobSideways(engine::Node& pointer, float dx);
