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

/// Every samurai of the lord's, listed and sorted as in the roster, to pick one for a purpose that the
/// opener sets as the user object: none for a vassal position, "expcard" for experience cards,
/// "promotioncard" for a promotion card.
class MVassalList : public SortedListMenu {
public:
    static constexpr MenuSpec kMenu{"menu_vassal_list.ccbi", kPlaceMenu};
    static constexpr const char* kRowFile = "menu_vassal_list_item.ccbi";
    static constexpr const char* kExpCardMode = "expcard";
    static constexpr const char* kPromotionCardMode = "promotioncard";
    /// The row's vassal mark, where the roster shows its lock.
    static constexpr int kTagVassalMark = 27;

    static MVassalList* create() { return engine::make<MVassalList>(); }
    MVassalList() : SortedListMenu("samurilist") {}
    ~MVassalList() override;

    /// The vassal position that the chosen samurai is to take.
    void setVassal(int index) { _vassalIndex = index; }
    int vassalIndex() const { return _vassalIndex; }
    /// The user object's text; empty in the vassal mode.
    std::string mode() const;

    static bool compareLevel(const std::string& a, const std::string& b);
    static bool compareRare(const std::string& a, const std::string& b);
    void onListNodeCreate(YKListNode* row) override;
    YKVList* list() const override { return m_pVassalList.get(); }

    void onButtonCloseForm();
    void onButtonSamuriInfo();
    void onButtonSetVassal();
    void onButtonSamuriExCard();

    void onEnter() override;

private:
    void bind(engine::Binder& file) override;
    std::vector<std::string> ids() const override;
    SortKeys sortKeys() const override;
    const char* rowFile() const override { return kRowFile; }

    /// Positions are 0 to 4; a value outside them reopens the vassal menu without seating anyone.
    int _vassalIndex = 5;

    engine::RefPtr<YKVList> m_pVassalList;
    engine::RefPtr<engine::MenuItemImage> m_pButtonSetVassal, m_pButtonSamuriExCard;
    engine::RefPtr<engine::Node> m_pNodeBottom;
    engine::RefPtr<engine::Label> m_pLabelSetVassal, m_pLabelSamuriExCard;
};
using MVassalListLoader = engine::LoaderFor<MVassalList>;
