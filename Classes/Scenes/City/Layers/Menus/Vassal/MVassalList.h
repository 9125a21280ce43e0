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

/// Every samurai of the lord's, listed and sorted as in the roster, to pick one for a purpose that the
/// opener sets as the user object: none for a vassal position, "expcard" for experience cards,
/// "promotioncard" for a promotion card.
class MVassalList : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_vassal_list.ccbi", kPlaceMenu};
    static constexpr const char* kRowFile = "menu_vassal_list_item.ccbi";
    static constexpr const char* kExpCardMode = "expcard";
    static constexpr const char* kPromotionCardMode = "promotioncard";
    /// The row's vassal mark, where the roster shows its lock.
    static constexpr int kTagVassalMark = 27;

    static MVassalList* create() { return engine::make<MVassalList>(); }
    ~MVassalList() override;

    /// The vassal position that the chosen samurai is to take.
    void setVassal(int index) { _vassalIndex = index; }
    int vassalIndex() const { return _vassalIndex; }
    /// The user object's text; empty in the vassal mode.
    std::string mode() const;

    engine::Node* getSelectedItem() const;
    void sort(std::vector<std::string>& ids) const;
    static bool compareLevel(const std::string& a, const std::string& b);
    static bool compareRare(const std::string& a, const std::string& b);
    void revalidate();
    void onListNodeCreate(YKListNode* row);
    void onSamuriSelected(engine::Node* sender);
    YKVList* list() const { return m_pVassalList.get(); }

    void onButtonCloseForm();
    void onButtonSamuriInfo();
    void onButtonSetVassal();
    void onButtonSamuriExCard();
    void onButtonAscending();
    void onButtonDescending();
    void onButtonOrderLevel();
    void onButtonOrderRare();
    void onButtonOrderDefault();

    void onEnter() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void setOrder(SortOrder order);
    void setAscending(bool ascending);
    std::string selectedId() const;

    /// Positions are 0 to 4; a value outside them reopens the vassal menu without seating anyone.
    int _vassalIndex = 5;
    SortSettings _sort{"samurilist"};

    engine::RefPtr<YKVList> m_pVassalList;
    engine::RefPtr<engine::Sprite> m_pSpriteAscending, m_pSpriteDescending;
    engine::RefPtr<engine::Sprite> m_pSpriteOrderLevel, m_pSpriteOrderRare, m_pSpriteOrderDefault;
    engine::RefPtr<engine::MenuItemImage> m_pButtonSetVassal, m_pButtonSamuriExCard;
    engine::RefPtr<engine::Node> m_pNodeBottom;
    engine::RefPtr<engine::Label> m_pLabelSetVassal, m_pLabelSamuriExCard;
};
using MVassalListLoader = engine::LoaderFor<MVassalList>;
