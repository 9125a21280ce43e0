/*
 * Computes cell positions and squad sizes from plain numbers, keeping no state.
 */
#include "Scenes/Battle/Units/UnitLayout.h"

#include <cmath>

namespace UnitLayout {

Grid gridOf(const JsonBox::Value& formation, int platform)
{
    const JsonBox::Value& block = formation["base"]["base"][0][platform == kPlatformTablet ? "pad" : "phone"];
    return {block["ex"].getFloat(), block["ey"].getFloat(), block["ax"].getFloat(), block["ay"].getFloat(),
            block["ox"].getFloat(), block["uw"].getFloat(), block["uh"].getFloat()};
}

engine::Vec2 cellPosition(const Grid& grid, engine::Size window, int x, int y, bool rightSide)
{
    // Cell (1, 1) is the reference, where the uw, ox and uh terms vanish; each further row shifts
    // the place by ox and uh.
    const float left =
        window.width / 2 - grid.ax * 480 + float(y - 1) * grid.uw + float(1 - x) * grid.ox + grid.ex;
    const float screenX = rightSide ? window.width - left : left;
    const float screenY = grid.ay * window.height + float(1 - x) * grid.uh + grid.ey;
    return {std::trunc(screenX), std::trunc(screenY)};
}

int soldiersAlive(int hp, int maxHp, int soldiersMax)
{
    if (hp <= 0 || maxHp <= 0)
        return 0;
    // Hit points of 1 in 1000 still keep one of 5 soldiers. Callers cap hp at maxHp first, or the
    // result would exceed the squad.
    const float share = float(hp) / float(maxHp) * float(soldiersMax);
    return static_cast<int>(std::ceil(share));
}

} // namespace UnitLayout
