/*
 * Extends the common building menu with coin collection and a stationed samurai. onButtonImpose
 * sends the request and onHouseCollect takes the reply, starting the coin's flight on success.
 */
#pragma once

#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

namespace engine {
class MenuItem;
}

/// The house pays its coin once a period; a samurai stationed there makes it pay more and sooner.
class CMHouse : public CMBuilding {
public:
    static constexpr MenuSpec kMenu{"menu_building_house.ccbi", kPlaceBuildingMenu};
    static constexpr BuildingKind kKind{10, "house", true};

    static CMHouse* create() { return engine::make<CMHouse>(); }
    CMHouse() : CMBuilding(kKind) {}

    void onEnter() override;
    void onCountdown(float) override;
    // Redraws the upgrade block, the yield and the timer from the player's current data; call it
    // after that data changes.
    void revalidate();
    // Ends the flight begun in flyCoin; it expects the flown coin, never null.
    void callBackCoinAnim(engine::Node* coin);

private:
    void bind(engine::Binder& file) override;
    const char* upgradeErrorId() const override { return "item_hint_073"; }
    void onButtonImpose();
    void onHouseCollect(const Reply& reply);
    void flyCoin();
    void showCollectionCountdown();

    engine::RefPtr<engine::Label> m_pLabelCooldownTitle;
    engine::RefPtr<engine::Label> m_pLabelCooldown;
    engine::RefPtr<engine::Label> m_pLabelGainCoin;
    engine::RefPtr<engine::MenuItem> m_pMenuItemStationSamuri;
    engine::RefPtr<engine::MenuItem> mBtnFormation;
};
