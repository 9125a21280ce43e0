#pragma once

#include <cstdint>
#include <string>

// What the evolution shows and checks of an item before the server evolves it.
namespace item_evolution {

/// The price and chance of the step from evolution level `level` to the next.
struct Step {
    std::int64_t coin;
    std::int64_t gold;
    int chance;
};
Step stepFrom(int level);

/// The evolution table's row id of the step from `level` at rarity `rare`: "4" and level 1 give "4002".
std::string rowId(const std::string& rare, int level);

/// The string id of the refusal of an item that cannot evolve (rarity, level, evolution level), or
/// empty when it may.
std::string refusalOf(int rare, int level, int evolutionLevel);

} // namespace item_evolution
