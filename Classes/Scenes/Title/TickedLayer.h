#pragma once

#include "Engine/Scene/Layer.h"

#include <cstdint>

/// The ground of the first scenes, which count their frames and take every touch.
///
/// They count ticks rather than run timed actions, so that a tap can cut a step short and the next step
/// starts from where the counter stands.
class TickedLayer : public engine::Layer {
public:
    /// Ticks in a fade, and in the hold before the splash fades.
    static constexpr int kFadeTicks = 45;

    /// Rises from 0 to 255 over `kFadeTicks`, quickly at first.
    static std::uint8_t fadedIn(int counter);
    static std::uint8_t fadedOut(int counter);

    /// The first scenes change to the next through a short dip to black.
    static void replaceWith(engine::Scene* next);

protected:
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    virtual void tick() = 0;
};
