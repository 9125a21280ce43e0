#pragma once

#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

namespace engine {
class MenuItem;
}

/// What the three research buildings share: the research cooldown and the way to their techniques.
class ResearchBuilding : public CMBuilding {
public:
    /// The technique list's kinds of building.
    enum TechType { kTechLab = 1, kTechTemple = 2, kTechChurch = 3 };

    ResearchBuilding(BuildingKind kind, TechType type) : CMBuilding(kind), _type(type) {}

    void onCountdown(float) override;

protected:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void showResearchCooldown();
    void onButtonTech();

private:
    TechType _type;
    engine::RefPtr<engine::Label> m_pLabelTechCooldownTitle;
    engine::RefPtr<engine::Label> m_pLabelTechCooldown;
    engine::RefPtr<engine::MenuItem> m_pMenuItemTech;
    engine::RefPtr<engine::MenuItem> m_pMenuItemInfo;
};
