#pragma once

#include "Json/Value.h"

#include <cstdint>

// Rules that the building menus share with what they show.
namespace buildings {

/// The cost shown at a building's top level.
inline constexpr const char* kTopLevelCost = "﹣﹣﹣";

/// The level row whose "ID" (or "id") text is `level` + 1, wherever it stands; null at the top level.
const JsonBox::Value& nextLevelRow(const JsonBox::Value& levels, int level);

/// The coin of one troop with the stationed samurai's reduction (a percentage).
double troopPrice(int cost, float reduction);
/// The most troops the barrack sells: what the headquarters still has room for and the coin pays, never
/// below 0. A price of nothing leaves only the room.
int troopsOnSale(int limit, std::int64_t population, std::int64_t coin, double unit);
/// The price of `quantity` troops, in whole coin.
std::int64_t troopsCost(int quantity, double unit);
/// A collection of `base` with the stationed samurai's bonus (a percentage), rounded up.
int withBonus(int base, float bonus);

/// The blacksmith's coin forge locks once this much cooldown has gathered while it still runs.
inline constexpr std::int64_t kForgeLockSeconds = 1800;

/// The seconds from `now` until `at`, negative once it has passed; a time too far off either way gives
/// ±(2³¹ − 1), as the server's times do.
std::int64_t secondsUntil(std::int64_t at, std::int64_t now);
/// The seconds left of the blacksmith's forge cooldown by the server's clock; 0 or less once it is over.
std::int64_t forgeRemaining(const JsonBox::Value& blacksmith);
/// The coin forge waits for the cooldown once `lockSeconds` of it have gathered; the gold forge does not.
bool forgeLocked(const JsonBox::Value& blacksmith, std::int64_t lockSeconds = kForgeLockSeconds);

} // namespace buildings
