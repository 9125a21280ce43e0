#pragma once

#include "Scenes/City/Layers/Menus/Building/ResearchBuilding.h"

/// The lab's menu: its level, its research cooldown and the way to its formation techniques.
class CMLab : public ResearchBuilding {
public:
    static constexpr MenuSpec kMenu{"menu_building_lab.ccbi", kPlaceBuildingMenu};
    static constexpr BuildingKind kKind{7, "lab", true};

    static CMLab* create() { return engine::make<CMLab>(); }
    CMLab() : ResearchBuilding(kKind, kTechLab) {}

private:
    void bind(engine::Binder& file) override;
    bool clicksForSpeedUp() const override { return false; }
    void placeUpgradeAlert(engine::Node* alert) override;
};
