/*
 * Pure forging arithmetic that cuts fractions off toward zero.
 */
#include "Scenes/City/Layers/Menus/Blacksmith/ForgeRules.h"

#include <cmath>

namespace forge {

// Level 1 gives the plain base. Base 10, growth 1.5, level 4 and evolution 2 give 14.5, cut to 14,
// plus 2, so 16.
int statAt(int base, float growth, int level, int evolution)
{
    return evolution + int(std::trunc(float(base) + growth * float(level - 1)));
}

std::int64_t price(int baseCost, float factor, int level)
{
    return std::int64_t(std::trunc(float(baseCost) * factor * float(level)));
}

// The chance falls faster as rare grows: 1 gives 98, 2 gives 91, 3 gives 79 and 5 gives 40.
int successRate(int rare)
{
    return int(std::trunc(100 - rare * ((rare - 1) * 2.5 + 2)));
}

} // namespace forge
