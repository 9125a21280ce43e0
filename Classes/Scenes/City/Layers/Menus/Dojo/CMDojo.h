/*
 * Ties the dojo to the common building menu through its kind and a few overrides, each of which
 * builds on CMBuilding's own step.
 */
#pragma once

#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

namespace engine {
class MenuItem;
}

/// The dojo, where samurai train for experience in its slots.
class CMDojo : public CMBuilding {
public:
    static constexpr MenuSpec kMenu{"menu_building_dojo.ccbi", kPlaceBuildingMenu};
    static constexpr BuildingKind kKind{8, "dojo", false};

    static CMDojo* create() { return engine::make<CMDojo>(); }
    CMDojo() : CMBuilding(kKind) {}

    // Only the upgrade block ticks here; the trainings are counted down by MStationDojo's own
    // schedule.
    void onCountdown(float) override { tickUpgradeBlock(); }
    void onEnter() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonStation();

    engine::RefPtr<engine::MenuItem> m_pMenuItemStationSamuri;
    engine::RefPtr<engine::MenuItem> m_pMenuItemStation;
};
