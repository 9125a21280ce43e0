/*
 * Holds the state of one arena menu layer that serves two rankings, the league's and the ladder's,
 * through the same nodes and the same three JSON values. Each ranking has its own public request
 * method, while a single handler takes the Reply, and _rankMode tells which ranking the page is
 * on.
 */
#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/StagedFill.h"
#include "Scenes/Arena/ArenaRules.h"
#include "Scenes/Arena/RewardSlots.h"

namespace engine {
class BitmapLabel;
class Label;
}
class YKVList;
struct Reply;

/// The arena's rankings, of the league or of the ladder: the ranked players with the player's own row,
/// and the rewards of each placing beside them.
class CMArenaRanking : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"arena_ranking.ccbi", Place{arena::kTagArenaRanking, arena::kTagArenaRanking}};
    static constexpr const char* kRowFile = "arena_list_item.ccbi";
    static constexpr const char* kTierFile = "arena_rr_item.ccbi";
    // Numbered from 1, so a mode of 0 matches neither ranking.
    enum Mode { kModeLeague = 1, kModeChallenge = 2 };

    static CMArenaRanking* create() { return engine::make<CMArenaRanking>(); }

    void requestRefreshLeagueRankingList();
    void requestRefreshChallengeRankingList();
    void onResultRefreshList(const Reply& reply);

    /// What a tier's placing says: one place, or the first and the last.
    static std::string placingText(int first, int last);

    int rankMode() const { return _rankMode; }
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    // Private here, yet a virtual call through Bindable still reaches it; other code cannot call
    // it on this type.
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void request(int mode, const char* name);
    void layOut();
    void refreshPlayerTag();
    void refreshItemList();
    void setItemTag(int index);
    void onBuffer();
    void setUserTag(int index);
    void fillStanding(engine::Node& row, const JsonBox::Value& entry, int position, bool own);

    int _rankMode = kModeLeague;
    // Starts as an empty array rather than null, so before the first reply it counts as a list of
    // zero entries.
    JsonBox::Value _rankList = JsonBox::Value(JsonBox::Array{});
    JsonBox::Value _playerRow = JsonBox::Value(JsonBox::Object{});
    JsonBox::Value _bonusTiers = JsonBox::Value(JsonBox::Array{});
    // Carries the method's name as plain text, which the compiler does not check against
    // onBuffer() when either one is renamed.
    StagedFill _fill{"onBuffer"};
    // Keeps its sprite by weak pointer, so the node tree alone decides how long an open board
    // lives.
    arena::DescriptionBoard _board;
    bool _laidOut = false;

    engine::RefPtr<engine::Node> m_pNodeBottom;
    engine::RefPtr<engine::Node> m_pNodeTop;
    engine::RefPtr<engine::Node> m_pNodeLeft;
    engine::RefPtr<engine::Node> m_pNodeRight;
    engine::RefPtr<engine::Node> m_pNodePlayer;
    engine::RefPtr<engine::Node> m_pNodeAlign1;
    engine::RefPtr<engine::Node> m_pNodeAlign2;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelTitleItemList;
    engine::RefPtr<engine::Label> m_pLabelTitleUserList;
    engine::RefPtr<engine::Label> m_pLabelItemListTips;
    engine::RefPtr<engine::Label> m_pLabelUserListTips;
    engine::RefPtr<YKVList> m_pItemList;
    engine::RefPtr<YKVList> m_pUserList;
    engine::RefPtr<engine::Node> m_pBgItemList;
    engine::RefPtr<engine::Node> m_pBgUserList;
    engine::RefPtr<engine::Node> m_pBgPlayerTag;
    engine::RefPtr<engine::Node> m_pArrow;
};
