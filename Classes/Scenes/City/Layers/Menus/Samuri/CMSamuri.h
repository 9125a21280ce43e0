#pragma once

#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

/// The samurai base: how many samurai the player keeps against its room, the roster and the stable.
class CMSamuri : public CMBuilding {
public:
    static constexpr MenuSpec kMenu{"menu_building_samuri.ccbi", kPlaceBuildingMenu};
    static constexpr BuildingKind kKind{2, "samuraibase", false};

    static CMSamuri* create() { return engine::make<CMSamuri>(); }
    CMSamuri() : CMBuilding(kKind) {}

    void onCountdown(float) override { tickUpgradeBlock(); }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    engine::RefPtr<engine::Label> m_pLabelQuaitity;
};
