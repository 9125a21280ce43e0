#pragma once

#include <cstdint>

// What the forge shows of one item: its stat before and after, the price and the chance.
namespace forge {

/// The stat at `level` with the growth per level and the evolution's bonus, whole points.
int statAt(int base, float growth, int level, int evolution);
/// The coin of forging an item at `level`: the base price times the factor times the level.
std::int64_t price(int baseCost, float factor, int level);
/// The chance in percent of a forge at rarity `rare`.
int successRate(int rare);

} // namespace forge
