#pragma once

#include "Engine/Actions/TimedAction.h"

#include <functional>

namespace engine {

/// Makes its target visible.
class Show : public InstantAction {
public:
    static Show* create() { return make<Show>(); }

    Show* copy() const override { return create(); }
    TimedAction* reverse() const override;

private:
    void perform(Node& target) override { target.setVisible(true); }
};

/// Makes its target invisible.
class Hide : public InstantAction {
public:
    static Hide* create() { return make<Hide>(); }

    Hide* copy() const override { return create(); }
    TimedAction* reverse() const override { return Show::create(); }

private:
    void perform(Node& target) override { target.setVisible(false); }
};

/// Calls a function, which may take the action's target.
class Call : public InstantAction {
public:
    static Call* create(std::function<void()> function);
    static Call* createWithTarget(std::function<void(Node* target)> function);
    explicit Call(std::function<void(Node*)> function) : _function(std::move(function)) {}

    Call* copy() const override { return createWithTarget(_function); }

private:
    void perform(Node& target) override;

    std::function<void(Node*)> _function;
};

} // namespace engine
