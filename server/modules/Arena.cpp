#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/Tables.h"
#include "server/modules/Rewards.h"
#include "server/battle/Record.h"
#include "server/world/Pool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <vector>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;
using server::world::Pool;
using server::world::PoolPlayer;

namespace server {
namespace {

/// The arena opens with the headquarters at this level.
constexpr int kArenaHqLevel = 4;
/// The day's rivals of the league, as a new set gives them.
constexpr std::size_t kLeagueRivals = 3;
/// What a won league fight adds to the day's and the week's score.
constexpr int kLeagueWinScore = 15;
/// A new set of rivals costs this much gold until the arena's state says otherwise.
constexpr int kRefreshGoldCost = 10;
// What the fee of a league fight is made of, in coin: as the game shows it beside the start button.
constexpr int kFeePerSamurai = 100;
constexpr int kFeePerLevelAndRarity = 10;
constexpr int kWin = 1;
/// The kizuna that a won friend match brings, as the arena's state tells the game beforehand.
constexpr int kMatchKizuna = 20;
/// Players of the ladder offered above the player's own rank.
constexpr int kChallengers = 5;
/// How long the ladder cools down after each challenge.
constexpr std::int64_t kChallengeCooldown = 10 * 60;
/// The reputation of a won challenge: a base, and more for a rival ranked higher.
constexpr int kChallengeReputation = 30;
constexpr int kReputationPerRank = 5;
/// One more challenge costs this much gold, as the question before the purchase says.
constexpr int kCreditGold = 10;
constexpr int kChallengeEnergyLimit = 5;
/// Friend matches start again each day at midnight in UTC+8.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kUtc8 = 8 * 3600;
constexpr int kStatusFriend = 1;

bool arenaOpen(const Value& state)
{
    return state["city"]["hq"]["lv"].getInt() >= kArenaHqLevel;
}

/// The player's arena, with the counters that a player who never fought there starts from.
Value& arenaOf(Value& state)
{
    Value& arena = state.member("arena");
    arena.makeObject();
    const auto start = [&](const char* key, Value value) {
        if (arena[key].isNull())
            arena.member(key) = std::move(value);
    };
    for (const char* counter : {"today_score", "score", "success", "failure", "rate", "series_success",
                                "score_bonus", "kizuna"})
        start(counter, 0);
    start("refresh_gold_cost", kRefreshGoldCost);
    start("today_rivals", Array{});
    return arena;
}

/// 1 for the best: how many of the world's players stand above the score.
int leagueRank(int score)
{
    const std::vector<PoolPlayer>& players = Pool::shared().players();
    return 1 + int(std::ranges::count_if(players, [score](const PoolPlayer& p) { return p.score > score; }));
}

/// A rival's row as the player sees it: with the relation that the player's friend list keeps, so that a
/// friend or a player already asked shows no ask button.
Value rivalRow(const PoolPlayer& player, const Value& state)
{
    const Value& relation = state["friends"][player.uid];
    return Pool::row(player, relation.isObject() ? relation["status"].getInt() : -1);
}

/// `count` players of the world whose score lies near the player's, none of `taken`, in a random order
/// of the nearest dozen.
Array chooseRivals(const Value& state, int score, std::size_t count, const std::set<std::string>& taken,
                   Chance& chance)
{
    std::vector<const PoolPlayer*> near;
    for (const PoolPlayer& player : Pool::shared().players())
        if (!taken.contains(player.uid))
            near.push_back(&player);
    std::ranges::stable_sort(near, [score](const PoolPlayer* a, const PoolPlayer* b) {
        return std::abs(a->score - score) < std::abs(b->score - score);
    });
    near.resize(std::min(near.size(), std::max<std::size_t>(count * 4, 12)));
    Array rivals;
    while (rivals.size() < count && !near.empty()) {
        const std::size_t at = std::size_t(chance.below(int(near.size())));
        rivals.push_back(rivalRow(*near[at], state));
        near.erase(near.begin() + std::ptrdiff_t(at));
    }
    return rivals;
}

std::set<std::string> uidsOf(const Value& rows)
{
    std::set<std::string> uids;
    for (const Value& row : rows.getArray())
        uids.insert(row["uid"].getString());
    return uids;
}

/// The coin that a league fight costs the player's corps: each samurai a fee, more with level and rarity.
std::int64_t fightFee(const Value& state)
{
    const Value& samuriTable = contentTable("json/samuri_base.json");
    std::int64_t fee = 0;
    for (int slot = 1; slot <= 9; ++slot) {
        const std::string& uid = state["corp"][std::to_string(slot)].getString();
        const Value& record = state["samuri"][uid];
        if (uid.empty() || uid == "0" || !record.isObject())
            continue;
        int rarity = 0;
        for (const Value& row : tableRows(samuriTable))
            if (rowId(row) == record["sid"].getString())
                rarity = std::atoi(row["Rare"].getString().c_str());
        fee = sum(fee, sum<std::int64_t, std::int64_t>(
                           kFeePerSamurai, product<std::int64_t, std::int64_t>(
                                               std::max(0, record["lv"].getInt() - 1),
                                               std::int64_t(kFeePerLevelAndRarity) * rarity)));
    }
    return fee;
}

/// A new set of rivals for gold. The list keeps its length at least, since the game's copy never shrinks.
Reply refreshEnemyList(Request& request)
{
    Value& state = request.state;
    if (!arenaOpen(state))
        return Reply::refuse(ErrorCode::ArenaClosed);
    Value& arena = arenaOf(state);
    Value& user = state.member("user");
    const int price = arena["refresh_gold_cost"].getInt();
    if (user["gold"].getInt64() < price)
        return Reply::refuse(ErrorCode::NotEnoughGold);
    user.member("gold") = difference(user["gold"].getInt64(), std::int64_t(price));
    const std::size_t count = std::max(kLeagueRivals, arena["today_rivals"].getArray().size());
    Array rivals = chooseRivals(state, arena["score"].getInt(), count, uidsOf(arena["today_rivals"]), request.chance);
    if (rivals.size() < count)
        return Reply::refuse(ErrorCode::RivalUnknown);
    arena.member("today_rivals") = Value(std::move(rivals));
    arena.member("score_bonus") = kLeagueWinScore;
    return Reply::ok({{"data", arena["today_rivals"]}});
}

/// The counters of the arena that a fight changed, as the record carries them for the game's merge.
Value countersOf(const Value& arena)
{
    Object counters;
    for (const char* key : {"today_score", "score", "rank", "success", "failure", "rate", "series_success",
                            "score_bonus"})
        counters[key] = arena[key];
    return Value(std::move(counters));
}

/// Counts the fight's outcome into the arena's standing.
void countOutcome(Value& arena, bool won)
{
    arena.member(won ? "success" : "failure") = sum(arena[won ? "success" : "failure"].getInt(), 1);
    arena.member("series_success") = won ? sum(arena["series_success"].getInt(), 1) : 0;
    const int fights = arena["success"].getInt() + arena["failure"].getInt();
    arena.member("rate") = fights > 0 ? int(std::int64_t(arena["success"].getInt()) * 100 / fights) : 0;
}

/// A league fight against one of the day's rivals. A win scores, and the beaten rival gives way to a new
/// one at the end of the list; the game removes and appends on its own copy, so the record tells it only
/// what to append.
Reply todayBattle(Request& request)
{
    Value& state = request.state;
    if (!arenaOpen(state))
        return Reply::refuse(ErrorCode::ArenaClosed);
    if (request.args.empty() || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& uid = request.args[0].getString();
    Value& arena = arenaOf(state);
    const Array& rivals = arena["today_rivals"].getArray();
    const auto beaten = std::ranges::find_if(rivals, [&](const Value& row) { return row["uid"].getString() == uid; });
    const PoolPlayer* rival = Pool::shared().find(uid);
    if (beaten == rivals.end() || !rival)
        return Reply::refuse(ErrorCode::RivalUnknown);
    Value& user = state.member("user");
    const std::int64_t fee = fightFee(state);
    if (user["coin"].getInt64() < fee)
        return Reply::refuse(ErrorCode::NotEnoughCoin);
    user.member("coin") = difference(user["coin"].getInt64(), fee);

    Value record = fightRecord({state["corp"], state["samuri"]}, Pool::side(*rival), contentBattleTables(),
                               std::uint64_t(request.chance.below(1 << 30)));
    const bool won = record["base"]["result"]["result"].getInt() == kWin;
    countOutcome(arena, won);
    Array append;
    if (won) {
        arena.member("today_score") = sum(arena["today_score"].getInt(), kLeagueWinScore);
        arena.member("score") = sum(arena["score"].getInt(), kLeagueWinScore);
        append = chooseRivals(state, arena["score"].getInt(), 1, uidsOf(arena["today_rivals"]), request.chance);
        // With nobody left to offer, the beaten rival comes round again.
        if (append.empty())
            append.push_back(rivalRow(*rival, state));
        Array kept;
        bool removed = false;
        for (const Value& row : arena["today_rivals"].getArray()) {
            if (!removed && row["uid"].getString() == uid) {
                removed = true;
                continue;
            }
            kept.push_back(row);
        }
        // The list keeps its length: the newcomer takes the beaten rival's room.
        for (const Value& row : append)
            kept.push_back(row);
        arena.member("today_rivals") = Value(std::move(kept));
    }
    arena.member("rank") = leagueRank(arena["score"].getInt());
    arena.member("score_bonus") = won ? kLeagueWinScore : 0;
    Value& base = record.member("base");
    base.member("arena") = countersOf(arena);
    base.member("today_rivals_append") = Value(std::move(append));
    return Reply::ok({{"data", std::move(record)}});
}

std::int64_t dayOf(std::int64_t now)
{
    return (now + kUtc8) / kDay;
}

/// The player's friends as the match lists them, in the order of the pool, each with "today_battle" 1
/// once fought today.
Array friendRows(const Value& state, std::int64_t now)
{
    Array rows;
    const Value& fought = state["arena"]["friend_battles"];
    for (const PoolPlayer& player : Pool::shared().players()) {
        const Value& entry = state["friends"][player.uid];
        if (!entry.isObject() || entry["status"].getInt() != kStatusFriend)
            continue;
        Value row = Pool::row(player, kStatusFriend);
        row.member("today_battle") = fought[player.uid].getInt64() == dayOf(now) ? 1 : 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

/// The friends to fight today. The list is the game's to keep; the server remembers whom it fought.
Reply refreshFriendList(Request& request)
{
    Value& state = request.state;
    if (!arenaOpen(state))
        return Reply::refuse(ErrorCode::ArenaClosed);
    Value& arena = arenaOf(state);
    arena.member("kizuna") = kMatchKizuna;
    arena.member("score_bonus") = 0;
    return Reply::ok({{"data", Value(friendRows(state, request.now))}});
}

/// A match against a friend not fought today; a win brings the kizuna that the arena's state named.
Reply friendBattle(Request& request)
{
    Value& state = request.state;
    if (!arenaOpen(state))
        return Reply::refuse(ErrorCode::ArenaClosed);
    if (request.args.empty() || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& uid = request.args[0].getString();
    const PoolPlayer* rival = Pool::shared().find(uid);
    const Value& entry = state["friends"][uid];
    if (!rival || !entry.isObject() || entry["status"].getInt() != kStatusFriend)
        return Reply::refuse(ErrorCode::RivalUnknown);
    Value& arena = arenaOf(state);
    if (arena["friend_battles"][uid].getInt64() == dayOf(request.now))
        return Reply::refuse(ErrorCode::FoughtToday);
    Value& user = state.member("user");
    const std::int64_t fee = fightFee(state);
    if (user["coin"].getInt64() < fee)
        return Reply::refuse(ErrorCode::NotEnoughCoin);
    user.member("coin") = difference(user["coin"].getInt64(), fee);

    Value record = fightRecord({state["corp"], state["samuri"]}, Pool::side(*rival), contentBattleTables(),
                               std::uint64_t(request.chance.below(1 << 30)));
    const bool won = record["base"]["result"]["result"].getInt() == kWin;
    arena.member("friend_battles").member(uid) = dayOf(request.now);
    if (won)
        user.member("kizuna") = sum(user["kizuna"].getInt64(), std::int64_t(arena["kizuna"].getInt()));
    arena.member("kizuna") = kMatchKizuna;
    arena.member("score_bonus") = 0;
    record.member("base").member("arena") = Object{{"kizuna", kMatchKizuna}, {"score_bonus", 0}};
    return Reply::ok({{"data", std::move(record)}});
}

/// The ladder's part of the arena, with what a player who never climbed it starts from.
Value& ladderOf(Value& state)
{
    Value& ladder = arenaOf(state).member("challenge");
    ladder.makeObject();
    const auto start = [&](const char* key, Value value) {
        if (ladder[key].isNull())
            ladder.member(key) = std::move(value);
    };
    start("challenge_rank", int(Pool::shared().players().size()) + 1);
    start("rank_up_down", 0);
    start("energy", kChallengeEnergyLimit);
    start("limit", kChallengeEnergyLimit);
    start("cd_time", 0);
    start("start_time", 0);
    start("payoff_time", 0);
    return ladder;
}

/// Where a player of the world stands on the ladder beside the player, who stands at `own`: the player
/// took the place of whoever was beaten there, so everyone from that place down stands one lower.
int ladderPlace(const PoolPlayer& player, int own)
{
    return player.challengeRank >= own ? player.challengeRank + 1 : player.challengeRank;
}

/// A row of a player of the world as the player knows them, with the place that the player's climb has
/// left them.
Value ladderRow(const PoolPlayer& player, int own, const Value& viewer)
{
    Value row = Pool::rowFor(player, viewer);
    row.member("challenge_rank") = ladderPlace(player, own);
    return row;
}

/// The one at the top of the ladder, whom the statue honours: the player, or a player of the world.
void crownCelebrity(Value& state, std::int64_t now)
{
    Value& ladder = ladderOf(state);
    const int own = ladder["challenge_rank"].getInt();
    if (own == 1) {
        const std::string& leader = state["corp"]["leader"].getString();
        int highest = 0;
        if (state["samuri"].isObject())
            for (const auto& [uid, samurai] : state["samuri"].getObject())
                highest = std::max(highest, samurai["lv"].getInt());
        ladder.member("celebrity") = Object{{"uid", Value(std::string())},
                                            {"user_name", state["user"]["username"]},
                                            {"hq_level", state["city"]["hq"]["lv"]},
                                            {"reputation", state["user"]["reputation"]},
                                            {"sid", state["samuri"][leader]["sid"]},
                                            {"formation", state["corp"]["formation"]},
                                            {"samurai_max_level", highest},
                                            {"last_login_time", now},
                                            {"status", -1},
                                            {"challenge_rank", 1}};
        return;
    }
    for (const PoolPlayer& player : Pool::shared().players())
        if (ladderPlace(player, own) == 1)
            ladder.member("celebrity") = ladderRow(player, own, state);
}

/// Whether a player of the world stands near enough on the ladder to be challenged: just above, or
/// just below for the one at the top, whom nobody stands above.
bool withinReach(int rank, const PoolPlayer& player)
{
    const int rival = ladderPlace(player, rank);
    if (rank <= 1)
        return rival > rank && rival <= rank + kChallengers;
    return rival < rank && rival >= rank - kChallengers;
}

/// The players of the world that the player may challenge, the best first.
Array challengers(int rank, const Value& viewer)
{
    std::vector<const PoolPlayer*> above;
    for (const PoolPlayer& player : Pool::shared().players())
        if (withinReach(rank, player))
            above.push_back(&player);
    std::ranges::sort(above, [](const PoolPlayer* a, const PoolPlayer* b) { return a->challengeRank < b->challengeRank; });
    Array rows;
    for (const PoolPlayer* player : above)
        rows.push_back(ladderRow(*player, rank, viewer));
    return rows;
}

bool seasonOpen(Value& state, std::int64_t now)
{
    return ladderOf(state)["start_time"].getInt64() <= now;
}

/// The ladder's rivals; the list that the state keeps is never shorter than before.
Reply refreshChallengeList(Request& request)
{
    Value& state = request.state;
    if (!arenaOpen(state))
        return Reply::refuse(ErrorCode::ArenaClosed);
    Value& ladder = ladderOf(state);
    Array rows = challengers(ladder["challenge_rank"].getInt(), state);
    Array kept = rows;
    const Array& before = arenaOf(state)["challenge_rivals"].isArray() ? state["arena"]["challenge_rivals"].getArray() : Array{};
    for (std::size_t i = kept.size(); i < before.size(); ++i)
        kept.push_back(before[i]);
    state.member("arena").member("challenge_rivals") = Value(std::move(kept));
    state.member("arena").member("score_bonus") = 0;
    crownCelebrity(state, request.now);
    return Reply::ok({{"data", Value(std::move(rows))}});
}

/// A challenge of a player ranked above: it costs a point of energy and starts the cool-down; a win
/// brings reputation and takes the rival's place on the ladder.
Reply challengeBattle(Request& request)
{
    Value& state = request.state;
    if (!arenaOpen(state) || !seasonOpen(state, request.now))
        return Reply::refuse(ErrorCode::ArenaClosed);
    if (request.args.empty() || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value& ladder = ladderOf(state);
    const PoolPlayer* rival = Pool::shared().find(request.args[0].getString());
    const int rank = ladder["challenge_rank"].getInt();
    if (!rival || !withinReach(rank, *rival))
        return Reply::refuse(ErrorCode::RivalUnknown);
    if (ladder["energy"].getInt() <= 0)
        return Reply::refuse(ErrorCode::NoChallengeEnergy);
    if (ladder["cd_time"].getInt64() > request.now)
        return Reply::refuse(ErrorCode::ChallengeCooling);

    Value record = fightRecord({state["corp"], state["samuri"]}, Pool::side(*rival), contentBattleTables(),
                               std::uint64_t(request.chance.below(1 << 30)));
    const bool won = record["base"]["result"]["result"].getInt() == kWin;
    ladder.member("energy") = ladder["energy"].getInt() - 1;
    ladder.member("cd_time") = sum(request.now, kChallengeCooldown);
    int gain = 0;
    if (won) {
        // Beating one ranked below keeps the place and brings the base reputation only.
        const int place = ladderPlace(*rival, rank);
        const int climb = std::max(0, rank - place);
        gain = kChallengeReputation + kReputationPerRank * climb;
        Value& user = state.member("user");
        user.member("reputation") = sum(user["reputation"].getInt64(), std::int64_t(gain));
        ladder.member("challenge_rank") = std::min(rank, place);
        ladder.member("rank_up_down") = climb;
    } else {
        ladder.member("rank_up_down") = 0;
    }
    crownCelebrity(state, request.now);
    state.member("arena").member("score_bonus") = 0;
    Value& base = record.member("base");
    base.member("result").member("reputation") = gain;
    base.member("arena") = Object{{"challenge", ladder}, {"score_bonus", 0}};
    return Reply::ok({{"data", std::move(record)}});
}

/// One more point of challenge energy for gold, up to the limit.
Reply buyChallengeCredit(Request& request)
{
    Value& state = request.state;
    if (!arenaOpen(state))
        return Reply::refuse(ErrorCode::ArenaClosed);
    Value& ladder = ladderOf(state);
    if (ladder["energy"].getInt() >= ladder["limit"].getInt())
        return Reply::refuse(ErrorCode::ChallengeEnergyFull);
    Value& user = state.member("user");
    if (user["gold"].getInt64() < kCreditGold)
        return Reply::refuse(ErrorCode::NotEnoughGold);
    user.member("gold") = difference(user["gold"].getInt64(), std::int64_t(kCreditGold));
    ladder.member("energy") = ladder["energy"].getInt() + 1;
    return Reply::ok();
}

/// One placing's rewards: the first and last place of the tier, and up to three items with counts.
struct RewardTier {
    int first;
    int last;
    std::initializer_list<std::pair<int, int>> items;
};

// What the week's payoff gives each placing, of the league and of the ladder.
const RewardTier kLeagueTiers[] = {
    {1, 1, {{150001, 1}, {700102, 3}, {3002, 10}}},
    {2, 3, {{140001, 1}, {700101, 5}, {3002, 5}}},
    {4, 10, {{700101, 3}, {4001, 3}}},
    {11, 30, {{700101, 1}, {3001, 5}}},
};
const RewardTier kLadderTiers[] = {
    {1, 1, {{602001, 3}, {800101, 1}, {200102, 1}}},
    {2, 5, {{602001, 2}, {800101, 1}}},
    {6, 20, {{602001, 1}, {3002, 3}}},
};

Value tiersOf(std::span<const RewardTier> tiers)
{
    Array rows;
    for (const RewardTier& tier : tiers) {
        Array items;
        for (const auto& [id, number] : tier.items)
            items.push_back(Object{{"id", id}, {"number", number}});
        rows.push_back(Object{{"rank_1", tier.first}, {"rank_2", tier.last}, {"bonus", Value(std::move(items))}});
    }
    return Value(std::move(rows));
}

/// The league's ranking: the players of the world by score, the player's own standing and the payoff.
Reply leagueRanking(Request& request)
{
    Value& arena = arenaOf(request.state);
    const Object player{{"rank", arena["rank"]}, {"score", arena["score"]}, {"rate", arena["rate"]}};
    return Reply::ok({{"data", Object{{"list", rankRows(request.state, &PoolPlayer::score)},
                                      {"player", player},
                                      {"bonus", tiersOf(kLeagueTiers)}}}});
}

/// The ladder's ranking: the players of the world by reputation, with the ladder's payoff.
Reply ladderRanking(Request& request)
{
    Value& ladder = ladderOf(request.state);
    const int own = ladder["challenge_rank"].getInt();
    const Object player{{"rank", own}, {"reputation", request.state["user"]["reputation"]}};
    // The world's players stand where the player's climb has left them.
    Value list = rankRows(request.state, &PoolPlayer::reputation);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const PoolPlayer* ranked = Pool::shared().find(list[i]["uid"].getString()))
            list.element(i).member("challenge_rank") = ladderPlace(*ranked, own);
    return Reply::ok({{"data", Object{{"list", std::move(list)},
                                      {"player", player},
                                      {"bonus", tiersOf(kLadderTiers)}}}});
}

/// The Monday midnight (UTC+8) that begins the week of `now`; 1970-01-01 was a Thursday.
std::int64_t weekStartOf(std::int64_t now)
{
    constexpr std::int64_t kWeek = 7 * kDay;
    constexpr std::int64_t kMondayOffset = 3 * kDay;
    const std::int64_t local = now + kUtc8 + kMondayOffset;
    return local - local % kWeek - kUtc8 - kMondayOffset;
}

/// The ladder's season opens at noon on the week's Monday, half a day after the last one paid off.
constexpr std::int64_t kSeasonOpens = 12 * 3600;

/// The rewards of a placing, into the bag.
void payOff(Value& state, std::span<const RewardTier> tiers, int place)
{
    for (const RewardTier& tier : tiers)
        if (place >= tier.first && place <= tier.last)
            for (const auto& [id, number] : tier.items)
                rewards::giveItem(state, std::to_string(id), number);
}

/// Turns the arena's days and weeks: the day's score starts again each day; when a week's payoff time
/// has come, the league and the ladder pay their placings, the week's score starts again and the next
/// season of the ladder is set.
void settle(Value& state, std::int64_t now)
{
    Value& arena = arenaOf(state);
    const std::int64_t today = dayOf(now);
    if (arena["score_day"].getInt64() != today) {
        if (!arena["score_day"].isNull())
            arena.member("today_score") = 0;
        arena.member("score_day") = today;
    }
    const std::int64_t week = weekStartOf(now);
    const std::int64_t payoff = arena["payoff_time"].getInt64();
    if (payoff <= now) {
        if (payoff > 0) {
            payOff(state, kLeagueTiers, arena["rank"].getInt());
            arena.member("score") = 0;
            arena.member("today_score") = 0;
            arena.member("rank") = leagueRank(0);
        }
        arena.member("payoff_time") = week + 7 * kDay;
    }
    Value& ladder = ladderOf(state);
    const std::int64_t seasonEnd = ladder["payoff_time"].getInt64();
    if (seasonEnd <= now) {
        if (seasonEnd > 0) {
            payOff(state, kLadderTiers, ladder["challenge_rank"].getInt());
            ladder.member("rank_up_down") = 0;
        }
        ladder.member("start_time") = week + kSeasonOpens;
        ladder.member("payoff_time") = week + 7 * kDay;
    }
}

/// A request of the arena, after its days and weeks have turned.
Handler settled(Reply (*handler)(Request&))
{
    return [handler](Request& request) {
        if (arenaOpen(request.state))
            settle(request.state, request.now);
        return handler(request);
    };
}

} // namespace

void addArenaModule(Handlers& handlers)
{
    handlers.add("arena.refresh_rank_list", settled(leagueRanking));
    handlers.add("arena.refresh_challenge_rank_list", settled(ladderRanking));
    handlers.add("arena.refresh_enemy_list", settled(refreshEnemyList));
    handlers.add("arena.today_battle", settled(todayBattle));
    handlers.add("arena.refresh_friend_list", settled(refreshFriendList));
    handlers.add("arena.friend_battle", settled(friendBattle));
    handlers.add("arena.refresh_challenge_list", settled(refreshChallengeList));
    handlers.add("arena.challenge_battle", settled(challengeBattle));
    handlers.add("arena.buy_challenge_credit", settled(buyChallengeCredit));
}

} // namespace server
