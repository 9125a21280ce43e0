/*
 * Pure rules that price an evolution step, name its table row and pick the first reason to refuse
 * an item.
 */
#include "Scenes/City/Layers/Menus/Blacksmith/ItemEvolutionRules.h"

namespace item_evolution {

Step stepFrom(int level)
{
    // Level 0 gives 80, level 1 gives 60 and level 2 gives 40.
    const int chance = 80 - 20 * level;
    if (level == 0)
        return {100000, 60, chance};
    if (level == 1)
        return {300000, 200, chance};
    return {600000, 300, chance};
}

std::string rowId(const std::string& rare, int level)
{
    return rare + "00" + std::to_string(level + 1);
}

std::string refusalOf(int rare, int level, int evolutionLevel)
{
    if (rare <= 2)
        return "sys_error7016";
    if (level <= 19)
        return "sys_error7017";
    if (evolutionLevel > 2)
        return "sys_error7018";
    return {};
}

} // namespace item_evolution
