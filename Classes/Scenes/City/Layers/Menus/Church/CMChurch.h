#pragma once

#include "Scenes/City/Layers/Menus/Building/ResearchBuilding.h"

/// The church's menu: its level, its research cooldown and the way to its techniques.
class CMChurch : public ResearchBuilding {
public:
    static constexpr MenuSpec kMenu{"menu_building_church.ccbi", kPlaceBuildingMenu};
    static constexpr BuildingKind kKind{1, "templechurch", true};

    static CMChurch* create() { return engine::make<CMChurch>(); }
    CMChurch() : ResearchBuilding(kKind, kTechChurch) {}
};
