#pragma once

#include "Json/Value.h"

#include <cstdint>

// Rules that the building menus share with what they show.
namespace buildings {

/// The cost shown at a building's top level.
inline constexpr const char* kTopLevelCost = "﹣﹣﹣";

/// The level row whose "ID" (or "id") text is `level` + 1, wherever it stands; null at the top level.
const JsonBox::Value& nextLevelRow(const JsonBox::Value& levels, int level);

/// The gold that clears a cooldown with `seconds` left: five for every whole five minutes, and five more.
std::int64_t clearPrice(std::int64_t seconds);

} // namespace buildings
