#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Overlays/Components/SortedList.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
} // namespace engine
class YKListNode;
class YKVList;

/// The lord's horses, one row each, sorted by level, rarity or id; the selected one is looked at or
/// fed in the horse forge, and horses are evolved from here.
class MHorseList : public NUIForm, public engine::Bindable {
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
    MHorseList() = default;
    ~MHorseList() override;

    engine::Node* getSelectedItem() const;
    void sort(std::vector<std::string>& ids) const;
    static bool compareLevel(const std::string& a, const std::string& b);
    static bool compareRare(const std::string& a, const std::string& b);
    void revalidate();
    void onListNodeCreate(YKListNode* row);
    YKVList* list() const { return m_pSamuriList.get(); }

    void onButtonCloseForm();
    void onButtonSamuriInfo();
    void onButtonMerge();
    void onButtonAdvanced();
    void onButtonAscending();
    void onButtonDescending();
    void onButtonOrderLevel();
    void onButtonOrderRare();
    void onButtonOrderDefault();
    void onSamuriSelected(engine::Node* sender);

    void onEnter() override;

    /// The player's horses, in id order.
    static std::vector<std::string> horseIds();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void setOrder(SortOrder order);
    void setAscending(bool ascending);
    std::string selectedId() const;

    SortSettings _sort{"horselist"};

    engine::RefPtr<YKVList> m_pSamuriList;
    engine::RefPtr<engine::Sprite> m_pSpriteAscending, m_pSpriteDescending;
    engine::RefPtr<engine::Sprite> m_pSpriteOrderLevel, m_pSpriteOrderRare, m_pSpriteOrderDefault;
    engine::RefPtr<engine::Node> m_pNodeBottom;
    engine::RefPtr<engine::Label> m_pLabelAdvanced;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemAdvanced;
};
