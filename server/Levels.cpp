#include "server/Levels.h"

#include "server/battle/Simulator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

namespace server::levels {
namespace {

constexpr int kMaxEnemies = 9;
/// The troop table's rows from this id up are the vermilion twins of the player's indigo troops.
constexpr int kFirstEnemyTroop = 11;
/// The slots that a stage's enemies take, one after another: the front file from its middle out, then
/// the files behind it, so that a few enemies stand in the middle of their side facing the player.
constexpr int kFormationOrder[kMaxEnemies] = {4, 1, 7, 5, 2, 8, 6, 3, 9};

/// The level that the stage's card shows ("Lv.5"); 0 when it names none.
int stageLevel(const Value& stage)
{
    const std::string& text = stage["level"].getString();
    const std::size_t digits = text.find_first_of("0123456789");
    return digits == std::string::npos ? 0 : std::atoi(text.c_str() + digits);
}

} // namespace

const Array& stagesOf(const Value& levelData)
{
    return levelData["EnemyPosList"]["EnemyPos"].getArray();
}

Array stageIds(const Value& levelData)
{
    Array ids;
    for (const Value& stage : stagesOf(levelData))
        ids.emplace_back(stage["id"].getString());
    return ids;
}

Array dropsOf(const Value& levelData, const Value& stage)
{
    const auto itemsOf = [](const std::string& reward, Array& into) {
        std::size_t from = 0;
        while (from <= reward.size()) {
            const std::size_t comma = std::min(reward.find(',', from), reward.size());
            const int iid = std::atoi(reward.substr(from, comma - from).c_str());
            if (iid > 0 &&
                std::ranges::none_of(into, [iid](const Value& d) { return d["iid"].getInt() == iid; }))
                into.emplace_back(Object{{"iid", iid}, {"num", 1}});
            from = comma + 1;
        }
    };
    Array drops;
    itemsOf(stage["reward"].getString(), drops);
    if (drops.empty())
        for (const Value& other : stagesOf(levelData))
            itemsOf(other["reward"].getString(), drops);
    return drops;
}

/// The stage's enemies: one more for every second stage further into the level, led by the table's samurai
/// from the weakest up, with the vermilion troops (every troop when the table has none), and as strong as the
/// stage's level.
Value enemiesOf(const Value& levelData, std::size_t index, const BattleTables& tables, const Value& playerSamuri)
{
    const auto idOf = [](const Value& row) {
        return (row["ID"].isNull() ? row["id"] : row["ID"]).getString();
    };
    // The player's own generals do not stand on the other side too, under the same name and face.
    std::set<std::string> own;
    if (playerSamuri.isObject())
        for (const auto& [key, samurai] : playerSamuri.getObject())
            own.insert(samurai["sid"].getString());
    std::vector<const Value*> leaders;
    for (const Value& row : tables.samuri["base"]["base"].getArray())
        if (!own.contains(idOf(row)))
            leaders.push_back(&row);
    if (leaders.empty())
        for (const Value& row : tables.samuri["base"]["base"].getArray())
            leaders.push_back(&row);
    std::ranges::stable_sort(leaders, {},
                             [](const Value* row) { return std::atoi((*row)["HP"].getString().c_str()); });
    std::vector<const Value*> troops;
    for (const Value& row : tables.soldiers["base"]["base"].getArray())
        if (std::atoi(idOf(row).c_str()) >= kFirstEnemyTroop)
            troops.push_back(&row);
    if (troops.empty())
        for (const Value& row : tables.soldiers["base"]["base"].getArray())
            troops.push_back(&row);
    const Value& stage = stagesOf(levelData)[index];
    Object corp{{"ID", stage["id"].getString()}};
    Object samuri;
    const int count = std::min(int(index) / 2 + 1, kMaxEnemies);
    for (int n = 1; n <= count; ++n) {
        const std::string key = fmt::format("{}e{:022}", n, index);
        const std::size_t turn = index / 2 + std::size_t(n) - 1;
        const Value& leader = leaders.empty() ? Value::null() : *leaders[turn % leaders.size()];
        const Value& troop = troops.empty() ? Value::null() : *troops[std::size_t(n) % troops.size()];
        Object entry{{"ID", n}, {"Leader", idOf(leader)}, {"Member", idOf(troop)}};
        if (const int level = stageLevel(stage); level > 0)
            entry["lv"] = level;
        samuri[key] = std::move(entry);
        corp[std::to_string(kFormationOrder[std::size_t(n) - 1])] = key;
        if (n == 1)
            corp["leader"] = key;
    }
    return Object{{"corp", std::move(corp)}, {"samuri", std::move(samuri)}};
}

} // namespace server::levels
