/*
 * Builds one action out of others: in a row, side by side, or over and over. The timed kinds turn
 * their own progress into that of each part with partProgress and hand it to advance, which
 * starts, updates and ends the part. RepeatForever has no total duration, so it counts the time of
 * the current lap in step instead. Stopping a whole also stops the parts that are under way.
 */
#include "Engine/Actions/Composites.h"

#include <algorithm>

namespace engine {

// A part has a target exactly while it is under way. Any call into a part may stop the whole, or stop it
// and run it anew; either takes the part's target away, and that is how the loops below notice.

namespace {

float totalDuration(const ActionList& parts)
{
    float total = 0;
    for (const auto& part : parts)
        total += part ? part->duration() : 0;
    return total;
}

float longestDuration(const ActionList& parts)
{
    float longest = 0;
    for (const auto& part : parts)
        longest = std::max(longest, part ? part->duration() : 0);
    return longest;
}

ActionList withoutNulls(ActionList parts)
{
    std::erase_if(parts, [](const auto& part) { return !part; });
    return parts;
}

ActionList copies(const ActionList& parts)
{
    ActionList result;
    for (const auto& part : parts)
        result.push_back(part->copy());
    return result;
}

/// The progress of a part that begins at `begin`, when the whole has come to `progress`.
float partProgress(const TimedAction& whole, float progress, const TimedAction& part, float begin)
{
    // With parts of 1 and 2 seconds, progress 0.5 is 1.5 seconds in, so the second part has had
    // 0.5 of its 2 seconds and gets 0.25.
    const float time = progress * whole.duration() - begin;
    // At the end of the whole the result is 1 whatever rounding did to the time. A part of no
    // length that has been reached also gets 1, before the division could see its zero.
    return progress >= 1 || time >= part.duration() ? 1 : time <= 0 ? 0 : time / part.duration();
}

void stopIfUnderWay(TimedAction& part)
{
    if (part.target())
        part.stop();
}

/// Brings a part to a progress, starting it if need be. True when it has ended and the whole may go on.
bool advance(TimedAction& part, Node* target, float progress)
{
    if (target && !part.target())
        part.start(*target);
    if (part.target())
        part.update(progress);
    // A part that lost its target during the update was stopped from outside, so it must not be
    // stopped again here, nor the next one begun.
    if (progress < 1 || !part.target())
        return false;
    part.stop();
    return true;
}

} // namespace

// The base is initialised before _parts, so the durations are summed while the list is still
// intact.
Sequence::Sequence(ActionList parts)
    : TimedAction(totalDuration(parts)), _parts(withoutNulls(std::move(parts)))
{
}

void Sequence::start(Node& target)
{
    TimedAction::start(target);
    _current = 0;
    _currentBegin = 0;
}

void Sequence::update(float progress)
{
    // One update can end several parts: after a long frame the loop goes on with the next part,
    // which gets the time left over.
    for (; _current < _parts.size(); ++_current) {
        TimedAction& part = *_parts[_current];
        if (!advance(part, target(), partProgress(*this, progress, part, _currentBegin)))
            return;
        _currentBegin += part.duration();
    }
}

void Sequence::stop()
{
    // After the last part has ended, _current equals the size and nothing is left to stop.
    if (_current < _parts.size())
        stopIfUnderWay(*_parts[_current]);
    TimedAction::stop();
}

Sequence* Sequence::copy() const
{
    return create(copies(_parts));
}

Sequence* Sequence::reverse() const
{
    ActionList reversed;
    // One part that cannot be reversed makes the whole irreversible.
    for (auto part = _parts.rbegin(); part != _parts.rend(); ++part)
        if (!reversed.emplace_back((*part)->reverse()))
            return nullptr;
    return create(std::move(reversed));
}

Parallel::Parallel(ActionList parts)
    : TimedAction(longestDuration(parts)), _parts(withoutNulls(std::move(parts)))
{
}

void Parallel::start(Node& target)
{
    TimedAction::start(target);
    _partsStarted = false;
}

void Parallel::update(float progress)
{
    if (!std::exchange(_partsStarted, true))
        for (const auto& part : _parts)
            if (target())
                part->start(*target());

    // Here a part without a target has ended, and the test keeps advance from starting it again
    // while longer parts go on.
    for (const auto& part : _parts)
        if (part->target())
            advance(*part, target(), partProgress(*this, progress, *part, 0));
}

void Parallel::stop()
{
    for (const auto& part : _parts)
        stopIfUnderWay(*part);
    TimedAction::stop();
}

Parallel* Parallel::copy() const
{
    return create(copies(_parts));
}

Parallel* Parallel::reverse() const
{
    ActionList reversed;
    for (const auto& part : _parts) {
        // For parts of 3 and 1 seconds, the reversed short one first waits 2 seconds.
        TimedAction* opposite = part->reverse();
        if (!opposite)
            return nullptr;
        // Parts that began together end together.
        reversed.push_back(Sequence::create({Delay::create(duration() - part->duration()), opposite}));
    }
    return create(std::move(reversed));
}

Repeat::Repeat(TimedAction* action, int times)
    : TimedAction(action->duration() * float(times)), _action(action), _times(times)
{
}

void Repeat::start(Node& target)
{
    TimedAction::start(target);
    _completed = 0;
}

void Repeat::update(float progress)
{
    // The same action object serves every round, as advance stops it and then starts it anew. Four
    // rounds of 0.5 seconds at progress 0.6 are 1.2 seconds in: two are complete and the third is
    // at 0.4.
    for (; _completed < _times; ++_completed) {
        const float begin = _action->duration() * float(_completed);
        if (!advance(*_action, target(), partProgress(*this, progress, *_action, begin)))
            return;
    }
}

void Repeat::stop()
{
    stopIfUnderWay(*_action);
    TimedAction::stop();
}

Repeat* Repeat::reverse() const
{
    TimedAction* reversed = _action->reverse();
    return reversed ? create(reversed, _times) : nullptr;
}

void RepeatForever::start(Node& target)
{
    Action::start(target);
    _lapElapsed = 0;
}

void RepeatForever::step(float dt)
{
    const float lap = _action->duration();
    // A lap of no length runs once per step; below, it would divide by zero and never use up the
    // elapsed time.
    if (lap == 0) {
        advance(*_action, target(), 1);
        return;
    }
    _lapElapsed += dt;
    // Time beyond the end of a lap goes to the next: 1.2 seconds with laps of 0.5 end two and
    // bring the third to 0.4.
    while (advance(*_action, target(), std::clamp(float(_lapElapsed / lap), 0.0f, 1.0f)))
        _lapElapsed -= lap;
}

void RepeatForever::stop()
{
    stopIfUnderWay(*_action);
    Action::stop();
}

} // namespace engine
