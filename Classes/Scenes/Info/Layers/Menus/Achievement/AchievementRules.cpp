/*
 * Decides what the tasks and achievements menu lists, in which order and with which percentage,
 * working on JSON values without touching them. Lists come back as row indexes instead of copies,
 * so they hold only for the table they were computed from. Task standings come from the player's
 * separate entries, achievement standings from "_status" inside the rows themselves.
 */
#include "Scenes/Info/Layers/Menus/Achievement/AchievementRules.h"

#include "Modules/DatModuleUtil.h"

#include <array>
#include <charconv>
#include <utility>

using JsonBox::Value;

namespace achievements {
int number(const Value& value)
{
    if (value.isInteger())
        return value.getInt();
    const std::string& text = value.getString();
    int parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Parsing stops at the first character that is no digit: "12a" gives 12, while "a12" and a
    // number too large for an int give 0.
    return result.ec == std::errc() ? parsed : 0;
}

int percentOf(long long current, long long target)
{
    // Multiplying first keeps the fraction until the division: 3 of 8 gives 300 / 8 = 37. Nothing
    // caps the result, so 12 of 8 gives 150.
    return target == 0 ? 0 : int(current * 100 / target);
}

const Value& taskEntry(const Value& list, int id)
{
    for (const Value& entry : list.getArray())
        if (entry["id"].getInt() == id)
            return entry;
    return Value::null();
}

std::vector<std::size_t> taskOrder(const Value& tasks, const Value& list)
{
    std::vector<std::size_t> order;
    // One pass per status keeps the table's order within each group.
    for (const int status : {kDone, kOpen, kTaken})
        for (std::size_t at = 0; at < tasks.size(); ++at) {
            const Value& entry = taskEntry(list, number(tasks[at]["ID"]));
            if ((entry.isNull() ? kOpen : entry["status"].getInt()) == status)
                order.push_back(at);
        }
    return order;
}

int taskPercent(const Value& task, const Value& entry)
{
    return percentOf(number(entry["num"]), number(task["Var"]));
}

std::map<std::string, std::vector<std::string>> achievementGroups(const Value& rows)
{
    std::map<std::string, std::vector<std::string>> groups;
    // Two passes put claimable rows ahead of open ones in the same tab.
    for (std::size_t at = 0; at < rows.size(); ++at)
        if (rows[at]["_status"].getInt() == kDone)
            groups[rows[at]["group"].getString()].push_back(std::to_string(at));
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const Value& row = rows[at];
        if (row["_status"].getInt() != kOpen)
            continue;
        const std::string& link = row["idlink"].getString();
        // A link of "0" means none, like an empty one.
        if (link.empty() || link == "0" ||
            DatModuleUtil::getValueByIDReadOnly(rows, link)["_status"].getInt() == kTaken)
            groups[row["group"].getString()].push_back(std::to_string(at));
    }
    return groups;
}

Shortcut shortcutFor(const std::string& code)
{
    static const std::array<std::pair<const char*, Shortcut>, 11> kCodes = {{
        {"zt", {Shortcut::kBuilding, "house"}},
        {"zm", {Shortcut::kBuilding, "barrack"}},
        {"zb", {Shortcut::kBuilding, "barrack"}},
        {"ck", {Shortcut::kStore, ""}},
        {"hc", {Shortcut::kMenu, "menu_samuri_list.ccbi"}},
        {"dz", {Shortcut::kBuilding, "blacksmith"}},
        {"zy", {Shortcut::kMenu, "menu_level_list.ccbi"}},
        {"sy", {Shortcut::kMenu, "menu_bag.ccbi"}},
        {"sh", {Shortcut::kArena, ""}},
        {"hz", {Shortcut::kArena, ""}},
        {"xks", {Shortcut::kArena, ""}},
    }};
    // An unlisted code, the empty one included, falls through to kNone.
    for (const auto& [name, shortcut] : kCodes)
        if (code == name)
            return shortcut;
    return {};
}

} // namespace achievements
