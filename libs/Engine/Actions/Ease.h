#pragma once

#include "Engine/Actions/TimedAction.h"

namespace engine {

/// How progress is bent. With a rate r, `In` is t^r and `Out` is t^(1/r); the bounces take no rate.
enum class Easing { Linear, In, Out, InOut, BounceIn, BounceOut, BounceInOut };

inline constexpr float kDefaultEaseRate = 2;

/// The bent progress; 0 and 1 stay as they are.
float ease(Easing easing, float progress, float rate = kDefaultEaseRate);

/// Runs an action at an uneven pace.
class Ease : public TimedAction {
public:
    static Ease* create(TimedAction* action, Easing easing, float rate = kDefaultEaseRate)
    {
        return make<Ease>(action, easing, rate);
    }
    Ease(TimedAction* action, Easing easing, float rate);

    void start(Node& target) override;
    void update(float progress) override;
    void stop() override;
    Ease* copy() const override { return create(_action->copy(), _easing, _rate); }
    /// The opposite action, eased at the other end.
    Ease* reverse() const override;

private:
    RefPtr<TimedAction> _action;
    Easing _easing;
    float _rate;
};

} // namespace engine
