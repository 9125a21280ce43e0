#pragma once

#include "Engine/Scene/Layer.h"

#include <string>

/// The base of the scene HUDs: short notices stacked in the middle of the screen, and a refresh.
class NUIHud : public engine::Layer {
public:
    /// The newest notice shows in the middle; earlier ones move up a line. All fade 4 s after showing.
    virtual void showSplashText(const std::string& text);
    /// Redraws counters and badges from the player state.
    virtual void revalidate() {}
};
