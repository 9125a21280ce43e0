#include "Scenes/Battle/Layers/FloatingTexts.h"

#include <algorithm>
#include <cmath>

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace FloatingTexts {
namespace {

/// A number that follows another over the same squad waits until the one before has risen this long.
constexpr float kQueueGap = 0.55f;
/// ... and stands this far to one side and then the other of the squad's middle.
constexpr float kQueueShift = 22;
/// Numbers nearer to each other than this stand over the same squad.
constexpr float kSameSquad = 40;
/// A number that would cross a box passes this far beside it.
constexpr float kBesideGap = 6;

} // namespace

float NumberQueue::Turn::shift() const
{
    return queued == 0 ? 0 : queued % 2 ? kQueueShift : -kQueueShift;
}

NumberQueue::Turn NumberQueue::book(Vec2 at, float now)
{
    const auto lane = std::ranges::find_if(_lanes, [at](const Lane& one) {
        return std::abs(one.at.x - at.x) < kSameSquad && std::abs(one.at.y - at.y) < kSameSquad;
    });
    if (lane == _lanes.end() || lane->freeAt <= now) {
        std::erase_if(_lanes, [now](const Lane& one) { return one.freeAt <= now; });
        _lanes.push_back({at, now + kQueueGap, 0});
        return {};
    }
    const Turn turn{lane->freeAt - now, ++lane->queued};
    lane->freeAt += kQueueGap;
    return turn;
}

Vec2 besideBox(const Rect& box, Vec2 at, Size size)
{
    if (box.isEmpty())
        return at;
    // The number's path: from where it starts to where it has risen and grown.
    const float halfWidth = size.width * kNumberGrowth / 2;
    const float low = at.y - size.height / 2, high = at.y + kNumberRise + size.height * kNumberGrowth / 2;
    if (at.x + halfWidth < box.minX() || at.x - halfWidth > box.maxX() || high < box.minY() ||
        low > box.maxY())
        return at;
    // It passes on the side of the box where it would have stood.
    return {at.x < box.center().x ? box.minX() - halfWidth - kBesideGap : box.maxX() + halfWidth + kBesideGap,
            at.y};
}

} // namespace FloatingTexts
