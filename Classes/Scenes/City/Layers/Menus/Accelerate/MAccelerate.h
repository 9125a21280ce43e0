#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Accelerate/SpeedUpTickets.h"

#include <array>
#include <string>

class NUIHud;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// Shortens a running building upgrade with a speed-up ticket, or buys a ticket when the player has none.
class MAccelerate : public engine::Node, public engine::Bindable {
public:
    /// A building menu puts the popup on the HUD, over itself.
    static constexpr MenuSpec kMenu{"menu_accelerate.ccbi", kPlaceSheet};

    static MAccelerate* create() { return engine::make<MAccelerate>(); }

    /// The building menu's key, such as "hq" or "templechurch".
    void setBuilding(const std::string& key);

    void revalidate();
    void setSelected(int slot, bool owned);
    void onCountDown(float dt);
    void onButtonUse();

    int selectedSlot() const { return _selected; }

private:
    /// A refused use stands where the loading overlay stood; a refused purchase, over the popup.
    static constexpr Place kPlaceUseAlert = kPlaceLoading;
    static constexpr Place kPlacePurchaseAlert = kPlaceOnMenu;

    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonClose();
    void onButtonSelect(int slot);
    void useTicket(const std::string& stack);
    void buyTicket(int price);
    void onItemUseCompleted(const Reply& reply);
    void onPurchaseTicket(const Reply& reply);
    /// The remaining time of the upgrade, by the server's clock; 0 once it is over.
    long remainingSeconds() const;
    void closeIfUpgradeOver();
    NUIHud* hud() const;

    std::array<engine::RefPtr<engine::Sprite>, speedup::kSlots> m_pSelectedIcon;
    std::array<engine::RefPtr<engine::Label>, speedup::kSlots> m_pLabelNum;
    std::array<engine::RefPtr<engine::Sprite>, speedup::kSlots> m_pSpriteCoin;
    std::array<engine::RefPtr<engine::Label>, speedup::kSlots> m_pLabelCoin;
    engine::RefPtr<engine::Label> m_pLabelCDCurr;
    engine::RefPtr<engine::Label> m_pLabelCDAfterUsingItem;
    engine::RefPtr<engine::Label> m_pLabelBigButton;

    std::string _building;
    int _selected = 0;
    bool _busy = false;
};
