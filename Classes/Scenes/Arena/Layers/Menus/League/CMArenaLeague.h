#pragma once

#include "Scenes/Arena/ArenaRules.h"
#include "Scenes/Arena/Layers/Menus/League/ArenaPage.h"

namespace engine {
class ControlButton;
}

/// The league: the day's rivals that the server chose, a new set for gold, and fights for arena score.
class CMArenaLeague : public ArenaPage {
public:
    static constexpr MenuSpec kMenu{"arena_league.ccbi", Place{arena::kTagArenaLeague, arena::kTagArenaLeague}};

    static CMArenaLeague* create() { return engine::make<CMArenaLeague>(); }

    void onButtonRefresh();
    void onButtonStartBattle();

    void onEnter() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    /// Takes the rivals from the player state again and rebuilds the list row by row.
    void showRivals();
    void onRefreshed(const Reply& reply);
    int battleType() const override { return arena::kBattleTypeLeague; }
    JsonBox::Value rewardOf(const Reply& reply) const override;
    void keepOutcome(const Reply& reply, bool won) override;
    void fillCard(MFriendInfo& card, const JsonBox::Value& rival) override;

    bool _laidOut = false;

    engine::RefPtr<engine::Label> m_pLabelCost;
    engine::RefPtr<engine::Label> m_pLabelCostValue;
    engine::RefPtr<engine::Label> m_pLabelRefresh;
    engine::RefPtr<engine::Label> m_pLabelRefreshGoldCost;
    engine::RefPtr<YKVList> m_pOpponentList;
    engine::RefPtr<engine::Node> m_pBgOpponentList;
    engine::RefPtr<engine::ControlButton> m_pButtonRefresh;
};
