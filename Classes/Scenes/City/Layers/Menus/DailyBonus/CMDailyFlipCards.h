#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

#include <array>

namespace engine {
class Label;
class MenuItem;
} // namespace engine
struct Reply;

/// The daily card game: nine face-down cards, each hiding a reward of the server's list for the day; the
/// lord turns as many as the day allows, and the rest are then shown half-transparent.
class CMDailyFlipCards : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_daily_flip_cards.ccbi", kPlaceMenu};
    static constexpr unsigned kCards = 9;

    static CMDailyFlipCards* create() { return engine::make<CMDailyFlipCards>(); }

    /// Turns card `index` face up; a card that was not chosen shows its reward dimmed.
    void flipCard(unsigned index, bool chosen);
    void showRemainPoint();
    /// Shows every card not turned, and the close button.
    void flippingEnd();
    engine::Node* getCard(unsigned index) const;

    void onDoNothing() {}
    void onButtonClose();
    void onButtonFlip(engine::Node* sender);

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onFlipped(const Reply& reply);
    /// The close button, shown once no turn is left or a turn has failed.
    void showClose();

    engine::RefPtr<engine::Label> m_pLabelInfo, m_pLabelClose;
    engine::RefPtr<engine::MenuItem> m_pMenuItemClose, m_pMenuItemPoint0, m_pMenuItemPoint1,
        m_pMenuItemPoint2;
    int _turnsLeft = 0;
    std::array<bool, kCards> _turned{};
    int _pending = -1;
};
