#pragma once

#include <array>

/// The three turn markers of the daily cards: the first goes out when two turns are left, the second at one,
/// the last at none.
inline std::array<bool, 3> turnMarkersLit(int turnsLeft)
{
    return {turnsLeft > 2, turnsLeft > 1, turnsLeft > 0};
}
