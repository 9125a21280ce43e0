/*
 * Declares a building menu with a fixed kind, redrawn in full by revalidate() and tick by tick by
 * onCountdown().
 */
#pragma once

#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

namespace engine {
class MenuItem;
}

/// The blacksmith: the forge's cooldown, and the ways to the forge, the evolution and the family marks.
class CMBlacksmith : public CMBuilding {
public:
    static constexpr MenuSpec kMenu{"menu_building_blacksmith.ccbi", kPlaceBuildingMenu};
    static constexpr BuildingKind kKind{9, "blacksmith", true};
    // Lowest headquarters level that enables the family mark button; the level itself qualifies.
    static constexpr int kFamilyMarkLevel = 20;

    static CMBlacksmith* create() { return engine::make<CMBlacksmith>(); }
    CMBlacksmith() : CMBuilding(kKind) {}

    void onCountdown(float) override;
    void revalidate();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    // Shared by revalidate() and onCountdown(), so the forge timer looks the same after a redraw
    // and after a tick.
    void showForgeCooldown();
    void onButtonProduce();
    void onButtonEvolution();
    void onButtonFamilyMark();

    engine::RefPtr<engine::Label> m_pLabelCooldown;
    engine::RefPtr<engine::Label> m_pLabelProduceCooldown;
    engine::RefPtr<engine::Label> m_pLabelProduceCooldownTitle;
    engine::RefPtr<engine::MenuItem> m_pMenuItemProduce;
    engine::RefPtr<engine::MenuItem> m_pMenuItemFamilyMark;
};
