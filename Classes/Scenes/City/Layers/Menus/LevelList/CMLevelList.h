#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Json/Value.h"

#include <vector>

class YKListNode;
class YKVList;
namespace engine {
class Label;
class MenuItem;
} // namespace engine

/// The campaign's levels in two tabs, the normal ones and the event stages, with how far the player
/// has come in each and when the events are open. Entering one opens its map.
class CMLevelList : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_level_list.ccbi", kPlaceMenu};
    static CMLevelList* create() { return engine::make<CMLevelList>(); }
    /// Reads "menu_level_list.ccbi" with that owner, centred; the caller adds it.
    static CMLevelList* open(engine::Ref* owner);
    /// The loaders of the menu and its list.

    enum Tab { kTabNormal = 1, kTabEvent = 2 };

    void revalidateLevels();
    void onEnter() override;
    void onExit() override;

    void onButtonSelected(engine::Node* sender);

private:
    struct CountedRow {
        int index;
        YKListNode* row;
    };

    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void switchTab(Tab tab);
    const JsonBox::Value& table() const;
    void onListNodeCreate(YKListNode* row);
    void showEventState(engine::Node* scene, JsonBox::Value& row);
    void showDoubleBonus(engine::Node* scene, JsonBox::Value& row, const JsonBox::Value& event);
    /// Keeps when the row's window or bonus ends, for the countdown.
    void estimate(engine::Node* scene, long end);
    void onCountdown();
    engine::Node* highlightedRow() const;
    void enter(engine::Node* scene);

    void onButtonCloseForm();
    void onButtonGotoLevel();
    void onButtonSwitchToTypeNormal();
    void onButtonSwitchToTypeActivity();

    engine::RefPtr<engine::Node> m_pMenu;
    engine::RefPtr<YKVList> m_pLevelList;
    engine::RefPtr<engine::Label> m_pLabelLevelEnter, m_pLabelTypeNormal, m_pLabelTypeActivity;
    engine::RefPtr<engine::MenuItem> m_pButtonEnter, m_pButtonTypeNormal, m_pButtonTypeActivity;

    Tab _tab = kTabNormal;
    int _tabCount = 2;
    std::string _preselected;
    std::vector<CountedRow> _counted;
    /// Per row of the shown table: the end of its open window or bonus, for the countdown.
    std::vector<long> _estimated;
};
