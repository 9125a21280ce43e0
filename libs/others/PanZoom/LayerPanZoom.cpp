#include "others/PanZoom/LayerPanZoom.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

float wholeGap(float distance)
{
    return std::max(0.0f, std::trunc(distance));
}

/// One direction of a layer that is too small, as it will be once it has grown.
struct Axis {
    bool gapAtStart;
    bool gapAtEnd;
    float position;
    float anchor;
    float length;
    float window;

    bool hasGap() const { return gapAtStart || gapAtEnd; }

    float restingPosition(const Axis& other) const
    {
        if (!hasGap())
            return position;
        if (!other.hasGap() || (gapAtStart && gapAtEnd))
            return window / 2 + length * (anchor - 0.5f);
        return gapAtStart ? length * anchor : window - length * (1 - anchor);
    }
};

} // namespace

bool LayerPanZoom::init()
{
    setTouchMode(TouchMode::Multi);
    return true;
}

void LayerPanZoom::onExit()
{
    // The ends of these touches will not be heard.
    forget(std::vector(_touches));
    unscheduleAll();
    Layer::onExit();
}

void LayerPanZoom::setPosition(Vec2 wanted)
{
    const Vec2 previous = position();
    Node::setPosition(wanted);
    if (!isBounded())
        return;
    if (_rubberEffectRatio == 0) {
        Node::setPosition(positionWithinBounds());
    } else if (!_recovering) {
        const Vec2 slowed = previous + (wanted - previous) * _rubberEffectRatio;
        Node::setPosition({leftEdgeDistance() + rightEdgeDistance() > 0 ? slowed.x : wanted.x,
                           bottomEdgeDistance() + topEdgeDistance() > 0 ? slowed.y : wanted.y});
    }
}

void LayerPanZoom::setScale(float scale)
{
    Node::setScale(std::min(std::max(scale, _minScale), _maxScale));
}

void LayerPanZoom::setPanBoundsRect(const Rect& bounds)
{
    _panBoundsRect = bounds;
    setScale(minPossibleScale());
    setPosition(position());
}

float LayerPanZoom::minPossibleScale() const
{
    if (!isBounded() || localBounds().isEmpty())
        return _minScale;
    return std::max(_panBoundsRect.size.width / contentSize().width,
                    _panBoundsRect.size.height / contentSize().height);
}

void LayerPanZoom::setMinScale(float scale)
{
    _minScale = scale;
    setScale(scaleX());
}

void LayerPanZoom::setMaxScale(float scale)
{
    _maxScale = scale;
    setScale(scaleX());
}

Rect LayerPanZoom::coveredArea() const
{
    const Size size{contentSize().width * scaleX(), contentSize().height * scaleY()};
    return {position() - Vec2{size.width * anchor().x, size.height * anchor().y}, size};
}

float LayerPanZoom::leftEdgeDistance() const
{
    return wholeGap(coveredArea().minX() - _panBoundsRect.minX());
}

float LayerPanZoom::rightEdgeDistance() const
{
    return wholeGap(_panBoundsRect.maxX() - coveredArea().maxX());
}

float LayerPanZoom::bottomEdgeDistance() const
{
    return wholeGap(coveredArea().minY() - _panBoundsRect.minY());
}

float LayerPanZoom::topEdgeDistance() const
{
    return wholeGap(_panBoundsRect.maxY() - coveredArea().maxY());
}

Vec2 LayerPanZoom::positionWithinBounds() const
{
    // The right and top edges come last, so they win when the layer is too small to cover the bounds.
    const Size size = coveredArea().size;
    const Vec2 before{size.width * anchor().x, size.height * anchor().y};
    const Vec2 after = Vec2{size.width, size.height} - before;
    return {
        std::max(std::min(position().x, _panBoundsRect.minX() + before.x), _panBoundsRect.maxX() - after.x),
        std::max(std::min(position().y, _panBoundsRect.minY() + before.y), _panBoundsRect.maxY() - after.y)};
}

Vec2 LayerPanZoom::positionAfterZoom(Vec2 focus, float scaleChange) const
{
    const Vec2 pivot{anchor().x * contentSize().width, anchor().y * contentSize().height};
    return position() - (focus - pivot) * scaleChange;
}

void LayerPanZoom::recoverPositionAndScale()
{
    const float left = leftEdgeDistance(), right = rightEdgeDistance();
    const float bottom = bottomEdgeDistance(), top = topEdgeDistance();
    if (!isBounded() || left + right + bottom + top == 0)
        return;
    const float time = _rubberEffectRecoveryTime;
    const float least = minPossibleScale();
    Call* ended = Call::create(callback(this, &LayerPanZoom::recoverEnded));
    _recovering = scaleX() < least;
    if (_recovering)
        runAction(Parallel::create(
            {ScaleTo::create(time, least), MoveTo::create(time, restingPosition(least)), ended}));
    else
        runAction(
            Parallel::create({MoveTo::create(time, position() + Vec2{right - left, top - bottom}), ended}));
}

Vec2 LayerPanZoom::restingPosition(float scale) const
{
    const Size window = Director::shared().windowSize();
    const Axis x{leftEdgeDistance() > 0,
                 rightEdgeDistance() > 0,
                 position().x,
                 anchor().x,
                 scale * contentSize().width,
                 window.width};
    const Axis y{bottomEdgeDistance() > 0,     topEdgeDistance() > 0, position().y, anchor().y,
                 scale * contentSize().height, window.height};
    return {x.restingPosition(y), y.restingPosition(x)};
}

void LayerPanZoom::onTouchesBegan(std::span<const Touch> touches)
{
    _touches.insert(_touches.end(), touches.begin(), touches.end());
}

void LayerPanZoom::onTouchesMoved(std::span<const Touch> touches)
{
    for (Touch& known : _touches) {
        if (const auto moved = std::ranges::find(touches, known.id, &Touch::id); moved != touches.end())
            known = *moved;
        else
            known.previousLocation = known.location;
    }
    if (_touches.size() > 1) {
        pinch(_touches[0], _touches[1]);
    } else if (!_touches.empty()) {
        const Vec2 movement = _touches[0].location - _touches[0].previousLocation;
        setPosition(position() + movement);
        _touchDistance += movement.length();
    }
}

void LayerPanZoom::pinch(const Touch& first, const Touch& second)
{
    const Vec2 middle = (first.location + second.location) / 2;
    const Vec2 formerMiddle = (first.previousLocation + second.previousLocation) / 2;
    const float formerSpread = (first.previousLocation - second.previousLocation).length();
    const float formerScale = scaleX();
    const bool hardEdges = _rubberEffectRatio == 0;

    if (formerSpread > 0)
        setScale(formerScale * (first.location - second.location).length() / formerSpread);
    if (hardEdges)
        setScale(std::max(scaleX(), minPossibleScale()));
    if (scaleX() != formerScale) {
        // Soft edges must not slow this move, or the map would slip from under the fingers.
        Node::setPosition(positionAfterZoom(convertToNode(middle), scaleX() - formerScale));
        if (hardEdges)
            setPosition(position());
    }
    if (middle != formerMiddle)
        setPosition(position() + middle - formerMiddle);
    _touchDistance = std::numeric_limits<float>::infinity();
}

void LayerPanZoom::onTouchesEnded(std::span<const Touch> touches)
{
    forget(touches);
    if (_touches.empty() && !_recovering)
        recoverPositionAndScale();
}

void LayerPanZoom::onTouchesCancelled(std::span<const Touch> touches)
{
    forget(touches);
}

void LayerPanZoom::forget(std::span<const Touch> touches)
{
    for (const Touch& gone : touches)
        std::erase_if(_touches, [&](const Touch& known) { return known.id == gone.id; });
    if (_touches.empty())
        _touchDistance = 0;
}

WheelGesture LayerPanZoom::wheelGestureAt(Vec2) const
{
    return isShowing() ? WheelGesture::Pinch : WheelGesture::None;
}
