#pragma once

#include "Engine/Base/Geometry.h"

namespace engine {

/// One finger, in world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

enum class TouchMode {
    None,
    /// Is asked about each new touch, and follows those that it claims.
    Targeted,
    /// Targeted, and nobody after it hears of a touch that it claims.
    Swallowing,
    /// Sees, in sets, the touches that nobody swallowed.
    Multi,
};

/// What a host with a mouse wheel should make of a turn over a node.
enum class WheelGesture { None, Pinch, DragVertical, DragHorizontal };

/// The default of menus and controls. Lower priorities are asked first.
inline constexpr int kMenuTouchPriority = -128;

} // namespace engine
