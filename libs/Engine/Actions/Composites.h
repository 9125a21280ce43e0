#pragma once

#include "Engine/Actions/TimedAction.h"

#include <vector>

namespace engine {

/// The parts of a sequence or of a parallel action. Null ones are left out.
using ActionList = std::vector<RefPtr<TimedAction>>;

/// Runs its parts one after another. However long a frame is, every part that it spans runs to its end.
class Sequence : public TimedAction {
public:
    static Sequence* create(ActionList parts) { return make<Sequence>(std::move(parts)); }
    explicit Sequence(ActionList parts);

    void start(Node& target) override;
    void update(float progress) override;
    void stop() override;
    Sequence* copy() const override;
    Sequence* reverse() const override;

private:
    ActionList _parts;
    std::size_t _current = 0;
    float _currentBegin = 0;
};

/// Runs its parts side by side, and lasts as long as the longest.
class Parallel : public TimedAction {
public:
    static Parallel* create(ActionList parts) { return make<Parallel>(std::move(parts)); }
    explicit Parallel(ActionList parts);

    void start(Node& target) override;
    void update(float progress) override;
    void stop() override;
    Parallel* copy() const override;
    Parallel* reverse() const override;

private:
    ActionList _parts;
    bool _partsStarted = false;
};

/// Runs an action a number of times.
class Repeat : public TimedAction {
public:
    static Repeat* create(TimedAction* action, int times) { return make<Repeat>(action, times); }
    Repeat(TimedAction* action, int times);

    void start(Node& target) override;
    void update(float progress) override;
    void stop() override;
    Repeat* copy() const override { return create(_action->copy(), _times); }
    Repeat* reverse() const override;

private:
    RefPtr<TimedAction> _action;
    int _times;
    int _completed = 0;
};

/// Runs an action again and again until it is stopped; one of no length runs once a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(TimedAction* action) { return make<RepeatForever>(action); }
    explicit RepeatForever(TimedAction* action) : _action(action) {}

    void start(Node& target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    RepeatForever* copy() const override { return create(_action->copy()); }

private:
    RefPtr<TimedAction> _action;
    double _lapElapsed = 0;
};

} // namespace engine
