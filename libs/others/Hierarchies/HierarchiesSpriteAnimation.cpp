/*
 * Answers lookups on the loaded animation data and works out what each layer shows at a given
 * frame. A frame request finds the key frame covering it in each layer, then either copies that
 * key's elements or blends its lone element toward the next key's through Element::lerp, which
 * sends angles through Spinor. The methods are const and hand out copies, so callers may change
 * what they get without touching the stored lists.
 */
#include "others/Hierarchies/HierarchiesSpriteAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

float linear(float from, float to, float t)
{
    return from + t * (to - from);
}

// The cast drops the fraction toward zero: halfway from 0 to 5 is 2.5 and gives 2, halfway from 0
// to -5 gives -2.
std::int32_t linearAmount(std::int32_t from, std::int32_t to, float t)
{
    const float value = linear(float(from), float(to), t);
    // Amounts are small; anything a file could put beyond an int is held at its edge.
    return std::isfinite(value) && std::abs(value) < 2e9f ? std::int32_t(value) : 0;
}

// The index is signed so that a "none" value such as -1 can be passed straight in; it fails here
// and leaves out untouched.
template <class T>
bool copyAt(const std::vector<T>& list, std::int64_t index, T& out)
{
    if (index < 0 || std::uint64_t(index) >= list.size())
        return false;
    out = list[std::size_t(index)];
    return true;
}

} // namespace

Spinor Spinor::slerp(const Spinor& other, float t) const
{
    Spinor to = other;
    float cosine = x * to.x + y * to.y;
    // A spinor and its negative stand for the same angle, a full turn apart. Negating the target
    // when the two point away from each other makes the blend take the shorter arc.
    if (cosine < 0) {
        to = {-to.x, -to.y};
        cosine = -cosine;
    }
    float fromWeight = 1 - t;
    float toWeight = t;
    // For nearly equal angles sin(omega) comes close to zero and the division would lose its
    // precision, so the plain linear weights stay in use.
    if (1 - cosine > 0.001f) {
        const float omega = std::acos(cosine);
        fromWeight = std::sin((1 - t) * omega) / std::sin(omega);
        toWeight = std::sin(t * omega) / std::sin(omega);
    }
    return {fromWeight * x + toWeight * to.x, fromWeight * y + toWeight * to.y};
}

// Halving the angles before the blend and doubling after it is what makes the arc choice work.
// From 170 to -170 at t = 0.5 the halves are 85 and -85; the second is negated to 95, the middle
// is 90, and the result is 180 rather than 0.
float Spinor::radianSlerp(float fromDegrees, float toDegrees, float t)
{
    const float from = float(fromDegrees * kRadiansPerDegree) / 2;
    const float to = float(toDegrees * kRadiansPerDegree) / 2;
    const Spinor r = Spinor{std::cos(from), std::sin(from)}.slerp({std::cos(to), std::sin(to)}, t);
    return float(2 * std::atan2(r.y, r.x) * kDegreesPerRadian);
}

HierarchiesSpriteAnimation::Element HierarchiesSpriteAnimation::Element::lerp(const Element& other,
                                                                              float t) const
{
    // Starting from a copy keeps the symbol, anchor and depth of the first element; those are not
    // blended.
    Element e = *this;
    e.x = linear(x, other.x, t);
    e.y = linear(y, other.y, t);
    e.scaleX = linear(scaleX, other.scaleX, t);
    e.scaleY = linear(scaleY, other.scaleY, t);
    e.rotation = Spinor::radianSlerp(rotation, other.rotation, t);
    // A NaN in either rotation carries through the blend and marks the element as having its
    // angles in the skews, which then need the shorter arc too. Otherwise the skews blend as plain
    // numbers.
    const bool angular = std::isnan(e.rotation);
    e.skewX = angular ? Spinor::radianSlerp(skewX, other.skewX, t) : linear(skewX, other.skewX, t);
    e.skewY = angular ? Spinor::radianSlerp(skewY, other.skewY, t) : linear(skewY, other.skewY, t);
    e.color_alpha_percent = linear(color_alpha_percent, other.color_alpha_percent, t);
    e.color_red_percent = linear(color_red_percent, other.color_red_percent, t);
    e.color_green_percent = linear(color_green_percent, other.color_green_percent, t);
    e.color_blue_percent = linear(color_blue_percent, other.color_blue_percent, t);
    e.color_alpha_amount = linearAmount(color_alpha_amount, other.color_alpha_amount, t);
    e.color_red_amount = linearAmount(color_red_amount, other.color_red_amount, t);
    e.color_green_amount = linearAmount(color_green_amount, other.color_green_amount, t);
    e.color_blue_amount = linearAmount(color_blue_amount, other.color_blue_amount, t);
    return e;
}

bool HierarchiesSpriteAnimation::getItemByIndex(std::int64_t index, Item& out) const
{
    return copyAt(_items, index, out);
}

int HierarchiesSpriteAnimation::getItemByNameReturnIndex(const std::string& name, Item& out) const
{
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].name == name) {
            out = _items[i];
            return int(i);
        }
    }
    return -1;
}

bool HierarchiesSpriteAnimation::getSymbolByIndex(std::int64_t index, Symbol& out) const
{
    return copyAt(_symbols, index, out);
}

// When several events share a frame, the first in stored order is the one returned.
bool HierarchiesSpriteAnimation::getEventByFrameId(std::uint32_t frame, Event& out) const
{
    for (const Event& event : _events) {
        if (event.frameId == frame) {
            out = event;
            return true;
        }
    }
    return false;
}

bool HierarchiesSpriteAnimation::getAnimationByName(const std::string& name, Animation& out) const
{
    const auto found = _animations.find(name);
    if (found == _animations.end())
        return false;
    out = found->second;
    return true;
}

std::vector<HierarchiesSpriteAnimation::Animation> HierarchiesSpriteAnimation::getAnimationList() const
{
    std::vector<Animation> list;
    // The map is ordered by key, so the list comes out sorted by name, not in file order.
    for (const auto& [name, animation] : _animations)
        list.push_back(animation);
    return list;
}

bool HierarchiesSpriteAnimation::getLayerByIndex(std::int64_t index, Layer& out) const
{
    return copyAt(_layers, index, out);
}

bool HierarchiesSpriteAnimation::getKeyFrameIncludeIndexAtLayer(std::int64_t layer, std::uint32_t frame,
                                                                KeyFrame& out) const
{
    if (layer < 0 || std::uint64_t(layer) >= _layers.size())
        return false;
    // A key covers id up to but not including id + duration: id 10 with duration 5 covers 10 to
    // 14. A frame in a gap between keys finds nothing.
    for (const KeyFrame& keyFrame : _layers[std::size_t(layer)].keyFrames) {
        if (keyFrame.covers(frame)) {
            out = keyFrame;
            return true;
        }
    }
    return false;
}

int HierarchiesSpriteAnimation::getFrameElementsAtIndex(std::uint32_t frame,
                                                        std::vector<std::vector<Element>>& out) const
{
    if (frame > _endFrameIndex)
        return -1;
    int total = 0;
    for (const Layer& layer : _layers) {
        // The list is added even when no key covers the frame, so positions in out keep matching
        // layer indices if out came in empty.
        std::vector<Element>& list = out.emplace_back();
        const auto& keys = layer.keyFrames;
        const auto key =
            std::find_if(keys.begin(), keys.end(), [frame](const KeyFrame& k) { return k.covers(frame); });
        if (key != keys.end()) {
            const auto next = key + 1;
            // Only one element on each side can be paired without doubt. A duration above 1 also
            // keeps the division below from dividing by zero.
            const bool tweens = key->isMotion && key->elements.size() == 1 && key->duration > 1 &&
                                next != keys.end() && next->elements.size() == 1;
            if (tweens) {
                // With id 10 and duration 5, frame 12 gives 2 / 4 = 0.5 and frame 14 gives 1, so
                // the key's last frame already reaches the next key's pose.
                const float t = float(frame - key->id) / float(key->duration - 1);
                list.push_back(key->elements.front().lerp(next->elements.front(), t));
            } else {
                list = key->elements;
            }
        }
        total += int(list.size());
    }
    return total;
}
