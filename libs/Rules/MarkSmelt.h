#pragma once

#include <cstdint>
#include <vector>

// The family-mark furnace: what melted marks are worth, the level their total reaches, the chance of a
// coin smelt and its prices. The game shows these before the player confirms, and the server charges and
// rolls by the same numbers.
namespace mark_smelt {

/// The highest level a mark reaches.
inline constexpr int kTopLevel = 55;

/// What one mark of that level and experience gives the furnace, worked in single precision.
std::int64_t materialValue(int level, std::int64_t exp);

/// The level that a total of experience reaches, given the experience at which each level ends (level 1
/// first): the first level whose end lies above it, at most `kTopLevel`.
int levelOf(const std::vector<std::int64_t>& ends, std::int64_t exp);

/// The chance of a coin smelt from level `current` to `predicted`, in percent.
float successPercent(int current, int predicted);

struct Price {
    int coin;
    int gold;
};
/// The price of a smelt that reaches `predicted`, in coin or in gold.
Price priceFor(int predicted);

} // namespace mark_smelt
