#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

#include <string>
#include <vector>

namespace engine {
class MenuItem;
}
struct Reply;
class YKHList;
class YKVList;

/// The choice of leaderboards: one big button for each that leaderboard.json defines.
class CMLeaderboard : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_leaderboard.ccbi", kPlaceOnMenu};
    static constexpr const char* kItemFile = "menu_leaderboard_item.ccbi";
    static constexpr const char* kSheet = "ui/leaderboard.plist";
    /// The room of the strip, and of each leaderboard's button, in design points.
    static constexpr float kStripWidth = 558;
    static constexpr float kItemWidth = 172;
    static constexpr float kItemHeight = 242;

    static CMLeaderboard* create() { return engine::make<CMLeaderboard>(); }

    /// The width of each of the two spacers that centre `count` buttons in the strip.
    static float spacerWidth(int count);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonCloseView();
    void onButtonOpen(engine::Node* sender);

    engine::RefPtr<engine::Node> m_pNodeMenu;
    engine::RefPtr<YKHList> m_pList;
};
using CMLeaderboardLoader = engine::LoaderFor<CMLeaderboard>;

/// One leaderboard: a tab for each of its rankings, and the players of the chosen one.
class CMLeaderboardSub : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_leaderboard_sub.ccbi", kPlaceOnMenu};
    static constexpr const char* kTabFile = "menu_leaderboard_sub_tab.ccbi";
    static constexpr const char* kRowFile = "menu_leaderboard_sub_item.ccbi";
    /// The loading overlay of the rankings.
    static constexpr Place kPlaceLoading{127, 127};

    // The parts of a row, by tag.
    static constexpr int kTagRowPortrait = 1;
    static constexpr int kTagRowPosition = 2;
    static constexpr int kTagRowName = 3;
    static constexpr int kTagRowCaption = 4;
    static constexpr int kTagRowTitleCaption = 5;
    static constexpr int kTagRowValue = 6;
    static constexpr int kTagRowTitle = 7;
    static constexpr int kTagRowDetail = 8;
    static constexpr float kNameWidth = 180;

    static CMLeaderboardSub* create() { return engine::make<CMLeaderboardSub>(); }

    void setLeaderboard(int index);
    void requestLeaderboard(int tab);
    int tabIndex() const { return _tabIndex; }
    const JsonBox::Value& rows() const { return _rows; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonCloseView();
    void onTabButton(engine::Node* sender);
    void onRequestLeaderboard(const Reply& reply);
    void revalidateLeaderboard();
    void onListNodeCreate(engine::Node* listNode);
    void onDetailButtonClicked(engine::Node* sender);
    std::string tabKey() const;

    int _boardIndex = 0;
    int _tabIndex = 0;
    JsonBox::Value _tabKeys;
    JsonBox::Value _rows = JsonBox::Value(JsonBox::Array{});
    std::vector<engine::WeakPtr<engine::MenuItem>> _tabButtons;

    engine::RefPtr<engine::Node> m_pNodeMenu;
    engine::RefPtr<YKHList> m_pTab;
    engine::RefPtr<YKVList> m_pList;
};
using CMLeaderboardSubLoader = engine::LoaderFor<CMLeaderboardSub>;
