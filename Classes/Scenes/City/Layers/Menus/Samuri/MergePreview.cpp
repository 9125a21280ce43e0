/*
 * Computes merge experience as a rarity factor times a level factor times 200, rounded up; both
 * public functions share that one calculation.
 */
#include "Scenes/City/Layers/Menus/Samuri/MergePreview.h"

#include <cmath>
#include <cstdlib>

namespace {

/// The leading integer of a rarity code, with the special rarities folded into the highest plain one.
long foldedRarity(const std::string& code)
{
    const long rarity = std::atol(code.c_str());
    return rarity == 9 || rarity == 99 ? 5 : rarity;
}

// A material of rarity 99 (folded to 5) at level 6 for a target of rarity 3 gives 1.8 * 5 * 200 =
// 1800. Each step of lower rarity takes off 0.2 instead.
double gainOf(const std::string& targetRarity, const std::string& materialRarity, long level)
{
    const long t = foldedRarity(targetRarity);
    const long m = foldedRarity(materialRarity);
    const double rarity = m == t ? 1.0 : m > t ? double(m - t) * 0.4 + 1.0 : 1.0 - double(t - m) * 0.2;
    const double levels = level <= 1 ? double(level) : double(level - 1) * 0.8 + 1.0;
    return std::ceil(rarity * levels * 200.0);
}

} // namespace

int mergeGain(const std::string& targetRarity, const std::string& materialRarity, long materialLevel)
{
    return int(gainOf(targetRarity, materialRarity, materialLevel));
}

int addGain(int total, const std::string& targetRarity, const std::string& materialRarity, long materialLevel)
{
    return int(double(total) + gainOf(targetRarity, materialRarity, materialLevel));
}
