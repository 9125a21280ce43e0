#pragma once

#include "Engine/Base/Geometry.h"
#include "Json/Value.h"

/// Where a side's samurai stand and how many soldiers their hit points allow, from the unit formation
/// table: "base"."base"[0] holds the screen layouts, "base"."base"[1] the squad.
namespace UnitLayout {

/// The engine's platform id of a tablet, which takes the "pad" layout.
inline constexpr int kPlatformTablet = 5;

/// The numbers of one screen layout.
struct Grid {
    float ex = 0, ey = 0, ax = 0, ay = 0, ox = 0, uw = 0, uh = 0;
};
Grid gridOf(const JsonBox::Value& formation, int platform);

/// The place of grid row x, column y in a window of that size; the right side is the left one mirrored.
engine::Vec2 cellPosition(const Grid& grid, engine::Size window, int x, int y, bool rightSide);

/// How many soldiers stand for the hit points: none at 0, else a share of the squad rounded up.
int soldiersAlive(int hp, int maxHp, int soldiersMax);

} // namespace UnitLayout
