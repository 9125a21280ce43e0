#pragma once

#include "Engine/Scene/Node.h"

#include <functional>
#include <string>

/// Fills a list's rows in stages: the row nodes exist at once, empty, and one is filled every 0.1 s, so
/// that a long list never builds every portrait and label in a single frame. The timer runs on the menu
/// that owns the list and stops with it.
class StagedFill {
public:
    static constexpr float kSeconds = 0.1f;

    explicit StagedFill(std::string timerName = "staged_fill") : _timerName(std::move(timerName)) {}

    /// Stops a fill under way, then fills rows 0 to `count` - 1 of `owner`'s list, one a tick.
    /// `fill` gets the row's index; `done` runs once after the last.
    void start(engine::Node& owner, int count, std::function<void(int)> fill, std::function<void()> done = {});
    /// Stops the timer; rows filled so far stay as they are.
    void stop();
    bool running() const { return _owner.get() != nullptr; }
    /// The next row to fill; -1 when no fill runs.
    int next() const { return running() ? _next : -1; }

private:
    void tick();

    std::string _timerName;
    engine::WeakPtr<engine::Node> _owner;
    int _count = 0;
    int _next = 0;
    std::function<void(int)> _fill;
    std::function<void()> _done;
};
