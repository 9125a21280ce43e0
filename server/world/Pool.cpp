/*
 * Builds the world's fixed set of players from one seed and answers lookups on them. The
 * constructor makes one player for each name, orders them by score for `rank`, then ranks them by
 * reputation for `challengeRank` without moving them. Lookups return pointers into that stored
 * list, and `row`, `rowFor` and `detail` turn a player into the JSON that is sent out. All players
 * share one run of dice, so a throw added or removed in `makePlayer` changes everything drawn
 * after it.
 */
#include "server/world/Pool.h"

#include "server/Tables.h"
#include "server/world/Growth.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

using JsonBox::Object;
using JsonBox::Value;

namespace server::world {
namespace {

/// The names that the world's players chose; some are long and one has a character beyond three bytes.
constexpr std::array<std::string_view, 48> kNames = {
    "风间小太郎", "月下独酌", "铁血丹心",   "樱花落尽", "北辰一刀",       "青山剑客",   "独眼龙",
    "赤备大将",   "白鹭城主", "夜半钟声",   "江户小町", "千本樱",         "竹中半藏",   "织田小吉",
    "明智光影",   "岛左近卫", "雪月花",     "剑圣无名", "松风",           "长谷川平藏", "上杉虎千代",
    "枫叶狩",     "浪花游侠", "黑田官兵卫", "天下布武", "风林火山",       "疾风之影",   "一期一会",
    "梦幻泡影",   "武藏野",   "岛津义久",   "藤堂高虎", "丹羽长秀",       "蒲生氏乡",   "鬼岛津",
    "墨染樱",     "伊贺忍者", "甲贺流",     "平安京",   "清水寺的猫",     "富士山下",   "𠮷田松阴",
    "大阪城守",   "奥州笔头", "越后之龙",   "萨摩隼人", "津轻海峡冬景色", "小十郎"};

/// Every fourth player comes from one of the other servers.
constexpr int kOtherServerEvery = 4;
constexpr int kLocalUidBase = 900001;
constexpr int kOtherUidBase = 300000;
constexpr int kHighestPlayerLevel = 60;
constexpr int kDay = 24 * 3600;

int tableSize(const char* path)
{
    // At least 1, so that a missing table still gives a usable upper bound for the dice.
    return std::max(1, int(tableRows(contentTable(path)).size()));
}

/// The troop limit of the headquarters at that level, or a modest one without the table.
int troopLimit(int hqLevel)
{
    const std::string level = std::to_string(hqLevel);
    for (const Value& row : tableRows(contentTable("json/building_hq.json")))
        if (rowId(row) == level)
            return std::max(1, std::atoi(row["TroopersLimit"].getString().c_str()));
    return 50 * hqLevel;
}

PoolPlayer makePlayer(int index, Dice& dice)
{
    PoolPlayer player;
    // Index 0 becomes "900001", while index 3 becomes "2_300111" and index 7 "3_300259": the
    // prefix runs from 2 to 4.
    player.uid = index % kOtherServerEvery == kOtherServerEvery - 1
                     ? fmt::format("{}_{}", 2 + index % 3, kOtherUidBase + 37 * index)
                     : std::to_string(kLocalUidBase + index);
    player.name = kNames[std::size_t(index) % kNames.size()];
    const int hqTop = tableSize("json/building_hq.json");
    // Starts at level 3, or at the top level when the table has fewer rows. Level, score,
    // reputation, population and the line-up's size all follow from this one throw.
    player.hqLevel = dice.between(std::min(3, hqTop), hqTop);
    // Headquarters 10 gives a player level from 10 to 30; the cap matters from headquarters 21 on.
    player.level = std::min(kHighestPlayerLevel, dice.between(player.hqLevel, 3 * player.hqLevel));
    player.score = dice.between(50, 400) * player.hqLevel;
    player.rate = dice.between(18, 92);
    player.reputation = dice.between(0, 150) * player.hqLevel;
    player.coin = dice.between(2, 60) * 5000;
    player.goldCost = dice.between(0, 400) * 10;
    player.population = dice.between(troopLimit(player.hqLevel) / 3, troopLimit(player.hqLevel));
    // Counted back from `kWorldEpoch`, by three days at most.
    player.lastLoginTime = kWorldEpoch - dice.between(0, 3 * kDay);
    LineupPlan plan;
    // Serials 100 and up differ for each player, which keeps samurai, item and mark ids apart
    // across the pool.
    plan.serial = std::uint64_t(100 + index);
    // A player may be of a higher level than samurai can reach, so the plan is held to the
    // experience table.
    plan.level = std::min(Growth::shared().maxLevel(), player.level);
    // Headquarters 3 opens 3 positions, 10 opens 5, and 15 or more opens all 7.
    plan.positions = std::clamp(2 + player.hqLevel / 3, 3, 7);
    plan.reserves = dice.between(1, 4);
    plan.rarity = std::clamp(2 + player.hqLevel / 3, 3, 7);
    plan.itemLevel = player.hqLevel;
    player.lineup = makeLineup(plan, dice);
    return player;
}

} // namespace

const Pool& Pool::shared()
{
    static const Pool pool(kPoolSeed);
    return pool;
}

Pool::Pool(std::uint64_t seed)
{
    Dice dice(seed);
    for (int index = 0; index < int(kNames.size()); ++index)
        _players.push_back(makePlayer(index, dice));
    // A stable sort keeps players of equal score in the order they were made; they still get
    // different ranks.
    std::ranges::stable_sort(_players,
                             [](const PoolPlayer& a, const PoolPlayer& b) { return a.score > b.score; });
    for (std::size_t i = 0; i < _players.size(); ++i)
        _players[i].rank = int(i) + 1;
    // Pointers are taken only now, when the list has its final size and order; sorting or growing
    // `_players` later would leave them on the wrong players or on none. Equal reputations keep
    // their score order.
    std::vector<PoolPlayer*> ladder;
    for (PoolPlayer& player : _players)
        ladder.push_back(&player);
    std::ranges::stable_sort(
        ladder, [](const PoolPlayer* a, const PoolPlayer* b) { return a->reputation > b->reputation; });
    for (std::size_t i = 0; i < ladder.size(); ++i)
        ladder[i]->challengeRank = int(i) + 1;
}

// Null when no player has exactly this uid; the pointer is good as long as the pool's list is
// unchanged.
const PoolPlayer* Pool::find(std::string_view uid) const
{
    const auto found = std::ranges::find(_players, uid, &PoolPlayer::uid);
    return found == _players.end() ? nullptr : &*found;
}

const PoolPlayer* Pool::findByName(std::string_view name) const
{
    const auto found = std::ranges::find(_players, name, &PoolPlayer::name);
    return found == _players.end() ? nullptr : &*found;
}

std::vector<const PoolPlayer*> Pool::search(std::string_view part) const
{
    std::vector<const PoolPlayer*> found;
    // An empty part would be found in every name, so it is answered with no one.
    if (part.empty())
        return found;
    // Matches come out in score order, best first, and compare bytes, so letter case counts.
    for (const PoolPlayer& player : _players)
        if (player.name.find(part) != std::string::npos)
            found.push_back(&player);
    return found;
}

Value Pool::row(const PoolPlayer& player, int status)
{
    const Lineup& lineup = player.lineup;
    const std::string& leader = lineup.corp["leader"].getString();
    // The highest level counts the reserves too, not just those who stand in the corps.
    int highest = 0;
    for (const auto& [id, samurai] : lineup.samuri.getObject())
        highest = std::max(highest, samurai["lv"].getInt());
    return Object{{"uid", player.uid},
                  {"uuid", player.uid},
                  {"user_name", player.name},
                  {"lv", player.level},
                  {"hq_level", player.hqLevel},
                  {"rank", player.rank},
                  {"rate", player.rate},
                  {"score", player.score},
                  {"reputation", player.reputation},
                  {"challenge_rank", player.challengeRank},
                  {"samurai_max_level", highest},
                  {"sid", lineup.samuri[leader]["sid"].getString()},
                  {"formation", lineup.corp["formation"].getString()},
                  {"last_login_time", player.lastLoginTime},
                  {"coin", player.coin},
                  {"gold_cost", player.goldCost},
                  {"population", player.population},
                  {"status", status}};
}

Value Pool::rowFor(const PoolPlayer& player, const Value& viewer)
{
    const Value& relation = viewer["friends"][player.uid];
    // A status of -1 tells that the viewer has no friend entry for this player.
    Value entry = row(player, relation.isObject() ? relation["status"].getInt() : -1);
    entry.member("can_help") = relation["can_help"].getInt();
    return entry;
}

// Without a mark, "family" is sent as an empty string instead of an empty object.
Value Pool::detail(const PoolPlayer& player)
{
    const Lineup& lineup = player.lineup;
    return Object{{"samurai", lineup.samuri},
                  {"item", lineup.item},
                  {"corp", lineup.corp},
                  {"formation", lineup.formation},
                  {"family", lineup.family.size() ? lineup.family : Value("")}};
}

} // namespace server::world
