#include "server/Campaign.h"
#include "server/Handlers.h"

#include <cstdio>
#include <string>

namespace server {
namespace {

/// A level sweep is free this many times; after that each costs gold.
constexpr int kLevelSweepGold = 20;
/// A stage sweep costs this much gold and one energy for each round.
constexpr int kStageSweepGoldPerRound = 5;
/// One chance in this many that a round brings nothing home.
constexpr int kEmptyHandedChance = 3;

/// The outcome of one round, as the sweep menus list it.
enum RoundStat {
    kStatWon = 0,
    kStatNotCleared = 1,
    kStatNoEnergy = 2,
    kStatBagFull = 3,
};

/// What a round may bring home: item ids of "json/item_base.json".
struct Drop {
    const char* iid;
    int num;
};
constexpr Drop kDrops[] = {{"3001", 2}, {"3002", 1}, {"4001", 1}, {"4002", 3}};

using JsonBox::Value;

const Value& openedStages(const Value& state, const std::string& level)
{
    return state["instance_attack_list"][level]["team_info"];
}

bool isCleared(const Value& stage)
{
    return stage["status"].getInt() > 0;
}

/// A fresh 24-character item id: a short number and a letter, then zeros and a count.
std::string newItemId(const Value& items)
{
    for (long long count = 1;; ++count) {
        char id[32];
        std::snprintf(id, sizeof id, "7i%022lld", count);
        if (!items.contains(id))
            return id;
    }
}

/// Adds the drop to a stack of the same item, or to a new one while the bag has room.
bool carryHome(Value& state, const Drop& drop)
{
    Value& items = state.member("item");
    for (auto& [id, record] : items.getObject()) {
        if (record["iid"].getString() == drop.iid) {
            // The whole stack goes out again, since the game replaces what it holds.
            items.member(id).member("num") = record["num"].getInt() + drop.num;
            return true;
        }
    }
    if (int(items.getObject().size()) >= state["user"]["bag"].getInt())
        return false;
    Value& record = items.member(newItemId(items));
    record.member("iid") = drop.iid;
    record.member("num") = drop.num;
    record.member("lv") = 1;
    return true;
}

/// One round against a cleared stage, its energy paid.
Value fightRound(Request& request)
{
    Value& user = request.state.member("user");
    user.member("energy") = user["energy"].getInt() - 1;
    Value row;
    row.member("stat") = int(kStatWon);
    row.member("iid") = "0";
    row.member("num") = 0;
    if (request.chance.below(kEmptyHandedChance) == 0)
        return row;
    const Drop& drop = kDrops[request.chance.below(int(std::size(kDrops)))];
    if (!carryHome(request.state, drop)) {
        row.member("stat") = int(kStatBagFull);
        return row;
    }
    row.member("iid") = drop.iid;
    row.member("num") = drop.num;
    return row;
}

int energyOf(const Request& request)
{
    return request.state["user"]["energy"].getInt();
}

bool payGold(Request& request, int gold)
{
    Value& user = request.state.member("user");
    if (user["gold"].getInt() < gold)
        return false;
    user.member("gold") = user["gold"].getInt() - gold;
    return true;
}

Value rewardsOf(const std::string& level, Value rows)
{
    Value rewards;
    rewards.member(level) = std::move(rows);
    Value data;
    data.member("rewards") = std::move(rewards);
    return data;
}

/// "instance.sweep"(level): one round against every stage opened in the level, in the order of their ids.
/// The day's free sweeps come first; each one after them costs gold.
Reply sweepLevel(Request& request)
{
    const std::string level = request.args.empty() ? "" : request.args[0].getString();
    campaign::regrowEnergy(request.state, request.now);
    const Value& stages = openedStages(request.state, level);
    if (!stages.isObject() || stages.getObject().empty())
        return Reply::refuse(ErrorCode::StageClosed);
    if (energyOf(request) <= 0)
        return Reply::refuse(ErrorCode::NoEnergy);
    Value& sweep = request.state.member("sweep");
    const int used = sweep["current"].getInt();
    if (used >= sweep["free"].getInt() && !payGold(request, kLevelSweepGold))
        return Reply::refuse(ErrorCode::SweepGoldShort);
    sweep.member("current") = used + 1;

    Value rows;
    const JsonBox::Object stageList = stages.getObject();
    for (const auto& [stage, progress] : stageList) {
        Value row;
        if (!isCleared(progress)) {
            row.member("stat") = int(kStatNotCleared);
        } else if (energyOf(request) <= 0) {
            row.member("stat") = int(kStatNoEnergy);
        } else {
            row = fightRound(request);
        }
        rows.member(stage) = std::move(row);
    }
    return Reply::ok({{"data", rewardsOf(level, std::move(rows))}});
}

/// "instance.team_sweep"(level, stage, size): five rounds ("1") or ten ("2") against one cleared stage.
Reply sweepStage(Request& request)
{
    if (request.args.size() < 3)
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string level = request.args[0].getString();
    const std::string stage = request.args[1].getString();
    const std::string size = request.args[2].getString();
    const int rounds = size == "1" ? 5 : size == "2" ? 10 : 0;
    if (rounds == 0)
        return Reply::refuse(ErrorCode::MalformedRequest);
    campaign::regrowEnergy(request.state, request.now);
    if (!isCleared(openedStages(request.state, level)[stage]))
        return Reply::refuse(ErrorCode::StageClosed);
    if (energyOf(request) < rounds)
        return Reply::refuse(ErrorCode::NoEnergy);
    if (!payGold(request, rounds * kStageSweepGoldPerRound))
        return Reply::refuse(ErrorCode::SweepGoldShort);

    Value rows{JsonBox::Array{}};
    for (int round = 0; round < rounds; ++round)
        rows.append(fightRound(request));
    Value byStage;
    byStage.member(stage) = std::move(rows);
    return Reply::ok({{"data", rewardsOf(level, std::move(byStage))}});
}

} // namespace

void addInstanceSweepModule(Handlers& handlers)
{
    handlers.add("instance.sweep", sweepLevel);
    handlers.add("instance.team_sweep", sweepStage);
}

} // namespace server
