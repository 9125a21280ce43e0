#include "UIExt/PaneDrag.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Services/Clock.h"

#include <algorithm>
#include <cmath>

using namespace engine;

void PaneDrag::begin(Vec2 touch, Vec2 pane)
{
    _touching = true;
    _startTouch = touch;
    _startPane = pane;
    _startTime = Clock::shared().preciseNow();
}

float PaneDrag::follow(Vec2 touch, float least, float most) const
{
    const float start = along(_startPane);
    float moved = along(touch) - along(_startTouch);
    const auto stretch = [&](float bound) {
        const float inside = std::trunc(bound - start);
        moved = inside + (moved - inside) * kRubberBand;
    };
    if (start + moved < least)
        stretch(least);
    else if (start + moved > most)
        stretch(most);
    return start + moved;
}

float PaneDrag::flickTarget(Vec2 touch, float pane) const
{
    const std::chrono::duration<double> elapsed = Clock::shared().preciseNow() - _startTime;
    if (elapsed.count() <= 0)
        return pane;
    return pane + float((along(touch) - along(_startTouch)) / elapsed.count() * kFlickSeconds);
}

std::optional<std::size_t> nearestCandidate(std::span<const float> candidates, float target)
{
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (!nearest || std::abs(candidates[i] - target) < std::abs(candidates[*nearest] - target))
            nearest = i;
    return nearest;
}

int pageAt(float x, float width)
{
    if (x > 0)
        return -1;
    return width > 0 ? int(-x / width) : 0;
}

float clampInto(float value, float least, float most)
{
    return std::min(std::max(value, least), most);
}

PaneDrag::Reached reachedEnd(float target, float wanted, float startBound, float endBound, bool endIsHigher)
{
    using enum PaneDrag::Reached;
    if (startBound != endBound)
        return target == startBound ? Start : target == endBound ? End : Neither;
    if (wanted == startBound)
        return Neither;
    return (wanted > endBound) == endIsHigher ? End : Start;
}

TimedAction* settleMove(Vec2 to)
{
    return Ease::create(MoveTo::create(PaneDrag::kSettleSeconds, to), Easing::Out, PaneDrag::kSettleEaseRate);
}
