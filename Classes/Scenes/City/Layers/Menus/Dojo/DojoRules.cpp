#include "Scenes/City/Layers/Menus/Dojo/DojoRules.h"

#include <array>

namespace dojo {

Progress progress(float stay, long elapsed, std::int64_t exp)
{
    if (stay <= 0)
        return {0, exp};
    // A start that the device's clock has not reached yet counts as just begun, never as less than nothing.
    int left = int(stay - float(elapsed < 0 ? 0 : elapsed));
    if (left < 0)
        left = 0;
    return {left, std::int64_t((stay - float(left)) / stay * float(exp))};
}

std::string nextSlotPrice(int open)
{
    static constexpr std::array<int, 8> kPrices = {300, 600, 900, 1200, 1500, 2000, 2500, 3000};
    if (open < 1 || open > int(kPrices.size()))
        return {};
    return std::to_string(kPrices[std::size_t(open - 1)]);
}

} // namespace dojo
