/*
 * Works out the numbers of a mark smelt from fixed tables and formulas; the functions are pure and
 * keep no state between calls.
 */
#include "Rules/MarkSmelt.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mark_smelt {

std::int64_t materialValue(int level, std::int64_t exp)
{
    if (level <= 1)
        return 30;
    // The two slopes meet at level 11 with a rate of 0.70; level 12 gives 0.6975.
    const float rate = level <= 11 ? 0.8f - float(level - 1) * 0.01f : 0.7f - float(level - 11) * 0.0025f;
    return std::int64_t(std::ceil(float(exp) * rate));
}

int levelOf(const std::vector<std::int64_t>& ends, std::int64_t exp)
{
    const auto above = std::ranges::find_if(ends, [exp](std::int64_t end) { return end > exp; });
    // With ends {100, 300}, a total of 100 is already level 2. Past the last end the search yields
    // one level more than the list has, hence the cap.
    return std::min(int(above - ends.begin()) + 1, kTopLevel);
}

float successPercent(int current, int predicted)
{
    // Each band that the smelt passes through multiplies the chance by its factor.
    struct Band {
        int next;
        float factor;
    };
    constexpr Band kBands[] = {{6, 1.0f},  {11, 0.9f}, {21, 0.8f}, {31, 0.7f},
                               {41, 0.6f}, {51, 0.5f}, {61, 0.4f}};
    float factor = 1;
    int band = current;
    // From 5 to 12 the loop takes the factors 1.0, 0.9 and 0.8, which makes 72 percent.
    for (;;) {
        const Band* found = std::find_if(std::begin(kBands), std::end(kBands) - 1,
                                         [&](const Band& b) { return band < b.next; });
        factor *= found->factor;
        // The last band has no end within reach of the top level.
        if (predicted < found->next || found == std::end(kBands) - 1)
            return factor * 100;
        band = found->next;
    }
}

Price priceFor(int predicted)
{
    struct Step {
        int upTo;
        Price price;
    };
    constexpr Step kSteps[] = {{5, {80000, 1}},     {10, {88000, 75}},   {20, {220000, 200}},
                               {30, {320000, 400}}, {40, {530000, 800}}, {50, {1060000, 2000}}};
    // The steps must stay in ascending order, since the first that fits wins.
    for (const Step& step : kSteps)
        if (predicted <= step.upTo)
            return step.price;
    return {5000000, 5000};
}

} // namespace mark_smelt
