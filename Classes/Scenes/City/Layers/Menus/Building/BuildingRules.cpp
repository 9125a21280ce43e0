#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"

#include "Modules/DatModuleUtil.h"

#include <string>

namespace buildings {

const JsonBox::Value& nextLevelRow(const JsonBox::Value& levels, int level)
{
    return DatModuleUtil::getValueByID(levels, std::to_string(level + 1));
}

std::int64_t clearPrice(std::int64_t seconds)
{
    return seconds / 300 * 5 + 5;
}

} // namespace buildings
