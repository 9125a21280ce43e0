#pragma once

#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

namespace engine {
class MenuItem;
class Slider;
} // namespace engine

/// The barrack raises troops: a free levy once a period, troops bought for coin on a slider, and the
/// garrison whose samurai makes both better.
class CMBarrack : public CMBuilding {
public:
    static constexpr MenuSpec kMenu{"menu_building_barrack.ccbi", kPlaceBuildingMenu};
    static constexpr BuildingKind kKind{4, "barrack", true};
    static constexpr int kTagSlider = 102;
    static constexpr int kSliderPriority = -129;

    static CMBarrack* create() { return engine::make<CMBarrack>(); }
    CMBarrack() : CMBuilding(kKind) {}

    void onCountdown(float) override;
    void revalidate();
    void onUpdateTroopersQuantityAndCost(engine::Node* slider);

    // Takes no touch of its own: only its buttons and slider do.
    void onEnter() override { engine::Layer::onEnter(); }
    void onExit() override { engine::Layer::onExit(); }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonFreeArmy();
    void onButtonToggleBuyArmyInterface();
    void onButtonBuyArmy();
    void onButtonStation();
    void onBarrackCollect(const Reply& reply);
    bool populationFull() const;
    double unitPrice() const;
    void showCollectionCountdown();

    engine::RefPtr<engine::Label> m_pLabelPopulation;
    engine::RefPtr<engine::Label> m_pLabelCooldownTitle;
    engine::RefPtr<engine::Label> m_pLabelCooldown;
    engine::RefPtr<engine::Label> m_pLabelFreeArmyQuantity;
    engine::RefPtr<engine::Label> m_pLabelBuyTroopersQuantity;
    engine::RefPtr<engine::Label> m_pLabelBuyTroopersCost;
    engine::RefPtr<engine::Node> m_pSladerAvater;
    engine::RefPtr<engine::MenuItem> m_pMenuItemFreeArmy;
    engine::RefPtr<engine::MenuItem> m_pMenuItemBuyArmy;
    engine::RefPtr<engine::MenuItem> m_pMenuItemStation;
    engine::RefPtr<engine::MenuItem> m_pMenuItemStationSamuri;
    engine::RefPtr<engine::Node> m_pNodeBuyArmy;
    engine::RefPtr<engine::Slider> _slider;
};
