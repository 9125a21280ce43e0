#include "Engine/Actions/TimedAction.h"

#include <algorithm>

namespace engine {

TimedAction::TimedAction(float duration) : _duration(std::max(0.0f, duration)) {}

void TimedAction::start(Node& target)
{
    Action::start(target);
    _elapsed = 0;
    _done = false;
}

void TimedAction::step(float dt)
{
    if (_done || !target())
        return;
    _elapsed += dt;
    _done = _elapsed >= _duration;
    // Rounding must not bring the end a step before the action knows that it is done.
    update(_done ? 1 : std::min(float(_elapsed / _duration), std::nextafter(1.0f, 0.0f)));
}

void InstantAction::start(Node& target)
{
    _performed = false;
    TimedAction::start(target);
}

void InstantAction::update(float)
{
    if (target() && !std::exchange(_performed, true))
        perform(*target());
}

} // namespace engine
