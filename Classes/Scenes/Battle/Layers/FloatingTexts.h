#pragma once

#include "Engine/Base/Geometry.h"

#include <vector>

/// Where and when the replay's floating texts show, so that each over a squad can be read: numbers over
/// one squad take turns, and a number keeps out of the skill texts that stand over a neighbouring squad.
namespace FloatingTexts {

/// A number starts at the struck squad's chests and rises this far while it grows to this size.
inline constexpr float kNumberRise = 30;
inline constexpr float kNumberGrowth = 1.2f;

/// The numbers' turns over each squad.
class NumberQueue {
public:
    struct Turn {
        /// How long the number waits before it shows.
        float wait = 0;
        /// How many numbers over the squad wait before it; a waiting one stands to one side or the other.
        int queued = 0;
        float shift() const;
    };

    /// Books the turn of a number over the point at that time.
    Turn book(engine::Vec2 at, float now);

private:
    struct Lane {
        engine::Vec2 at;
        float freeAt = 0;
        int queued = 0;
    };
    std::vector<Lane> _lanes;
};

/// Where a number of that size, starting at the point, passes beside the box instead of through it.
engine::Vec2 besideBox(const engine::Rect& box, engine::Vec2 at, engine::Size size);

} // namespace FloatingTexts
