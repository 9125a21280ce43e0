#include "Engine/Actions/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// A ball dropped at progress 0: it falls, and hops three times, each a quarter as high as the last.
float bounceOut(float progress)
{
    struct Arc {
        float peak;
        float halfWidth;
    };
    // In units of the time that the first fall takes.
    constexpr Arc kArcs[] = {{0, 1}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}};
    constexpr float kWholeTime = 2.75f;

    const float time = progress * kWholeTime;
    for (const auto [peak, halfWidth] : kArcs)
        if (time < peak + halfWidth)
            return 1 - halfWidth * halfWidth + (time - peak) * (time - peak);
    return 1;
}

/// `In` for the first half of the way, and its mirror image for the second.
float atBothEnds(Easing in, float progress, float rate)
{
    return progress < 0.5f ? ease(in, 2 * progress, rate) / 2 : 1 - ease(in, 2 - 2 * progress, rate) / 2;
}

Easing atOtherEnd(Easing easing)
{
    switch (easing) {
    case Easing::In:
        return Easing::Out;
    case Easing::Out:
        return Easing::In;
    case Easing::BounceIn:
        return Easing::BounceOut;
    case Easing::BounceOut:
        return Easing::BounceIn;
    default:
        return easing;
    }
}

} // namespace

float ease(Easing easing, float progress, float rate)
{
    if (progress <= 0 || progress >= 1 || rate <= 0)
        return std::clamp(progress, 0.0f, 1.0f);
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::In:
        return std::pow(progress, rate);
    case Easing::Out:
        return std::pow(progress, 1 / rate);
    case Easing::InOut:
        return atBothEnds(Easing::In, progress, rate);
    case Easing::BounceIn:
        return 1 - bounceOut(1 - progress);
    case Easing::BounceOut:
        return bounceOut(progress);
    case Easing::BounceInOut:
        return atBothEnds(Easing::BounceIn, progress, rate);
    }
    return progress;
}

Ease::Ease(TimedAction* action, Easing easing, float rate)
    : TimedAction(action->duration()), _action(action), _easing(easing), _rate(rate)
{
}

void Ease::start(Node& target)
{
    TimedAction::start(target);
    _action->start(target);
}

void Ease::update(float progress)
{
    _action->update(ease(_easing, progress, _rate));
}

void Ease::stop()
{
    _action->stop();
    TimedAction::stop();
}

Ease* Ease::reverse() const
{
    TimedAction* reversed = _action->reverse();
    return reversed ? create(reversed, atOtherEnd(_easing), _rate) : nullptr;
}

} // namespace engine
