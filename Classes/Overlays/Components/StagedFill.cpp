/*
 * Spreads the filling of rows over timer ticks, with the owner held weakly so that stop copes with
 * its being gone.
 */
#include "Overlays/Components/StagedFill.h"

#include <utility>

void StagedFill::start(engine::Node& owner, int count, std::function<void(int)> fill, std::function<void()> done)
{
    stop();
    _owner = &owner;
    _count = count;
    _next = 0;
    _fill = std::move(fill);
    _done = std::move(done);
    owner.schedule(_timerName, kSeconds, [this](float) { tick(); });
}

void StagedFill::stop()
{
    if (engine::Node* owner = _owner.get())
        owner->unschedule(_timerName);
    _owner = nullptr;
}

void StagedFill::tick()
{
    // Completion takes a tick of its own: three rows fill on ticks one to three, and done runs on
    // the fourth.
    if (_next >= _count) {
        // The callbacks may start another fill, so they are taken first.
        auto done = std::move(_done);
        stop();
        if (done)
            done();
        return;
    }
    const int index = _next++;
    if (_fill)
        _fill(index);
}
