#pragma once

#include "Engine/Actions/TimedAction.h"

/// Zooms a `LayerPanZoom` about the middle of the window, keeping it within its limits.
class ScaleToPanZoom : public engine::TimedAction {
public:
    static ScaleToPanZoom* create(float duration, float scale)
    {
        return engine::make<ScaleToPanZoom>(duration, scale);
    }
    ScaleToPanZoom(float duration, float scale) : TimedAction(duration), _to(scale) {}

    void start(engine::Node& target) override;
    void update(float progress) override;
    ScaleToPanZoom* copy() const override { return create(duration(), _to); }

private:
    float _from = 1;
    float _to;
};
