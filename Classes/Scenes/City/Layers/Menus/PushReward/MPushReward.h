#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

#include <string>

namespace engine {
class BitmapLabel;
class Label;
class MenuItem;
class Sprite;
} // namespace engine
struct Reply;

/// The timed push reward: it counts down to the day's window, lets the reward be taken while the window is
/// open, and then counts down to the next one. The reward centre shows it as a tab.
class MPushReward : public engine::Layer, public engine::Bindable {
public:
    static MPushReward* create() { return engine::make<MPushReward>(); }

    /// The once-a-second refresh, from the player state alone.
    void revalidate();
    void onButtonGet();
    void onButtonCloseView();
    void onGetCompleted(const Reply& reply);

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    engine::RefPtr<engine::Label> m_pLabelInfo, m_pLabelRemain, m_pLabelNext, m_pLabelTime, m_pLabelName;
    engine::RefPtr<engine::Sprite> m_pSpriteIcon;
    engine::RefPtr<engine::BitmapLabel> m_pLabelCount, m_pLabelGet, m_pLabelGot;
    engine::RefPtr<engine::MenuItem> m_pMenuItemGet;
    /// The reward of the window that is open; empty before the first one.
    std::string _claimId;
    /// The reward whose item shows.
    std::string _shownId;
};
