/*
 * Works out the numbers that the building menus show and act on: the next level's row, troop
 * prices and quantities, bonuses and cooldowns. The functions keep no state of their own. The
 * result of troopPrice is the unit that troopsOnSale and troopsCost take, and forgeLocked builds
 * on forgeRemaining.
 */
#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"

#include "Modules/DatModuleUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace buildings {

const JsonBox::Value& nextLevelRow(const JsonBox::Value& levels, int level)
{
    return DatModuleUtil::getValueByID(levels, std::to_string(level + 1));
}

double troopPrice(int cost, float reduction)
{
    const float share = reduction / 100;
    return cost * (1 - double(share));
}

int troopsOnSale(int limit, std::int64_t population, std::int64_t coin, double unit)
{
    const std::int64_t room = limit - population;
    // With a limit of 100, a population of 40, 90 coin and a unit of 2, the room is 60 and the
    // coin pays for 45, so the result is 45.
    const std::int64_t affordable = unit > 0 ? std::int64_t(double(coin) / unit) : room;
    return int(std::max<std::int64_t>(std::min(room, affordable), 0));
}

std::int64_t troopsCost(int quantity, double unit)
{
    return std::int64_t(std::floor(quantity * unit));
}

int withBonus(int base, float bonus)
{
    // A base of 10 with a bonus of 25 gives 10 * 125 / 100 = 12.5, which becomes 13.
    return int(std::ceil(float(base) * (bonus + 100) / 100));
}

std::int64_t secondsUntil(std::int64_t at, std::int64_t now)
{
    constexpr std::int64_t kFarOff = std::numeric_limits<int>::max();
    std::int64_t until = 0;
    // The difference overflows only when the two signs differ, so the sign of `at` tells the
    // direction.
    if (__builtin_sub_overflow(at, now, &until))
        return at < 0 ? -kFarOff : kFarOff;
    return std::clamp(until, -kFarOff, kFarOff);
}

std::int64_t forgeRemaining(const JsonBox::Value& blacksmith)
{
    // Times of the state can be anything: an end beyond what a time can hold lies far off either way.
    const std::int64_t cumulative = blacksmith["cumulative_time"].getInt64();
    std::int64_t ends = 0;
    if (__builtin_add_overflow(blacksmith["last_forge_time"].getInt64(), cumulative, &ends))
        ends = cumulative < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return -std::int64_t(DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long(ends)));
}

bool forgeLocked(const JsonBox::Value& blacksmith, std::int64_t lockSeconds)
{
    return blacksmith["cumulative_time"].getInt64() >= lockSeconds && forgeRemaining(blacksmith) > 0;
}

} // namespace buildings
