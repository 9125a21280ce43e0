#pragma once

#include "Scenes/Arena/ArenaRules.h"
#include "Scenes/Arena/Layers/Menus/League/ArenaPage.h"

/// The friend match: each friend once a day, for kizuna.
class CMArenaMatch : public ArenaPage {
public:
    static constexpr MenuSpec kMenu{"arena_match.ccbi", Place{arena::kTagArenaMatch, arena::kTagArenaMatch}};

    static CMArenaMatch* create() { return engine::make<CMArenaMatch>(); }

    void onButtonStartBattle();
    void onEnter() override;

    /// The friends a match offers: those not fought today, in the order that the server sent them.
    static JsonBox::Value offeredFriends(const JsonBox::Value& friends);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onRefreshed(const Reply& reply);
    void showFriends();
    void onRowSelected(int index) override;
    void fillCard(MFriendInfo& card, const JsonBox::Value& rival) override;
    bool cardOverArena() const override { return true; }
    int battleType() const override { return arena::kBattleTypeMatch; }
    JsonBox::Value rewardOf(const Reply& reply) const override;
    void keepOutcome(const Reply& reply, bool won) override;
    void fillRow(engine::Node& row, const JsonBox::Value& rival) override;

    bool _laidOut = false;
    /// The last answer listed at least one friend, so an empty list means all were fought today.
    bool _seenFriends = false;
    /// The last answer was a refusal, whose notice an empty list keeps.
    bool _refused = false;

    engine::RefPtr<engine::Label> m_pLabelCost;
    engine::RefPtr<engine::Label> m_pLabelCostValue;
    engine::RefPtr<YKVList> m_pOpponentList;
    engine::RefPtr<engine::Node> m_pBgOpponentList;
};
