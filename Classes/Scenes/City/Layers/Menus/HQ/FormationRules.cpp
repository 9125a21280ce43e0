/*
 * Reads a formation row's order of spots, "b1" to "b7", through spotOf, and answers from it which
 * spots are open, which lock text a spot shows and where each samurai goes in another formation.
 * The functions keep no state and work on the values passed in; switchFormation edits a copy and
 * returns it.
 */
#include "Scenes/City/Layers/Menus/HQ/FormationRules.h"

#include <array>
#include <cstdlib>

using JsonBox::Value;

namespace formation {
namespace {

int spotOf(const Value& row, int k)
{
    // The spots are stored as text; a field without text gives 0, which matches none of the spots
    // 1 to 9.
    return std::atoi(row["b" + std::to_string(k)].getString().c_str());
}

/// The technique level that opens each of the seven ordered spots.
constexpr std::array<const char*, kOrderedSpots> kLockTexts = {"科技Lv.1", "科技Lv.1", "科技Lv.3", "科技Lv.5",
                                                               "科技Lv.7", "科技Lv.10", "科技Lv.11"};

} // namespace

bool isEmptySpot(const std::string& key)
{
    return key.empty() || key == "0";
}

bool isOpen(const Value& row, int level, int spot)
{
    for (int k = 1; k <= level && k <= kOrderedSpots; ++k)
        if (spotOf(row, k) == spot)
            return true;
    return false;
}

std::string lockText(const Value& row, int spot)
{
    std::string text;
    for (int k = 1; k <= kOrderedSpots; ++k)
        if (spotOf(row, k) == spot)
            text = kLockTexts[std::size_t(k - 1)];
    return text;
}

Value switchFormation(const Value& copy, const Value& saved, const std::string& id, const Value& row, int level)
{
    Value corps = copy;
    corps.member("formation") = id;
    const std::string leader = copy["leader"].getString();
    for (int spot = 1; spot <= kSpots; ++spot)
        corps.member(std::to_string(spot)) = "";
    // A corps without a leader puts nobody on the first spot.
    if (!isEmptySpot(leader) && spotOf(row, 1) > 0)
        corps.member(std::to_string(spotOf(row, 1))) = leader;
    // The leader has "b1", so the others start at "b2". With b2 = 2, b3 = 8, level 3 and B, C and
    // D saved on spots 1, 4 and 9, B goes to 2, C to 8 and D drops out.
    int next = 2;
    for (int spot = 1; spot <= kSpots && next <= level; ++spot) {
        const std::string& key = saved[std::to_string(spot)].getString();
        if (isEmptySpot(key) || key == leader)
            continue;
        const int target = spotOf(row, next);
        if (target > 0)
            corps.member(std::to_string(target)) = key;
        ++next;
    }
    return corps;
}

} // namespace formation
