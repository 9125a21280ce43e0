/*
 * Runs the battle simulator over many seeds and checks each record against its own summary.
 * `stage` builds both sides, `fight` hands them to the simulator with the fixture's tables, and
 * `startOf` rebuilds the starting health so that `hpAfterRecord` can replay the run. Units are
 * numbered by position, the player's first: the three samurai are 0 to 2 and the enemies begin at
 * 3. The record's "u" lists and the vectors here share that numbering.
 */
#include "server/battle/Simulator.h"
#include "support/BattleArithmetic.h"
#include "support/BattleFixture.h"

#include <gtest/gtest.h>

#include <set>

using JsonBox::Object;
using JsonBox::Value;
using namespace battle_fixture;

namespace {

struct Sides {
    Value playerCorp, playerUnits, oppCorp, oppUnits;
};

/// A player of three samurai, one of them lent, against a stage of `count` enemies of a template.
Sides stage(const char* enemy, int count, bool boss)
{
    Sides sides;
    // Positions 2 and 5 hold "0" and "", and 3, 6, 8 and 9 are absent: all of them are empty
    // places. The samurai at positions 1, 4 and 7 therefore become units 0, 1 and 2.
    sides.playerCorp =
        Object{{"leader", "11a"}, {"1", "11a"}, {"2", "0"}, {"4", "12b"}, {"5", ""}, {"7", "13c"}};
    sides.playerUnits = Object{{"11a", playerEntry(900, 120, "1")},
                               {"12b", playerEntry(700, 90, "2")},
                               {"13c", playerEntry(800, 100, "2", true)}};
    sides.oppCorp = Object{{"leader", "1"}, {"ID", "s1"}};
    for (int i = 1; i <= count; ++i) {
        const std::string id = std::to_string(i);
        sides.oppCorp.member(id) = id;
        // An enemy's id equals its position. Only the first one can be the boss, and the second
        // argument alternates: three enemies get "1", "2" and "1".
        sides.oppUnits.member(id) = stageEntry(enemy, i % 2 ? "1" : "2", boss && i == 1);
    }
    return sides;
}

Value fight(const Sides& sides, std::uint64_t seed)
{
    const Value samuri = samuriTable(), soldiers = soldierTable(), skills = skillTable();
    return server::simulateBattle({sides.playerCorp, sides.playerUnits}, {sides.oppCorp, sides.oppUnits},
                                  {samuri, soldiers, skills}, seed);
}

/// Start, maximum and boss of every unit, read as the game reads the record.
struct Start {
    // The vectors run in parallel: index i is the same unit in each of them.
    std::vector<int> hp, maxHp;
    std::vector<bool> boss;
};

Start startOf(const Sides& sides)
{
    Start start;
    const std::vector<int> oppHp = {0, 4000, 300};
    // atoi reads the leading digits, so "11a" gives 11 and counts, while "0", "" and an absent
    // position give 0 and are skipped. A samurai's id must begin with a positive number to be seen
    // here.
    for (int p = 1; p <= 9; ++p)
        if (const Value& id = sides.playerCorp[std::to_string(p)]; std::atoi(id.getString().c_str()) > 0) {
            start.hp.push_back(sides.playerUnits[id.getString()]["hp"].getInt());
            // The maximum is at least 900, so 12b starts at 700 of 900 and may end a battle above
            // its start.
            start.maxHp.push_back(std::max(start.hp.back(), 900));
            start.boss.push_back(false);
        }
    // The enemies must be added after the player's units and in position order, or the indexes
    // would no longer match those in the record.
    for (int p = 1; p <= 9; ++p)
        if (const Value& id = sides.oppCorp[std::to_string(p)]; !id.isNull()) {
            const Value& entry = sides.oppUnits[id.getString()];
            // These two figures are repeated by hand and have to agree with the health the
            // simulator gives the templates, or the replay starts from wrong numbers.
            const int hp = entry["Leader"].getString() == "2002" ? 4000 : 300;
            start.hp.push_back(hp);
            start.maxHp.push_back(hp);
            start.boss.push_back(entry["is_boss_unit"].getBoolean());
        }
    return start;
}

TEST(BattleSimulator, RecordsAddUpToTheirResultAndUseEveryList)
{
    std::set<int> usedLists;
    bool severalTargets = false, severalActors = false, bossFell = false;
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        // The remainders by 3, 4 and 5 mix strength, number and boss. The pattern repeats every 60
        // seeds, so it is run five times. Seed 15, for instance, gives four strong enemies with a
        // boss among them.
        const bool strong = seed % 3 == 0;
        const Sides sides = stage(strong ? "2002" : "2001", 1 + int(seed % 4), seed % 5 == 0);
        const Value base = fight(sides, seed);
        ASSERT_EQ(base, fight(sides, seed)) << "the same seed fights the same battle";

        const Start start = startOf(sides);
        const std::vector<int> end = hpAfterRecord(base["run"], start.hp, start.maxHp, start.boss);
        const std::size_t players = 3;
        // Looks at the units from `from` up to but not including `to`. A boss that still has
        // health does not make the answer false.
        const auto fallen = [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i)
                if (end[i] > 0 && !start.boss[i])
                    return false;
            return true;
        };
        const int result = base["result"]["result"].getInt();
        const bool hasBoss = std::find(start.boss.begin(), start.boss.end(), true) != start.boss.end();
        // With a boss on the field a win is not tied to the fall of the other enemies, so those
        // battles are left out of this check.
        if (result == 1 && !hasBoss) {
            EXPECT_TRUE(fallen(players, end.size())) << "a win leaves no enemy standing, seed " << seed;
        }
        if (result == -1) {
            EXPECT_TRUE(fallen(0, players))
                << "a loss leaves no samurai of the player standing, seed " << seed;
        }
        EXPECT_EQ(base["result"]["star"].getInt() > 0, result == 1);
        // The losses and kills are what the two strength bars lost between the start and the end.
        const auto lostOn = [&](std::size_t from, std::size_t to) {
            // Healing is set off against wounds over the whole side. If 12b alone changed, from
            // 700 to 900, the sum would be -200, and the summary has to say 0.
            int lost = 0;
            for (std::size_t i = from; i < to; ++i)
                lost += start.hp[i] - end[i];
            return std::max(0, lost);
        };
        EXPECT_EQ(base["result"]["lost"].getInt(), lostOn(0, players)) << "seed " << seed;
        EXPECT_EQ(base["result"]["kill"].getInt(), lostOn(players, end.size())) << "seed " << seed;

        for (const Value& step : base["run"].getArray()) {
            // The set gathers the filled "c" lists over all 300 battles, because a single battle
            // need not use all nine.
            for (int list = 0; list < 9; ++list)
                if (step["c"][list].size() > 0)
                    usedLists.insert(list);
            // Several actors count only in a step whose first two "c" lists are both empty.
            severalActors |= step["u"][0].size() > 1 && step["c"][0].size() + step["c"][1].size() == 0;
            severalTargets |= step["u"][1].size() > 1;
            for (std::size_t i = 0; i < step["u"][1].size(); ++i) {
                // A target has to be a valid index into the units of both sides, or replaying the
                // step would read outside the health vectors.
                const int target = step["u"][1][i].getInt();
                EXPECT_GE(target, 0);
                EXPECT_LT(target, int(end.size()));
            }
        }
        for (std::size_t i = 0; i < end.size(); ++i)
            bossFell |= start.boss[i] && end[i] == 0 && result == 1;
    }
    EXPECT_EQ(usedLists.size(), 9u);
    EXPECT_TRUE(severalActors);
    EXPECT_TRUE(severalTargets);
    EXPECT_TRUE(bossFell);
}

TEST(BattleSimulator, ANewPlayerBeatsWeakStagesAndLosesToStrongOnes)
{
    int weakWins = 0, strongWins = 0;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        // The comparison adds 1 for a win and 0 for any other result, so whatever is not a win
        // counts against the player.
        weakWins += fight(stage("2001", 3, false), seed)["result"]["result"].getInt() == 1;
        strongWins += fight(stage("2002", 3, false), seed)["result"]["result"].getInt() == 1;
    }
    EXPECT_EQ(weakWins, 20);
    EXPECT_EQ(strongWins, 0);
}

/// The most foes that the player's first samurai, of the troop, strikes in one of its own steps.
std::size_t widestVolley(const char* troop)
{
    Sides sides = stage("2001", 3, false);
    // Swaps out the samurai at position 1, which the record calls unit 0. The other two stay in
    // the battle, and the steps they begin are filtered out below.
    sides.playerUnits.member("11a") = playerEntry(900, 40, troop);
    std::size_t widest = 0;
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        const Value base = fight(sides, seed);
        for (const Value& step : base["run"].getArray())
            if (step["u"][0].size() > 0 && step["u"][0][std::size_t(0)].getInt() == 0)
                widest = std::max(widest, step["u"][1].size());
    }
    return widest;
}

TEST(BattleSimulator, ArchersAndMusketeersShootTwoFoesWhileHorsemenAndSpearmenStrikeOne)
{
    // The figure is a maximum over ten battles: 1 means that no step struck more than one foe, and
    // 2 means that two were struck at least once and three not at all.
    EXPECT_EQ(widestVolley("1"), 1u);
    EXPECT_EQ(widestVolley("2"), 2u);
    EXPECT_EQ(widestVolley("3"), 1u);
    EXPECT_EQ(widestVolley("4"), 2u);
}

TEST(BattleSimulator, KeepsTheSidesAsTheyCame)
{
    const Sides sides = stage("2001", 2, true);
    const Value base = fight(sides, 7);
    // The record has to carry the sides unchanged, down to the lent samurai's "user_name".
    EXPECT_EQ(base["player"]["corp"], sides.playerCorp);
    EXPECT_EQ(base["opp"]["samuri"], sides.oppUnits);
    EXPECT_EQ(base["player"]["samuri"]["13c"]["user_name"].getString(), "friend");
}

} // namespace
