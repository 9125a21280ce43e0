#include "server/Campaign.h"
#include "server/Handlers.h"
#include "server/battle/Simulator.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

constexpr int kEnergyCost = 1;
constexpr int kGoldStartPrice = 100;
constexpr const char* kGoldStart = "1";
/// Tries of one stage a day before the next ones cost gold.
constexpr int kDailyTries = 5;
constexpr std::int64_t kDay = 24 * 3600;
/// The server's day starts at midnight of UTC+8.
constexpr std::int64_t kDayShift = 8 * 3600;
constexpr int kMaxEnemies = 9;
/// The troop table's rows from this id up are the vermilion twins of the player's indigo troops.
constexpr int kFirstEnemyTroop = 11;
constexpr int kWin = 1;

const Array& stagesOf(const Value& levelData)
{
    return levelData["EnemyPosList"]["EnemyPos"].getArray();
}

/// The ids of the stages, in map order.
Array stageIds(const Value& levelData)
{
    Array ids;
    for (const Value& stage : stagesOf(levelData))
        ids.emplace_back(stage["id"].getString());
    return ids;
}

/// The items that the stage names as its rewards; a stage that names none drops what its level names.
Array dropsOf(const Value& levelData, const Value& stage)
{
    const auto itemsOf = [](const std::string& reward, Array& into) {
        std::size_t from = 0;
        while (from <= reward.size()) {
            const std::size_t comma = std::min(reward.find(',', from), reward.size());
            const int iid = std::atoi(reward.substr(from, comma - from).c_str());
            if (iid > 0 && std::ranges::none_of(into, [iid](const Value& d) { return d["iid"].getInt() == iid; }))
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

/// The level that the stage's card shows ("Lv.5"); 0 when it names none.
int stageLevel(const Value& stage)
{
    const std::string& text = stage["level"].getString();
    const std::size_t digits = text.find_first_of("0123456789");
    return digits == std::string::npos ? 0 : std::atoi(text.c_str() + digits);
}

/// The stage's enemies: one more for every second stage further into the level, led by the table's samurai
/// from the weakest up, with the vermilion troops (every troop when the table has none), and as strong as the
/// stage's level.
Value enemiesOf(const Value& levelData, std::size_t index, const BattleTables& tables)
{
    const auto idOf = [](const Value& row) { return (row["ID"].isNull() ? row["id"] : row["ID"]).getString(); };
    std::vector<const Value*> leaders;
    for (const Value& row : tables.samuri["base"]["base"].getArray())
        leaders.push_back(&row);
    std::ranges::stable_sort(leaders, {}, [](const Value* row) { return std::atoi((*row)["HP"].getString().c_str()); });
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
    for (int slot = 1; slot <= count; ++slot) {
        const std::string key = fmt::format("{}e{:022}", slot, index);
        const std::size_t turn = index / 2 + std::size_t(slot) - 1;
        const Value& leader = leaders.empty() ? Value::null() : *leaders[turn % leaders.size()];
        const Value& troop = troops.empty() ? Value::null() : *troops[std::size_t(slot) % troops.size()];
        Object entry{{"ID", slot}, {"Leader", idOf(leader)}, {"Member", idOf(troop)}};
        if (const int level = stageLevel(stage); level > 0)
            entry["lv"] = level;
        samuri[key] = std::move(entry);
        corp[std::to_string(slot)] = key;
        if (slot == 1)
            corp["leader"] = key;
    }
    return Object{{"corp", std::move(corp)}, {"samuri", std::move(samuri)}};
}

/// Counts today's try of the stage; the tries left, below 0 once the day's are used up.
int triesLeft(Value& entry, std::int64_t now)
{
    const std::int64_t day = (now + kDayShift) / kDay;
    if (entry["attack_day"].getInt64() != day) {
        entry.member("attack_day") = day;
        entry.member("attack_num") = 0;
    }
    return kDailyTries - entry["attack_num"].getInt() - 1;
}

std::string freshItemKey(const Value& items)
{
    for (std::size_t serial = items.size() + 1;; ++serial) {
        std::string key = fmt::format("5d{:022}", serial);
        if (!items.contains(key))
            return key;
    }
}

void giveItem(Value& state, const Value& award)
{
    Value& items = state.member("item");
    const std::string iid = std::to_string(award["iid"].getInt());
    for (const auto& [key, stack] : items.getObject()) {
        if (stack["iid"].getString() == iid) {
            items.member(key).member("num") = stack["num"].getInt() + award["num"].getInt();
            return;
        }
    }
    items.member(freshItemKey(items)) = Value(Object{{"iid", iid}, {"num", award["num"].getInt()}});
}

struct Campaign {
    TableReader read;

    Reply attack(Request& request) const;
    Reply fight(Request& request, const std::string& level, const Value& levelData, std::size_t index) const;
};

Reply Campaign::attack(Request& request) const
{
    const Array& args = request.args;
    if (args.size() < 2 || !args[0].isString() || !args[1].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& level = args[0].getString();
    const std::string& stage = args[1].getString();
    const bool withGold = args.size() > 2 && args[2].getString() == kGoldStart;
    const Value levelData = read("level/" + level + "/data.json");
    const Array& stages = stagesOf(levelData);
    const auto at = std::ranges::find_if(stages, [&](const Value& s) { return s["id"].getString() == stage; });
    Value& state = request.state;
    if (at == stages.end() || !state["instance_attack_list"][level]["team_info"][stage].isObject())
        return Reply::refuse(ErrorCode::StageClosed);

    campaign::regrowEnergy(state, request.now);
    if (state["user"]["energy"].getInt() < kEnergyCost)
        return {ErrorCode::NoEnergy, Object{{"err", int(ErrorCode::NoEnergy)}}};
    Value& entry = state.member("instance_attack_list").member(level).member("team_info").member(stage);
    const int left = triesLeft(entry, request.now);
    if (left < 0 && !withGold)
        return Reply::ok({{"data", Object{{"restNum", left}}}});
    Value& user = state.member("user");
    if (left < 0) {
        if (user["gold"].getInt() < kGoldStartPrice)
            return Reply::refuse(ErrorCode::NotEnoughCurrency);
        user.member("gold") = user["gold"].getInt() - kGoldStartPrice;
    }
    user.member("energy") = user["energy"].getInt() - kEnergyCost;
    entry.member("attack_num") = entry["attack_num"].getInt() + 1;
    return fight(request, level, levelData, std::size_t(at - stages.begin()));
}

Reply Campaign::fight(Request& request, const std::string& level, const Value& levelData, std::size_t index) const
{
    const Value samuri = read("json/samuri_base.json");
    const Value soldiers = read("json/soldier_base.json");
    const Value skills = read("json/skill_base.json");
    const BattleTables tables{samuri, soldiers, skills};
    Value& state = request.state;
    const Value enemies = enemiesOf(levelData, index, tables);
    Value base = simulateBattle({state["corp"], state["samuri"]}, {enemies["corp"], enemies["samuri"]}, tables,
                                std::uint64_t(request.chance.below(1 << 30)));
    const Value& result = base["result"];
    if (result["result"].getInt() == kWin) {
        const std::string next = std::to_string(std::atoi(level.c_str()) + 1);
        const Value nextData = read("level/" + next + "/data.json");
        const std::string nextFirst = stagesOf(nextData).empty() ? "" : stagesOf(nextData)[0]["id"].getString();
        campaign::recordWin(state, level, stageIds(levelData), stagesOf(levelData)[index]["id"].getString(),
                            result["star"].getInt(), nextFirst.empty() ? "" : next, nextFirst);
        const Array drops = dropsOf(levelData, stagesOf(levelData)[index]);
        if (!drops.empty()) {
            Value award = drops[std::size_t(request.chance.below(int(drops.size())))];
            giveItem(state, award);
            award.member("lv") = 1;
            award.member("drop_list") = drops;
            base.member("rewards") = std::move(award);
        }
    }
    // A negative count would offer the paid start again in place of this battle.
    const int rest = triesLeft(state.member("instance_attack_list").member(level).member("team_info")
                                   .member(stagesOf(levelData)[index]["id"].getString()),
                               request.now) + 1;
    const Object data{{"battle_data", Object{{"base", std::move(base)}}}, {"restNum", std::max(rest, 0)}};
    return Reply::ok({{"data", data}});
}

} // namespace

void addInstanceModule(Handlers& handlers, TableReader read)
{
    handlers.add("instance.attack", [campaign = Campaign{std::move(read)}](Request& request) {
        return campaign.attack(request);
    });
}

} // namespace server
