#pragma once

#include "Engine/Base/Geometry.h"

#include <chrono>
#include <optional>
#include <span>

namespace engine {
class Action;
class Node;
class TimedAction;
struct Touch;
} // namespace engine

/// The scrolling that the lists and the pager share: one finger drags a pane along one axis, stretches
/// past its ends like a rubber band, and flicks it on when it lets go. Timed by the engine's clock.
class PaneDrag {
public:
    enum class Axis { X, Y };
    /// Which end of its range a settling pane has come to.
    enum class Reached { Neither, Start, End };

    /// The share of a drag beyond an end that still moves the pane.
    static constexpr float kRubberBand = 0.3f;
    /// A flick carries the pane on by the finger's mean speed over this many seconds.
    static constexpr float kFlickSeconds = 0.2f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kSettleEaseRate = 2;

    explicit PaneDrag(Axis axis) : _axis(axis) {}

    void begin(engine::Vec2 touch, engine::Vec2 pane);
    /// The pane's coordinate along the axis for the finger at `touch`, when it should lie in [least, most].
    float follow(engine::Vec2 touch, float least, float most) const;
    /// Where the finger's flick at `touch` sends a pane that is now at `pane` along the axis, before any
    /// snapping. A finger that lifts in the very moment it came carries the pane no further.
    float flickTarget(engine::Vec2 touch, float pane) const;

    Axis axis() const { return _axis; }
    bool isTouching() const { return _touching; }
    void stopTouching() { _touching = false; }
    engine::Vec2 startPane() const { return _startPane; }
    engine::Vec2 startTouch() const { return _startTouch; }
    float along(engine::Vec2 point) const { return _axis == Axis::X ? point.x : point.y; }

private:
    Axis _axis;
    bool _touching = false;
    engine::Vec2 _startTouch;
    engine::Vec2 _startPane;
    std::chrono::microseconds _startTime{};
};

/// The index of the candidate nearest to `target`; the first of equals wins. None when there are none.
std::optional<std::size_t> nearestCandidate(std::span<const float> candidates, float target);

/// The page that a pane at `x` shows in a view `width` wide: -1 while it is pulled past its start.
int pageAt(float x, float width);

float clampInto(float value, float least, float most);

/// Which end a settling pane reaches. `target` is clamped and `wanted` is not; `startBound` and `endBound`
/// are the pane's coordinates at its start and its end. When they are the same, the side that the pane
/// was sent to decides.
PaneDrag::Reached reachedEnd(float target, float wanted, float startBound, float endBound, bool endIsHigher);

/// The eased move that settles a pane.
engine::TimedAction* settleMove(engine::Vec2 to);

/// One finger's scrolling of a pane, from touch down to the settling move, for the two lists and the
/// pager alike; a tiled background, when there is one, follows the pane `kBackgroundOverhang` behind it.
class PaneScroll {
public:
    /// Where a lifted finger sends the pane.
    struct Aim {
        float target = 0;
        /// The stop that the pane settles on, if it was given any.
        std::optional<std::size_t> stop;
        PaneDrag::Reached reached = PaneDrag::Reached::Neither;
    };

    /// The tag of the settling moves.
    static constexpr int kTagSettle = 1;

    explicit PaneScroll(PaneDrag::Axis axis) : _drag(axis) {}

    /// Stops the pane's settling and takes the finger.
    void begin(const engine::Touch& touch, engine::Node& pane, engine::Node* background);
    /// The pane follows the finger, stretching past [least, most].
    void follow(const engine::Touch& touch, engine::Node& pane, engine::Node* background, float least,
                float most) const;
    /// Lets the finger go. The flick's target goes to the nearest of `stops` when there are any, and is
    /// clamped into [least, most]; the pane starts at `least` when `startsAtLeast`, else at `most`.
    Aim release(const engine::Touch& touch, const engine::Node& pane, std::span<const float> stops,
                float least, float most, bool startsAtLeast);
    /// The eased settling move of the pane and its background; `then` runs when the pane arrives.
    void settle(engine::Node& pane, engine::Node* background, float target,
                engine::TimedAction* then = nullptr);

    bool isTouching() const { return _drag.isTouching(); }
    void stopTouching() { _drag.stopTouching(); }
    const PaneDrag& drag() const { return _drag; }

private:
    engine::Vec2 alongAxis(engine::Vec2 point, float value) const;

    PaneDrag _drag;
};

/// How far a list's tiled background reaches beyond its pane on each side, so that a rubber band
/// never shows its end.
inline constexpr float kBackgroundOverhang = 1024;
