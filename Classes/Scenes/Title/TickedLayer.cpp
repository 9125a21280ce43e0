#include "Scenes/Title/TickedLayer.h"

#include "Engine/Scene/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kSceneFadeSeconds = 0.01f;
constexpr const char* kTickTimer = "tick";
/// Asked after the menus, so that the story's skip button still hears its taps.
constexpr int kTouchPriority = 0;

double easedShare(int counter)
{
    return std::sin(double(counter) / TickedLayer::kFadeTicks * std::numbers::pi / 2);
}

std::uint8_t toOpacity(double share)
{
    return std::uint8_t(std::clamp(share * 255, 0.0, 255.0));
}

} // namespace

std::uint8_t TickedLayer::fadedIn(int counter)
{
    return toOpacity(easedShare(counter));
}

std::uint8_t TickedLayer::fadedOut(int counter)
{
    return toOpacity(1 - easedShare(counter));
}

void TickedLayer::replaceWith(engine::Scene* next)
{
    if (next)
        engine::Director::shared().replaceScene(next, kSceneFadeSeconds);
}

void TickedLayer::onEnter()
{
    Layer::onEnter();
    setTouchPriority(kTouchPriority);
    setTouchMode(engine::TouchMode::Swallowing);
}

void TickedLayer::onEnterTransitionFinished()
{
    Layer::onEnterTransitionFinished();
    // The game draws 60 frames a second, and a tick is one frame.
    schedule(kTickTimer, 0, [this](float) { tick(); });
}

void TickedLayer::onExit()
{
    unschedule(kTickTimer);
    setTouchMode(engine::TouchMode::None);
    Layer::onExit();
}
