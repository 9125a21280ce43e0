#pragma once

#include "Engine/Input/TouchDispatcher.h"

#include <vector>

namespace desktop {

/// Turns the mouse wheel into the gesture that the node under the pointer wants: a pinch or a drag.
class Wheel {
public:
    /// Positive notches, away from the user, zoom in or scroll towards a list's start.
    void turn(engine::Vec2 pointer, float notches);
    /// Glides the fingers along, and takes them off once the wheel has come to rest.
    void update(float dt);
    /// Takes the fingers off at once.
    void stop();

private:
    std::vector<engine::TouchPoint> fingers() const;

    engine::WheelGesture _gesture = engine::WheelGesture::None;
    engine::Vec2 _origin;
    float _notchesTurned = 0;
    float _notchesShown = 0;
    float _secondsAtRest = 0;
};

} // namespace desktop
