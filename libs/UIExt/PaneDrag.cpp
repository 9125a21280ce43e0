/*
 * Turns one finger's touches into the motion of a pane along one axis. PaneDrag remembers where
 * and when the finger came down and does the arithmetic; PaneScroll applies the results to the
 * pane and its background. The calls run begin, follow, release, settle: release only computes an
 * aim, and settle starts the move towards it.
 */
#include "UIExt/PaneDrag.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Node.h"
#include "Engine/Services/Clock.h"
#include "UIExt/ListParts.h"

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
    // Only the part beyond the bound is damped. With the pane starting at 0, a least of -100 and a
    // finger moved by -150, the pane goes to -100 - 50 * 0.3 = -115.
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
    // A finger that moved 50 in a quarter of a second has a speed of 200, which carries the pane
    // 40 further.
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
    // The cast drops the fraction: in a view 320 wide, an x of -650 is page 2.
    return width > 0 ? int(-x / width) : 0;
}

float clampInto(float value, float least, float most)
{
    // Should the bounds be crossed, `most` wins; std::clamp would be undefined there.
    return std::min(std::max(value, least), most);
}

PaneDrag::Reached reachedEnd(float target, float wanted, float startBound, float endBound, bool endIsHigher)
{
    using enum PaneDrag::Reached;
    // Exact comparison works because clampInto returns the bound itself.
    if (startBound != endBound)
        return target == startBound ? Start : target == endBound ? End : Neither;
    if (wanted == startBound)
        return Neither;
    // With both bounds at 0 and the end on the lower side, a wanted -40 gives End and a wanted 40
    // gives Start.
    return (wanted > endBound) == endIsHigher ? End : Start;
}

TimedAction* settleMove(Vec2 to)
{
    return Ease::create(MoveTo::create(PaneDrag::kSettleSeconds, to), Easing::Out, PaneDrag::kSettleEaseRate);
}

Vec2 PaneScroll::alongAxis(Vec2 point, float value) const
{
    return _drag.axis() == PaneDrag::Axis::X ? Vec2{value, point.y} : Vec2{point.x, value};
}

void PaneScroll::begin(const Touch& touch, Node& pane, Node* background)
{
    pane.stopAllActions();
    if (background)
        background->stopAllActions();
    _drag.begin(touch.location, pane.position());
}

void PaneScroll::follow(const Touch& touch, Node& pane, Node* background, float least, float most) const
{
    const float at = _drag.follow(touch.location, least, most);
    // The other coordinate comes from the pane's place at touch down, so sideways finger movement
    // has no effect.
    pane.setPosition(alongAxis(_drag.startPane(), at));
    if (background)
        background->setPosition(alongAxis(_drag.startPane(), at - kBackgroundOverhang));
}

PaneScroll::Aim PaneScroll::release(const Touch& touch, const Node& pane, std::span<const float> stops,
                                    float least, float most, bool startsAtLeast)
{
    _drag.stopTouching();
    Aim aim;
    aim.target = _drag.flickTarget(touch.location, _drag.along(pane.position()));
    aim.stop = nearestCandidate(stops, aim.target);
    if (aim.stop)
        aim.target = stops[*aim.stop];
    // Kept from before the clamp, since reachedEnd needs the direction when both bounds coincide.
    const float wanted = aim.target;
    aim.target = clampInto(aim.target, least, most);
    aim.reached = startsAtLeast ? reachedEnd(aim.target, wanted, least, most, true)
                                : reachedEnd(aim.target, wanted, most, least, false);
    return aim;
}

void PaneScroll::settle(Node& pane, Node* background, float target, TimedAction* then)
{
    TimedAction* move = settleMove(alongAxis(pane.position(), target));
    runExclusively(pane, then ? static_cast<Action*>(Sequence::create({move, then})) : move, kTagSettle);
    // The same duration and easing keep the background at its fixed distance throughout the move.
    if (background)
        runExclusively(*background, settleMove(alongAxis(pane.position(), target - kBackgroundOverhang)),
                       kTagSettle);
}
