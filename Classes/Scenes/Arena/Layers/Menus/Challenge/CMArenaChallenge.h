#pragma once

#include "Scenes/Arena/ArenaRules.h"
#include "Scenes/Arena/Layers/Menus/League/ArenaPage.h"

/// The challenge ladder: players ranked just above, challenged with energy for reputation, one
/// challenge per cool-down.
class CMArenaChallenge : public ArenaPage {
public:
    static constexpr MenuSpec kMenu{"arena_challenge.ccbi", Place{arena::kTagArenaChallenge, arena::kTagArenaChallenge}};
    /// The alert of a refused purchase.
    static constexpr Place kPlacePurchaseAlert{126, 126};
    /// The gold of one more challenge, as the question before the purchase names it.
    static constexpr int kCreditPrice = 10;

    static CMArenaChallenge* create() { return engine::make<CMArenaChallenge>(); }

    void onButtonPurchaseExtraEnergy();
    void onButtonStartBattle();
    void onEnter() override;
    void onExit() override;

    /// Whether a challenge may start: energy left and no cool-down running.
    static bool canStart(int energy, long secondsSinceCooldownEnd);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onRefreshed(const Reply& reply);
    void onPurchased(const Reply& reply);
    void showRivals();
    void checkEnergy();
    void countDown();
    void showStart(bool shown);
    void buildOwnRow();
    void fillRow(engine::Node& row, const JsonBox::Value& rival) override;
    void fillCard(MFriendInfo& card, const JsonBox::Value& rival) override;
    bool cardOverArena() const override { return true; }
    int battleType() const override { return arena::kBattleTypeChallenge; }
    JsonBox::Value rewardOf(const Reply& reply) const override;
    void showStanding(engine::Node& row, int reputation, int rank);

    bool _laidOut = false;
    float _fireScale = 1;

    engine::RefPtr<engine::Label> m_pLabelEnergyCounter;
    engine::RefPtr<engine::MenuItem> m_pButtonPurchaseEnergy;
    engine::RefPtr<engine::Label> m_pLabelCoolDownTime;
    engine::RefPtr<engine::Node> m_pBgRivalList;
    engine::RefPtr<YKVList> m_pRivalList;
    engine::RefPtr<engine::Node> m_pBgPlayerTag;
    engine::RefPtr<engine::Node> m_pNodePlayer;
    engine::RefPtr<engine::Sprite> m_pSpriteBg;
};
