#pragma once

#include "Engine/Actions/Action.h"

namespace engine {

/// An action of a known length, which a subclass defines by saying how things stand at each progress.
class TimedAction : public Action {
public:
    /// A negative duration counts as 0; an action of no length ends in its first step.
    explicit TimedAction(float duration);

    float duration() const { return _duration; }

    void start(Node& target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

    /// Called between `start` and `stop` with a progress from 0 to 1; a run that is not cut short ends on 1.
    virtual void update(float progress) = 0;
    TimedAction* copy() const override = 0;
    /// A new action that does the opposite; null when there is none, as for one that heads for a fixed value.
    virtual TimedAction* reverse() const { return nullptr; }

private:
    float _duration;
    double _elapsed = 0;
    bool _done = false;
};

/// An action that takes no time and happens once in each run. It is its own reverse unless it says otherwise.
class InstantAction : public TimedAction {
public:
    InstantAction() : TimedAction(0) {}

    void start(Node& target) override;
    void update(float progress) final;
    TimedAction* reverse() const override { return copy(); }

protected:
    virtual void perform(Node& target) = 0;

private:
    bool _performed = false;
};

/// Does nothing for a while.
class Delay : public TimedAction {
public:
    static Delay* create(float duration) { return make<Delay>(duration); }
    using TimedAction::TimedAction;

    void update(float) override {}
    Delay* copy() const override { return create(duration()); }
    Delay* reverse() const override { return copy(); }
};

} // namespace engine
