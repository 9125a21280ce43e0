#include "desktop/Wheel.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace desktop {
namespace {

// The mouse itself is finger 0.
constexpr int kFirstFinger = 1;
constexpr int kSecondFinger = 2;

constexpr float kPointsPerNotch = 60;
constexpr float kZoomPerNotch = 1.12f;
/// From the pointer to each finger, as a pinch begins.
constexpr float kPinchReach = 40;
/// A pointer that strays further than this starts a new gesture.
constexpr float kPointerSlack = 20;

constexpr float kGlideSeconds = 0.06f;
constexpr float kSlowestNotchesPerSecond = 6;
/// The fingers stay still for this long before they leave, so that a list is not flung.
constexpr float kRestSeconds = 0.12f;

} // namespace

void Wheel::turn(Vec2 pointer, float notches)
{
    if ((pointer - _origin).length() > kPointerSlack)
        stop();
    if (_gesture == WheelGesture::None) {
        _gesture = TouchDispatcher::shared().wheelGestureAt(pointer);
        if (_gesture == WheelGesture::None)
            return;
        _origin = pointer;
        _notchesTurned = _notchesShown = 0;
        TouchDispatcher::shared().began(fingers());
    }
    _notchesTurned += notches;
    _secondsAtRest = 0;
}

void Wheel::update(float dt)
{
    if (_gesture == WheelGesture::None)
        return;

    const float left = _notchesTurned - _notchesShown;
    if (left == 0) {
        _secondsAtRest += dt;
        if (_secondsAtRest >= kRestSeconds)
            stop();
        return;
    }
    const float step = dt * std::max(std::abs(left) / kGlideSeconds, kSlowestNotchesPerSecond);
    _notchesShown = step >= std::abs(left) ? _notchesTurned : _notchesShown + std::copysign(step, left);
    TouchDispatcher::shared().moved(fingers());
}

void Wheel::stop()
{
    if (_gesture == WheelGesture::None)
        return;
    // Cancelled and not lifted, so that whatever lies under the pointer never takes it for a tap.
    TouchDispatcher::shared().cancelled(fingers());
    _gesture = WheelGesture::None;
}

std::vector<TouchPoint> Wheel::fingers() const
{
    if (_gesture == WheelGesture::Pinch) {
        const Vec2 reach{kPinchReach * std::pow(kZoomPerNotch, _notchesShown), 0};
        return {{kFirstFinger, _origin - reach}, {kSecondFinger, _origin + reach}};
    }
    const Vec2 towardsStart = _gesture == WheelGesture::DragVertical ? Vec2{0, -1} : Vec2{1, 0};
    return {{kFirstFinger, _origin + towardsStart * (_notchesShown * kPointsPerNotch)}};
}

} // namespace desktop
