#pragma once

#include "Scenes/City/Layers/Menus/Building/ResearchBuilding.h"

/// The temple's menu: its level, its research cooldown and the way to its techniques.
class CMTemple : public ResearchBuilding {
public:
    static constexpr MenuSpec kMenu{"menu_building_temple.ccbi", kPlaceBuildingMenu};
    static constexpr BuildingKind kKind{0, "templechurch", true};

    static CMTemple* create() { return engine::make<CMTemple>(); }
    CMTemple() : ResearchBuilding(kKind, kTechTemple) {}
};
