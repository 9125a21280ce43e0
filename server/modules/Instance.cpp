/*
 * Runs campaign battles and the two kinds of sweep against stages that the player has opened. An
 * attack checks the stage, energy and daily tries, takes the cost, and hands over to fight, which
 * plays the battle, records a win and draws an award. Sweeps skip the battle: they share
 * fightRound, which spends one energy and may bring a drop home. All of them work on the request's
 * state and regrow energy before testing it, and the checks that refuse come before the costs are
 * taken.
 */
#include "server/Bag.h"
#include "server/Campaign.h"
#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Levels.h"
#include "server/Sums.h"
#include "server/battle/Record.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

using levels::stagesOf;

// Attacks.
constexpr int kEnergyCost = 1;
constexpr const char* kGoldStart = "1";
/// Tries of one stage a day before the next ones cost gold.
constexpr int kDailyTries = 5;
constexpr std::int64_t kDay = 24 * 3600;
/// The server's day starts at midnight of UTC+8.
constexpr std::int64_t kDayShift = 8 * 3600;
constexpr int kWin = 1;

// Sweeps.
/// A level sweep is free this many times; after that each costs gold.
constexpr int kLevelSweepGold = 20;
/// A stage sweep costs this much gold and one energy for each round.
constexpr int kStageSweepGoldPerRound = 5;
/// One chance in this many that a round brings nothing home.
constexpr int kEmptyHandedChance = 3;

/// The outcome of one round, as the sweep menus list it.
enum RoundStat {
    // These numbers are sent as "stat" in the sweep rows, so they must keep their values.
    kStatWon = 0,
    kStatNotCleared = 1,
    kStatNoEnergy = 2,
    kStatBagFull = 3,
};


/// Counts today's try of the stage; the tries left, below 0 once the day's are used up.
int triesLeft(Value& entry, std::int64_t now)
{
    // Shifting by eight hours moves the change of day to 16:00 UTC. A time of 57600 seconds
    // becomes 86400, which is day 1, while one second earlier is still day 0.
    const std::int64_t day = (now + kDayShift) / kDay;
    if (entry["attack_day"].getInt64() != day) {
        entry.member("attack_day") = day;
        entry.member("attack_num") = 0;
    }
    // The extra 1 stands for the try about to be made: with none used the result is 4, with four
    // used 0, with five used -1. The count itself is raised by attack, not here, so calling this
    // twice does no harm.
    return difference(difference(kDailyTries, entry["attack_num"].getInt()), 1);
}

/// A battle's award goes into the bag whether it has room or not.
void giveAward(Value& state, const Value& award)
{
    Value& items = state.member("item");
    const std::string iid = std::to_string(award["iid"].getInt());
    // Without a stack to join, the award gets a new record. Unlike carryHome, this does not look
    // at the size of the bag.
    if (!bag::addToStack(items, iid, award["num"].getInt()))
        items.member(bag::freshKey(items, "5d", items.size() + 1)) =
            Value(Object{{"iid", iid}, {"num", award["num"].getInt()}});
}

// Holds just the table reader. Whatever belongs to a player arrives with the request, so one
// instance can serve all the handlers.
struct Campaign {
    TableReader read;

    Reply attack(Request& request) const;
    Reply fight(Request& request, const std::string& level, const Value& levelData, std::size_t index) const;
    Reply sweepLevel(Request& request) const;
    Reply sweepStage(Request& request) const;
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
    // An iterator into `levelData`, from which the stage's index is worked out at the end;
    // `levelData` must outlive it.
    const auto at =
        std::ranges::find_if(stages, [&](const Value& s) { return s["id"].getString() == stage; });
    Value& state = request.state;
    // The stage must exist in the level's data and also have an entry in the player's progress,
    // which is what marks it as opened.
    if (at == stages.end() || !state["instance_attack_list"][level]["team_info"][stage].isObject())
        return Reply::refuse(ErrorCode::StageClosed);

    campaign::regrowEnergy(state, request.now);
    if (state["user"]["energy"].getInt() < kEnergyCost)
        return {ErrorCode::NoEnergy, Object{{"err", int(ErrorCode::NoEnergy)}}};
    Value& entry = state.member("instance_attack_list").member(level).member("team_info").member(stage);
    const int left = triesLeft(entry, request.now);
    // Answered as a success with a negative "restNum", and neither energy nor a try is used. This
    // is how the paid start gets offered.
    if (left < 0 && !withGold)
        return Reply::ok({{"data", Object{{"restNum", left}}}});
    Value& user = state.member("user");
    // Gold is charged just when the free tries are gone; asking for the gold start earlier costs
    // none.
    if (left < 0) {
        // The level's price, as the game offers it.
        const int price = int(std::strtol(levelData["EnemyPosList"]["gold_start"].getString().c_str(), nullptr, 10));
        // A price that is absent or not a number parses as 0, and is refused here so that the
        // extra try is not given away.
        if (price <= 0)
            return Reply::refuse(ErrorCode::MalformedRequest);
        if (user["gold"].getInt() < price)
            return Reply::refuse(ErrorCode::NotEnoughCurrency);
        user.member("gold") = difference(user["gold"].getInt(), price);
    }
    // Past the last refusal, so energy and the try are taken together. Paid tries raise the count
    // too.
    user.member("energy") = difference(user["energy"].getInt(), kEnergyCost);
    entry.member("attack_num") = sum(entry["attack_num"].getInt(), 1);
    return fight(request, level, levelData, std::size_t(at - stages.begin()));
}

// Expects the energy, the try and any gold to be taken already. A battle that is not won changes
// neither progress nor bag.
Reply Campaign::fight(Request& request, const std::string& level, const Value& levelData,
                      std::size_t index) const
{
    const Value samuri = read("json/samuri_base.json");
    const Value soldiers = read("json/soldier_base.json");
    const Value skills = read("json/skill_base.json");
    const BattleTables tables{samuri, soldiers, skills};
    Value& state = request.state;
    const Value enemies = levels::enemiesOf(levelData, index, tables, state["samuri"]);
    // The random number is the seed of the battle, drawn from the request's own source of chance.
    Value record = fightRecord({state["corp"], state["samuri"]}, {enemies["corp"], enemies["samuri"]}, tables,
                               std::uint64_t(request.chance.below(1 << 30)));
    // `base` and `result` refer into `record`, so `record` may be moved into the reply only after
    // their last use.
    Value& base = record.member("base");
    const Value& result = base["result"];
    if (result["result"].getInt() == kWin) {
        // Level "12" leads to "13". If that level has no stages, both its name and its first stage
        // are passed to recordWin as empty texts, meaning that nothing follows.
        const std::string next = std::to_string(std::atoi(level.c_str()) + 1);
        const Value nextData = read("level/" + next + "/data.json");
        const std::string nextFirst =
            stagesOf(nextData).empty() ? "" : stagesOf(nextData)[0]["id"].getString();
        campaign::recordWin(state, level, levels::stageIds(levelData),
                            stagesOf(levelData)[index]["id"].getString(), result["star"].getInt(),
                            nextFirst.empty() ? "" : next, nextFirst);
        const Array drops = levels::dropsOf(levelData, stagesOf(levelData)[index]);
        if (!drops.empty()) {
            // Each drop is equally likely. The award is a copy: the bag receives its item and
            // number first, and the level and the full drop list are then added for the reply
            // alone.
            Value award = drops[std::size_t(request.chance.below(int(drops.size())))];
            giveAward(state, award);
            award.member("lv") = 1;
            award.member("drop_list") = drops;
            base.member("rewards") = std::move(award);
        }
    }
    // A negative count would offer the paid start again in place of this battle.
    const int rest = sum(triesLeft(state.member("instance_attack_list")
                                       .member(level)
                                       .member("team_info")
                                       .member(stagesOf(levelData)[index]["id"].getString()),
                                   request.now),
                         1);
    // triesLeft allows for a coming try, so 1 was added back. After the first battle of the day
    // that is 3 + 1 = 4, after the fifth -1 + 1 = 0. A paid sixth would give -1, which is raised
    // to 0.
    const Object data{{"battle_data", std::move(record)}, {"restNum", std::max(rest, 0)}};
    return Reply::ok({{"data", data}});
}

// Returns a reference into the state, not a copy, so it is valid only as long as that part of the
// state stays in place.
const Value& openedStages(const Value& state, const std::string& level)
{
    return state["instance_attack_list"][level]["team_info"];
}

bool isCleared(const Value& stage)
{
    return stage["status"].getInt() > 0;
}

/// Adds the drop to a stack of the same item, or to a new one while the bag has room.
bool carryHome(Value& state, const std::string& iid, int num)
{
    Value& items = state.member("item");
    // Tried before the room is tested, so a full bag still accepts more of an item that it already
    // has.
    if (bag::addToStack(items, iid, num))
        return true;
    // The limit counts records, not pieces: a stack of 50 takes up one place.
    if (int(items.getObject().size()) >= state["user"]["bag"].getInt())
        return false;
    Value& record = items.member(bag::freshKey(items, "7i", 1));
    record.member("iid") = iid;
    record.member("num") = num;
    record.member("lv") = 1;
    return true;
}

/// What a sweep of the stage may bring home: the rewards that its card shows.
Array sweepDrops(const Value& levelData, const std::string& stage)
{
    for (const Value& entry : stagesOf(levelData))
        if (entry["id"].getString() == stage)
            return levels::dropsOf(levelData, entry);
    // A stage missing from the level's data has no drops; its rounds then still cost energy and
    // come home empty.
    return {};
}

/// One round against a cleared stage, its energy paid.
Value fightRound(Request& request, const Array& drops)
{
    // Takes the energy without testing it, so callers must make sure beforehand that at least 1 is
    // left.
    Value& user = request.state.member("user");
    user.member("energy") = difference(user["energy"].getInt(), 1);
    Value row;
    row.member("stat") = int(kStatWon);
    row.member("iid") = "0";
    row.member("num") = 0;
    // A roll of 0 out of 0, 1 and 2 means empty hands. The row then still says won, with item "0"
    // and number 0, which is how it differs from a full bag.
    if (drops.empty() || request.chance.below(kEmptyHandedChance) == 0)
        return row;
    const Value& drop = drops[std::size_t(request.chance.below(int(drops.size())))];
    const std::string iid = std::to_string(drop["iid"].getInt());
    // The drop is lost when there is no place for it. The row keeps item "0" and the energy stays
    // spent.
    if (!carryHome(request.state, iid, drop["num"].getInt())) {
        row.member("stat") = int(kStatBagFull);
        return row;
    }
    row.member("iid") = iid;
    row.member("num") = drop["num"].getInt();
    return row;
}

int energyOf(const Request& request)
{
    return request.state["user"]["energy"].getInt();
}

// Either takes the whole sum or leaves the gold untouched and returns false.
bool payGold(Request& request, int gold)
{
    Value& user = request.state.member("user");
    if (user["gold"].getInt() < gold)
        return false;
    user.member("gold") = difference(user["gold"].getInt(), gold);
    return true;
}

// Both sweeps answer in the shape rewards, level, stage. Under a stage, sweepLevel puts a single
// row, and sweepStage a list with one row for each round.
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
Reply Campaign::sweepLevel(Request& request) const
{
    const std::string level = request.args.empty() ? "" : request.args[0].getString();
    campaign::regrowEnergy(request.state, request.now);
    const Value& stages = openedStages(request.state, level);
    if (!stages.isObject() || stages.getObject().empty())
        return Reply::refuse(ErrorCode::StageClosed);
    // One energy is enough to start, because stages that cannot be paid for are marked in their
    // rows below. Testing it before the gold keeps a refused sweep free of charge.
    if (energyOf(request) <= 0)
        return Reply::refuse(ErrorCode::NoEnergy);
    Value& sweep = request.state.member("sweep");
    const int used = sweep["current"].getInt();
    // With "free" at 3, sweeps that find "current" at 0, 1 or 2 cost nothing, and the next one
    // costs 20 gold. Gold is touched only when the free ones are used up.
    if (used >= sweep["free"].getInt() && !payGold(request, kLevelSweepGold))
        return Reply::refuse(ErrorCode::SweepGoldShort);
    sweep.member("current") = sum(used, 1);

    const Value levelData = read("level/" + level + "/data.json");
    Value rows;
    // A copy, so that the walk does not depend on the state that fightRound changes on the way.
    const JsonBox::Object stageList = stages.getObject();
    for (const auto& [stage, progress] : stageList) {
        Value row;
        // Uncleared stages are sorted out first and cost no energy. With 2 energy and three
        // cleared stages, the first two are fought and the third is reported as lacking energy.
        if (!isCleared(progress)) {
            row.member("stat") = int(kStatNotCleared);
        } else if (energyOf(request) <= 0) {
            row.member("stat") = int(kStatNoEnergy);
        } else {
            row = fightRound(request, sweepDrops(levelData, stage));
        }
        rows.member(stage) = std::move(row);
    }
    return Reply::ok({{"data", rewardsOf(level, std::move(rows))}});
}

/// "instance.team_sweep"(level, stage, size): five rounds ("1") or ten ("2") against one cleared stage.
Reply Campaign::sweepStage(Request& request) const
{
    if (request.args.size() < 3)
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string level = request.args[0].getString();
    const std::string stage = request.args[1].getString();
    const std::string size = request.args[2].getString();
    // Other sizes give 0 rounds, which is refused before anything is charged.
    const int rounds = size == "1" ? 5 : size == "2" ? 10 : 0;
    if (rounds == 0)
        return Reply::refuse(ErrorCode::MalformedRequest);
    campaign::regrowEnergy(request.state, request.now);
    if (!isCleared(openedStages(request.state, level)[stage]))
        return Reply::refuse(ErrorCode::StageClosed);
    // The energy for all rounds must be there at the start, unlike in sweepLevel, so fightRound
    // cannot run out halfway. It is still taken round by round.
    if (energyOf(request) < rounds)
        return Reply::refuse(ErrorCode::NoEnergy);
    // Paid in one sum: 25 gold for five rounds, 50 for ten.
    if (!payGold(request, rounds * kStageSweepGoldPerRound))
        return Reply::refuse(ErrorCode::SweepGoldShort);

    // Looked up once, since all the rounds are against the same stage.
    const Array drops = sweepDrops(read("level/" + level + "/data.json"), stage);
    Value rows{JsonBox::Array{}};
    for (int round = 0; round < rounds; ++round)
        rows.append(fightRound(request, drops));
    Value byStage;
    byStage.member(stage) = std::move(rows);
    return Reply::ok({{"data", rewardsOf(level, std::move(byStage))}});
}

} // namespace

void addInstanceModule(Handlers& handlers, TableReader read)
{
    // Each handler holds a share of the campaign, which keeps it and its table reader alive after
    // this function returns.
    const auto campaign = std::make_shared<const Campaign>(Campaign{std::move(read)});
    handlers.add("instance.attack", [campaign](Request& request) { return campaign->attack(request); });
    handlers.add("instance.sweep", [campaign](Request& request) { return campaign->sweepLevel(request); });
    handlers.add("instance.team_sweep", [campaign](Request& request) { return campaign->sweepStage(request); });
}

} // namespace server
