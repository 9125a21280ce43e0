#pragma once

#include "Engine/Actions/TimedAction.h"

/// Rolls the number that a label shows to a new value.
class LabelCountTo : public engine::TimedAction {
public:
    static LabelCountTo* actionWithDuration(float duration, int to)
    {
        return engine::make<LabelCountTo>(duration, to);
    }
    LabelCountTo(float duration, int to) : TimedAction(duration), _to(to) {}

    void start(engine::Node& target) override;
    void update(float progress) override;
    LabelCountTo* copy() const override { return actionWithDuration(duration(), _to); }

private:
    int _from = 0;
    int _to;
};
