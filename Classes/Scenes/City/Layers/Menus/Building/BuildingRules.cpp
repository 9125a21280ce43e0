#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"

#include "Modules/DatModuleUtil.h"

#include <algorithm>
#include <cmath>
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
    const std::int64_t affordable = unit > 0 ? std::int64_t(double(coin) / unit) : room;
    return int(std::max<std::int64_t>(std::min(room, affordable), 0));
}

std::int64_t troopsCost(int quantity, double unit)
{
    return std::int64_t(std::floor(quantity * unit));
}

int withBonus(int base, float bonus)
{
    return int(std::ceil(float(base) * (bonus + 100) / 100));
}

std::int64_t forgeRemaining(const JsonBox::Value& blacksmith)
{
    const std::int64_t ends = blacksmith["last_forge_time"].getInt64() + blacksmith["cumulative_time"].getInt64();
    return -std::int64_t(DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long(ends)));
}

bool forgeLocked(const JsonBox::Value& blacksmith)
{
    return blacksmith["cumulative_time"].getInt64() >= kForgeLockSeconds && forgeRemaining(blacksmith) > 0;
}

} // namespace buildings
