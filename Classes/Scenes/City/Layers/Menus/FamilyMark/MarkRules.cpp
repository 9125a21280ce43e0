/*
 * Turns the mark experience table and the player's mark records into the numbers, texts and rows
 * that the menus show. Nothing here keeps state between calls. Table cells are read through
 * levelEnd alone, and the bars, furnace spans and level lookup build on it. groupMarks makes the
 * rows, and groupHolds searches the "sid" array it puts in them.
 */
#include "Scenes/City/Layers/Menus/FamilyMark/MarkRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using JsonBox::Value;

namespace familymark {

std::int64_t levelEnd(const Value& ends, int level)
{
    // Keys are decimal strings, and a cell may hold its number as text or as an integer, so both
    // forms are read.
    const Value& end = ends[std::to_string(level)];
    return end.isString() ? std::atoll(end.getString().c_str()) : end.getInt64();
}

std::int64_t levelStart(const Value& ends, int level)
{
    return level < 2 ? 0 : levelEnd(ends, level - 1);
}

// With ends of 100 and 300 for levels 1 and 2, level 2 at 150 gives (150 - 100) / (300 - 100), so
// 25 percent.
float barPercent(const Value& ends, int level, std::int64_t exp)
{
    const std::int64_t from = levelStart(ends, level);
    const std::int64_t to = levelEnd(ends, level);
    if (to == from)
        return 100;
    return float(exp - from) / float(to - from) * 100.0f;
}

std::string progressText(const Value& ends, int level, std::int64_t exp)
{
    const std::int64_t from = levelStart(ends, level);
    const std::int64_t to = levelEnd(ends, level);
    if (to == from)
        return "-/-";
    return std::to_string(exp - from) + "/" + std::to_string(to - from);
}

std::int64_t getMarkExp(const Value& ends, int level)
{
    return level < 2 ? 30 : levelEnd(ends, level - 1);
}

int getMarkLevel(const Value& ends, std::int64_t exp)
{
    // Index 0 holds the end of level 1. The loop counts keys, so the table needs consecutive keys
    // from "1" up.
    std::vector<std::int64_t> levelEnds;
    for (int level = 1; level <= int(ends.size()); ++level)
        levelEnds.push_back(levelEnd(ends, level));
    return mark_smelt::levelOf(levelEnds, exp);
}

SmeltSpan smeltSpan(const Value& ends, int level, std::int64_t total)
{
    // Level 1 counts from 0. Subtracting getMarkExp(ends, 1), which is 30, would shorten the bar:
    // with level 1 ending at 100, a total of 40 has to give 40 of 100, not 10 of 70.
    if (level < 2)
        return {total, getMarkExp(ends, level + 1)};
    return {total - getMarkExp(ends, level), getMarkExp(ends, level + 1) - getMarkExp(ends, level)};
}

std::string chanceText(float percent)
{
    return fmt::format("{:.1f}%", percent);
}

bool groupHolds(const Value& group, const std::string& uuid)
{
    const JsonBox::Array& ids = group["sid"].getArray();
    return std::ranges::any_of(ids, [&](const Value& id) { return id.getString() == uuid; });
}

Value groupMarks(const Value& family, const std::string& worshipped, bool leaveOutWorshipped,
                 const std::string& leaveOut)
{
    JsonBox::Array groups;
    if (!family.isObject())
        return Value(std::move(groups));
    for (const auto& [uuid, record] : family.getObject()) {
        if (uuid == leaveOut || (leaveOutWorshipped && uuid == worshipped))
            continue;
        if (uuid == worshipped) {
            Value group = record;
            group.member("sid") = JsonBox::Array{Value(uuid)};
            group.member("using") = true;
            groups.push_back(std::move(group));
            continue;
        }
        // A full row stops matching, so the next identical mark opens another: 250 equal marks
        // give rows of 100, 100 and 50. The "using" test keeps equal marks out of the worshipped
        // mark's row.
        const auto same = std::ranges::find_if(groups, [&](const Value& group) {
            return !group["using"].getBoolean() && group["level"].getInt64() == record["level"].getInt64() &&
                   group["family_mark_id"].getString() == record["family_mark_id"].getString() &&
                   group["exp"].getInt64() == record["exp"].getInt64() && group["sid"].size() < kMostInGroup;
        });
        if (same != groups.end()) {
            same->member("sid").append(Value(uuid));
            continue;
        }
        Value group = record;
        group.member("sid") = JsonBox::Array{Value(uuid)};
        groups.push_back(std::move(group));
    }
    return Value(std::move(groups));
}

std::string bookStatistics(int collected, int marks)
{
    // Integer division rounds down, so 2 of 3 shows 66%.
    const int share = marks > 0 ? collected * 100 / marks : 0;
    return std::to_string(collected) + "/" + std::to_string(marks) + "(" + std::to_string(share) + "%)";
}

} // namespace familymark
