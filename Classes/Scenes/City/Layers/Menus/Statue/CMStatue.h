#pragma once

#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

/// The statue, which cannot be raised: the way into the country war and the card of the arena's
/// celebrity.
class CMStatue : public CMBuilding {
public:
    static constexpr MenuSpec kMenu{"menu_building_statue.ccbi", kPlaceBuildingMenu};
    /// The arena scene in its country-war view.
    static constexpr int kArenaScene = 4;
    static constexpr int kCountryWarView = 4;

    static CMStatue* create() { return engine::make<CMStatue>(); }

    void onCountdown(float) override {}

    void onButtonArena();
    void onButtonOpenStatue();

private:
    void bind(engine::Binder& file) override;
};
