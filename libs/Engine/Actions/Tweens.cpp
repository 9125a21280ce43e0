#include "Engine/Actions/Tweens.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kFullTurn = 360;
constexpr std::uint8_t kClear = 0;
constexpr std::uint8_t kOpaque = 255;

// std::lerp is exact at both ends, so a tween lands on the very value that it was given.
Vec2 between(Vec2 from, Vec2 to, float progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

std::uint8_t opacityBetween(float from, float to, float progress)
{
    return std::uint8_t(std::lerp(from, to, progress));
}

Vec2 scaleOf(const Node& node)
{
    return {node.scaleX(), node.scaleY()};
}

void applyScale(Node& node, Vec2 scale)
{
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

} // namespace

void MoveTo::start(Node& target)
{
    TimedAction::start(target);
    _from = target.position();
}

void MoveTo::update(float progress)
{
    target()->setPosition(between(_from, _to, progress));
}

void MoveBy::start(Node& target)
{
    TimedAction::start(target);
    _from = target.position();
}

void MoveBy::update(float progress)
{
    target()->setPosition(_from + _offset * progress);
}

void ScaleTo::start(Node& target)
{
    TimedAction::start(target);
    _from = scaleOf(target);
}

void ScaleTo::update(float progress)
{
    applyScale(*target(), between(_from, _to, progress));
}

void ScaleBy::start(Node& target)
{
    TimedAction::start(target);
    _from = scaleOf(target);
}

void ScaleBy::update(float progress)
{
    applyScale(*target(), between(_from, {_from.x * _factor.x, _from.y * _factor.y}, progress));
}

ScaleBy* ScaleBy::reverse() const
{
    if (_factor.x == 0 || _factor.y == 0)
        return nullptr;
    return create(duration(), 1 / _factor.x, 1 / _factor.y);
}

void RotateTo::start(Node& target)
{
    TimedAction::start(target);
    _from = _to - std::remainder(_to - target.rotation(), kFullTurn);
}

void RotateTo::update(float progress)
{
    target()->setRotation(std::lerp(_from, _to, progress));
}

void RotateBy::start(Node& target)
{
    TimedAction::start(target);
    _from = target.rotation();
}

void RotateBy::update(float progress)
{
    target()->setRotation(_from + _angle * progress);
}

void FadeTo::start(Node& target)
{
    TimedAction::start(target);
    _from = target.opacity();
}

void FadeTo::update(float progress)
{
    target()->setOpacity(opacityBetween(_from, _to, progress));
}

void FadeIn::update(float progress)
{
    target()->setOpacity(opacityBetween(kClear, kOpaque, progress));
}

TimedAction* FadeIn::reverse() const
{
    return FadeOut::create(duration());
}

void FadeOut::update(float progress)
{
    target()->setOpacity(opacityBetween(kOpaque, kClear, progress));
}

} // namespace engine
