#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

/// The five-day login bonus: the days of the series so far, today's, and each day's gift.
class CMDailyBonus : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_daily_bonus.ccbi", kPlaceMenu};
    static constexpr int kDays = 5;

    static CMDailyBonus* create() { return engine::make<CMDailyBonus>(); }

    void onDoNothing() {}
    void onButtonCloseForm();

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::Node> m_pNodeSelected, m_pNodeNum, m_pNodeToday, m_pNodeLabel;
    engine::RefPtr<engine::MenuItem> m_pMenuItemConfirm;
};
