/*
 * Makes fights between corps of the world's pool and checks that the battle scene could replay
 * their records. load() reads a side through the same BattleRecord helpers that the scene uses,
 * and expectPlayable() joins both sides, checks the unit numbers in the steps and compares the
 * final hit points with the stated result. The templates need their dictionary from genDictData()
 * before a side is loaded.
 */
#include "Modules/DatModule.h"
#include "Scenes/Battle/BattleRecord.h"
#include "server/Tables.h"
#include "server/battle/Record.h"
#include "server/world/Pool.h"
#include "server/world/Veteran.h"
#include "support/BattleArithmetic.h"

#include <gtest/gtest.h>

#include <set>

using JsonBox::Value;
using server::world::Pool;

namespace {

/// One side of a record as the battle scene loads it: starting and highest hit points in slot order.
struct LoadedSide {
    // The three lists run in parallel, with one entry for each occupied slot. Empty slots leave no
    // gap.
    std::vector<int> hp, maxHp;
    std::vector<bool> boss;
};

// Reads one side and reports what the scene could not load, with who naming the fight in the
// messages. Failures do not stop it, so one run can show several.
LoadedSide load(const Value& corp, const Value& units, const Value& templates, const std::string& who)
{
    LoadedSide side;
    BattleRecord::SideHp sum;
    std::set<int> tags;
    for (int slot = 1; slot <= BattleRecord::kSlotCount; ++slot) {
        const std::string& id = corp[std::to_string(slot)].getString();
        if (!BattleRecord::isOccupied(id))
            continue;
        const Value& entry = units[id];
        EXPECT_TRUE(entry.isObject()) << who << " spot " << slot;
        const std::string& sid = BattleRecord::templateIdOf(entry);
        EXPECT_EQ(templates["dict"][sid].isInteger(), true)
            << who << " fights with an unknown template " << sid;
        // insert() gives false for a tag already in the set, which means that two units share it.
        EXPECT_TRUE(tags.insert(BattleRecord::slotTag(BattleRecord::slotNumber(id))).second)
            << who << ": two units of a side under one tag";
        const Value& row = BattleRecord::rowById(templates, sid);
        const int hp = BattleRecord::entryHp(entry, row);
        side.maxHp.push_back(BattleRecord::entryMaxHp(hp, row));
        // The hit points kept are those that the side's running sum gives back, not the entry's
        // own number.
        side.hp.push_back(sum.add(hp, side.maxHp.back()));
        side.boss.push_back(entry["is_boss_unit"].getBoolean());
    }
    EXPECT_FALSE(side.hp.empty()) << who << " brings nobody";
    return side;
}

/// A record the battle scene can play to its end: units it can load, steps that name them, and hit
/// points that agree with the result.
void expectPlayable(const Value& record, const Value& templates, const std::string& who)
{
    const Value& base = record["base"];
    const LoadedSide player =
        load(base["player"]["corp"], base["player"]["samuri"], templates, who + " (first)");
    const LoadedSide opp = load(base["opp"]["corp"], base["opp"]["samuri"], templates, who + " (second)");
    std::vector<int> hp = player.hp, maxHp = player.maxHp;
    std::vector<bool> boss = player.boss;
    // Steps name units by their place in the joined list, the first side before the second. With
    // three units against four, 0 to 2 are the first side and 3 to 6 the second.
    hp.insert(hp.end(), opp.hp.begin(), opp.hp.end());
    maxHp.insert(maxHp.end(), opp.maxHp.begin(), opp.maxHp.end());
    boss.insert(boss.end(), opp.boss.begin(), opp.boss.end());

    // ASSERT leaves only this function, so the calling test goes on to its next record. It guards
    // getArray() below.
    ASSERT_TRUE(base["run"].isArray()) << who;
    EXPECT_GT(base["run"].size(), 0u) << who;
    for (const Value& step : base["run"].getArray())
        for (const Value* list : {&BattleRecord::actorsOf(step), &BattleRecord::targetsOf(step)})
            for (const Value& unit : list->getArray()) {
                EXPECT_GE(unit.getInt(), 0) << who;
                EXPECT_LT(unit.getInt(), int(hp.size())) << who;
            }
    const std::vector<int> end = hpAfterRecord(base["run"], hp, maxHp, boss);
    // True for an empty range too, which is why load() also demands that a side brings somebody.
    const auto fallen = [&](std::size_t from, std::size_t to) {
        return std::all_of(end.begin() + std::ptrdiff_t(from), end.begin() + std::ptrdiff_t(to),
                           [](int left) { return left == 0; });
    };
    // A result that is neither win nor loss sets no demand on who is left standing.
    const int result = base["result"]["result"].getInt();
    if (result == BattleRecord::kResultWin) {
        EXPECT_TRUE(fallen(player.hp.size(), end.size())) << who << " won with foes standing";
    } else if (result == BattleRecord::kResultLoss) {
        EXPECT_TRUE(fallen(0, player.hp.size())) << who << " lost with samurai standing";
    }
}

TEST(WorldFight, TheGameCanReplayFightsBetweenTheWorldsCorps)
{
    Value templates = server::contentTable("json/samuri_base.json");
    // Adds to the table in place the "dict" in which load() looks up template ids.
    DatModule::genDictData(&templates);
    const std::vector<server::world::PoolPlayer>& players = Pool::shared().players();
    const server::BattleTables tables = server::contentBattleTables();
    std::set<int> results;
    // Takes neighbours and then skips one: 0 against 1, 3 against 4, 6 against 7. Writing i + 1 <
    // size() also holds for an empty pool, where size() - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < players.size(); i += 3) {
        const Value record =
            server::fightRecord(Pool::side(players[i]), Pool::side(players[i + 1]), tables, std::uint64_t(i));
        expectPlayable(record, templates, players[i].name + " against " + players[i + 1].name);
        results.insert(record["base"]["result"]["result"].getInt());
    }
    // Both outcomes must turn up, or one branch of expectPlayable() would have gone untested.
    EXPECT_TRUE(results.count(BattleRecord::kResultWin) && results.count(BattleRecord::kResultLoss))
        << "the stronger corps wins, whichever side it stands on";

    // The veteran's corps against a player of the pool, as the inbox replays it.
    const Value replay = server::world::replayRecord(players[4].uid, server::world::replayId(-1, 3));
    expectPlayable(replay, templates, "the inbox's replay");
    // The same player and replay id must give the same record again, so a replay looks alike each
    // time it is opened.
    EXPECT_EQ(replay, server::world::replayRecord(players[4].uid, server::world::replayId(-1, 3)));
}

} // namespace
