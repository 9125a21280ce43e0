/*
 * Timers live in one list in the order they were set, with an index from target address to timer
 * beside it. Stopping a timer only marks it cancelled, so callbacks may set and stop timers while
 * the list is being walked. Each update runs the posted tasks, then advances the timers, and
 * finally sweeps the dead ones out of both containers.
 */
#include "Engine/Scene/Scheduler.h"

#include "Engine/Base/Service.h"
#include "Engine/Scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// Sixty frames of 1/60 s must count as a second although their sum falls just short of it.
constexpr double kTolerance = 1e-4;

} // namespace

struct Scheduler::Timer {
    WeakPtr<Ref> target;
    /// The target again, when it is a node.
    const Node* node = nullptr;
    // Unique among the live timers of one target.
    std::string name;
    std::function<void(float)> callback;
    double interval = 0;
    double untilDue = 0;
    double sinceCall = 0;
    bool once = false;
    bool cancelled = false;

    // Has to hold before `node` is followed, as that plain pointer does not keep the target alive.
    bool isLive() const { return !cancelled && target; }
};

Scheduler& Scheduler::shared()
{
    return service<Scheduler>();
}

void Scheduler::schedule(Ref& target, std::string_view name, float interval,
                         std::function<void(float)> callback)
{
    add(target, name, interval, std::move(callback));
}

void Scheduler::scheduleOnce(Ref& target, std::string_view name, float delay, std::function<void()> callback)
{
    // The mark is set through the reference that `add` returns.
    add(target, name, delay, [callback = std::move(callback)](float) { callback(); }).once = true;
}

Scheduler::Timer& Scheduler::add(Ref& target, std::string_view name, float interval,
                                 std::function<void(float)> callback)
{
    unschedule(target, name);
    Timer& timer = *_timers.emplace_back(std::make_shared<Timer>(Timer{
        &target, dynamic_cast<Node*>(&target), std::string(name), std::move(callback), interval, interval}));
    // The index holds plain pointers; they stay good when the list grows, because each timer has
    // its own allocation.
    _byTarget.emplace(&target, &timer);
    return timer;
}

Scheduler::Timer* Scheduler::find(const Ref& target, std::string_view name) const
{
    // Entries of cancelled timers or dead targets remain until the sweep, hence the test for life.
    for (auto [entry, end] = _byTarget.equal_range(&target); entry != end; ++entry)
        if (entry->second->isLive() && entry->second->name == name)
            return entry->second;
    return nullptr;
}

void Scheduler::unschedule(const Ref& target, std::string_view name)
{
    if (Timer* timer = find(target, name))
        timer->cancelled = true;
}

void Scheduler::unscheduleAll(const Ref& target)
{
    for (auto [entry, end] = _byTarget.equal_range(&target); entry != end; ++entry)
        entry->second->cancelled = true;
}

bool Scheduler::isScheduled(const Ref& target, std::string_view name) const
{
    return find(target, name) != nullptr;
}

void Scheduler::post(std::function<void()> task)
{
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(task));
}

void Scheduler::update(float dt)
{
    // Timers that are set during this frame wait for the next.
    const std::size_t count = _timers.size();
    const float scaled = dt * _timeScale;
    // The batch is taken out first, so tasks run without the lock and may post again; what they
    // post runs in the next update.
    for (const auto& task : takePosted())
        task();
    for (std::size_t i = 0; i < count; ++i)
        advance(*_timers[i], scaled);
    sweep();
}

void Scheduler::advance(Timer& timer, float dt)
{
    if (!timer.isLive() || (timer.node && !timer.node->isRunning()))
        return;
    timer.sinceCall += dt;
    timer.untilDue -= dt;
    // With an interval of 0.5 and frames of 0.2, the third frame leaves -0.1: the callback gets
    // 0.6 and is next due in 0.4. A single frame of 1.2 leaves -0.7, then -0.2, and so starts a
    // full 0.5 afresh.
    if (timer.untilDue > kTolerance)
        return;
    // The beat is kept, but a long frame leaves no backlog of calls.
    timer.untilDue += timer.interval;
    if (timer.untilDue <= 0)
        timer.untilDue = timer.interval;
    // Marked before the call, so that a one-shot callback can set a timer of its own name again.
    timer.cancelled = timer.once;
    // Keeps the target alive through the callback, even if that drops the last other reference.
    const RefPtr<Ref> target = timer.target.get();
    timer.callback(float(std::exchange(timer.sinceCall, 0)));
}

void Scheduler::clear()
{
    takePosted();
    for (const auto& timer : _timers)
        timer->cancelled = true;
    sweep();
}

std::vector<std::function<void()>> Scheduler::takePosted()
{
    const std::lock_guard lock(_postedMutex);
    return std::exchange(_posted, {});
}

void Scheduler::sweep()
{
    if (std::ranges::all_of(_timers, [](const auto& timer) { return timer->isLive(); }))
        return;
    // The copy lets callbacks die only once the lists are in order: what they hold may call back in.
    const auto former = _timers;
    std::erase_if(_byTarget, [](const auto& entry) { return !entry.second->isLive(); });
    std::erase_if(_timers, [](const auto& timer) { return !timer->isLive(); });
}

} // namespace engine
