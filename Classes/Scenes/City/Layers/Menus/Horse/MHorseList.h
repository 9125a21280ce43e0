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

/// The lord's horses, one row each, sorted by level, rarity or id; the selected one is looked at or
/// fed in the horse forge, and horses are evolved from here.
class MHorseList : public SortedListMenu {
public:
    static constexpr MenuSpec kMenu{"menu_horse_list.ccbi", kPlaceMenu};
    static constexpr const char* kRowFile = "menu_horse_list_item.ccbi";

    /// The children of a row's file, by tag.
    enum RowTag {
        kTagName = 1,
        kTagLevel = 2,
        kTagTroops = 3,
        kTagSpeed = 4,
        kTagSelectMenu = 10,
        kTagHighlight = 11,
        kTagRarity = 16,
        kTagInUse = 25,
    };
    static constexpr int kTagRowItem = 1;

    static MHorseList* create() { return engine::make<MHorseList>(); }
    MHorseList() : SortedListMenu("horselist") {}

    static bool compareLevel(const std::string& a, const std::string& b);
    static bool compareRare(const std::string& a, const std::string& b);
    void onListNodeCreate(YKListNode* row) override;
    YKVList* list() const override { return m_pSamuriList.get(); }

    void onButtonCloseForm();
    void onButtonSamuriInfo();
    void onButtonMerge();
    void onButtonAdvanced();

    void onEnter() override;

    /// The player's horses, in id order.
    static std::vector<std::string> horseIds();

private:
    void bind(engine::Binder& file) override;
    std::vector<std::string> ids() const override { return horseIds(); }
    SortKeys sortKeys() const override;
    const char* rowFile() const override { return kRowFile; }

    engine::RefPtr<YKVList> m_pSamuriList;
    engine::RefPtr<engine::Node> m_pNodeBottom;
    engine::RefPtr<engine::Label> m_pLabelAdvanced;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemAdvanced;
};
