#pragma once

#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

namespace engine {
class MenuItem;
}

/// The headquarters: its level caps the coin and the troops, and it leads to the leader's choice, the
/// formation and, from level 20, the family marks. Its upgrade brings new buildings into the town.
class CMHQ : public CMBuilding {
public:
    static constexpr MenuSpec kMenu{"menu_building_hq.ccbi", kPlaceBuildingMenu};
    static constexpr BuildingKind kKind{3, "hq", false};
    /// The level from which the family marks open.
    static constexpr int kFamilyMarkLevel = 20;

    static CMHQ* create() { return engine::make<CMHQ>(); }
    CMHQ() : CMBuilding(kKind) {}

    void onCountdown(float) override { tickUpgradeBlock(); }
    /// Tells the analytics service of the account at its new headquarters level.
    static void reportAccount(int level);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onUpgraded(const Reply& reply) override;

    void onButtonOpenLeaderSamuri();
    void onButtonOpenFormation();
    void onButtonFamilyMark();
    /// Hands the town's HUD another menu in place of this one.
    void openInstead(const char* file);
    void showLevelMessage(int level);

    engine::RefPtr<engine::Label> m_pLabelCoin;
    engine::RefPtr<engine::Label> m_pLabelPopulation;
    engine::RefPtr<engine::Label> m_pLabelMaxCoin;
    engine::RefPtr<engine::Label> m_pLabelMaxPopulation;
    engine::RefPtr<engine::MenuItem> m_pMenuItemSetLeader;
    engine::RefPtr<engine::MenuItem> m_pMenuItemFormation;
    engine::RefPtr<engine::MenuItem> m_pMenuFamilyMark;
};
