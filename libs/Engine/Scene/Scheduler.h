#pragma once

#include "Engine/Base/Ref.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Runs timers in the order in which they were set. Any of them may be changed from a callback.
/// A timer dies with its target, and waits while its target is a node that is not running.
class Scheduler {
public:
    static Scheduler& shared();

    /// An interval of 0 means every frame. Replaces the target's timer of the same name.
    void schedule(Ref& target, std::string_view name, float interval, std::function<void(float)> callback);
    void scheduleOnce(Ref& target, std::string_view name, float delay, std::function<void()> callback);
    void unschedule(const Ref& target, std::string_view name);
    void unscheduleAll(const Ref& target);
    bool isScheduled(const Ref& target, std::string_view name) const;

    /// Speeds up or slows down every timer and action.
    void setTimeScale(float scale) { _timeScale = scale; }
    float timeScale() const { return _timeScale; }

    /// Runs `task` on the main thread in the next frame. The only call here that other threads may make.
    void post(std::function<void()> task);

    void update(float dt);
    /// Drops every timer and posted task. Not to be called from one of them.
    void clear();

private:
    struct Timer;

    Timer& add(Ref& target, std::string_view name, float interval, std::function<void(float)> callback);
    Timer* find(const Ref& target, std::string_view name) const;
    void advance(Timer& timer, float dt);
    std::vector<std::function<void()>> takePosted();
    void sweep();

    std::vector<std::shared_ptr<Timer>> _timers;
    std::unordered_multimap<const Ref*, Timer*> _byTarget;
    float _timeScale = 1;

    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

} // namespace engine
