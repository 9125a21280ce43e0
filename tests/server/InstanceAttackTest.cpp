/*
 * Fights stage battles through the "instance.attack" handler and checks the reply together with
 * what the battle left in the player's state. The fixture's tests read tiny tables kept here as
 * JSON text, so costs, drops and newly opened stages can be counted exactly. The later tests use
 * the packaged tables and the built-in new player instead, to check how hard the real first level
 * is and who stands in it. Seeded dice make each run repeatable.
 */
#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Seed.h"

#include "tests/server/PackagedTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

using JsonBox::Value;

namespace {

// Level 1 has two stages, opened in the order of this list. Rewards are item ids parted by commas,
// and gold_start is the price of a try beyond the day's free ones.
const char* const kLevel1 = R"({"EnemyPosList": {"gold_start": "100", "EnemyPos": [
  {"id": "101", "reward": "7001"}, {"id": "102", "reward": "7001,7002"}]}})";
// Level 2 exists so that winning the last stage of level 1 has a stage to open, 201.
const char* const kLevel2 = R"({"EnemyPosList": {"EnemyPos": [{"id": "201", "reward": ""}]}})";
const char* const kSamuri = R"({"base": {"base": [
  {"ID": "1001", "HP": "20", "Atk": "2", "Def": "0"}, {"ID": "2001", "HP": "10", "Atk": "1", "Def": "0"}]}})";
const char* const kSoldiers = R"({"base": {"base": [{"ID": "1", "BAtk": "0", "BDef": "0", "BSpd": "1"}]}})";

// Stands in for the package's reader; a path that is not listed gives a null Value.
Value readTable(const std::string& path)
{
    if (path == "level/1/data.json")
        return Value::parse(kLevel1);
    if (path == "level/2/data.json")
        return Value::parse(kLevel2);
    if (path == "json/samuri_base.json")
        return Value::parse(kSamuri);
    if (path == "json/soldier_base.json")
        return Value::parse(kSoldiers);
    return {};
}

/// A player whose one strong samurai has reached the first stage.
Value player(int energy)
{
    // Stage 101 is the one entry in team_info, so 102 counts as closed until 101 is won. The 150
    // gold pays for one extra try at 100 but not for two.
    return Value::parse(R"({"user": {"energy": )" + std::to_string(energy) +
                        R"(, "last_energy_regrow_time": 1000, "gold": 150},
      "corp": {"1": "1a0000000000000000000001", "leader": "1a0000000000000000000001"},
      "samuri": {"1a0000000000000000000001": {"sid": "2001", "tid": "1", "hp": 5000, "atk": 400, "def": 100}},
      "item": {},
      "instance_attack_list": {"1": {"team_info": {"101": {"status": 0, "is_first_attack": 1, "star": 0}}}}})");
}

struct Attack : testing::Test {
    Attack() { server::addInstanceModule(handlers, readTable); }

    // The battle changes the caller's state in place, and the dice run on from one attack to the
    // next within a test.
    server::Reply attack(Value& state, JsonBox::Array args)
    {
        server::Request request{uid, args, state, now, chance};
        return (*handlers.find("instance.attack"))(request);
    }

    server::Handlers handlers;
    std::string uid = "p1";
    // Equal to the player's last_energy_regrow_time, so no energy grows back and the tests can
    // count each point spent.
    std::int64_t now = 1000;
    server::Chance chance{7};
};

} // namespace

TEST_F(Attack, AWinPaysEnergyGivesADropAndOpensTheNextStageThenTheNextLevel)
{
    Value state = player(2);
    server::Reply won = attack(state, {Value("1"), Value("101")});
    ASSERT_FALSE(won.refusal);
    // The reply's members are wrapped in a Value for reading by key. The references below point
    // into it, so it must outlive them.
    const Value members(won.members);
    const Value& base = members["data"]["battle_data"]["base"];
    ASSERT_EQ(base["result"]["result"].getInt(), 1);
    const Value& rewards = base["rewards"];
    ASSERT_TRUE(rewards["iid"].isInteger());
    // The drop is told twice, as the rewards' own iid and as the first entry of the list, and the
    // two must agree.
    EXPECT_EQ(rewards["drop_list"][0]["iid"].getInt(), rewards["iid"].getInt());
    // A battle costs one energy, 2 - 1 = 1, which leaves just enough for the second stage.
    EXPECT_EQ(state["user"]["energy"].getInt(), 1);
    EXPECT_GT(state["instance_attack_list"]["1"]["team_info"]["101"]["star"].getInt(), 0);
    EXPECT_TRUE(state["instance_attack_list"]["1"]["team_info"]["102"].isObject());
    EXPECT_EQ(state["item"].size(), 1u);

    // 102 is the last stage in level 1's list, so this win opens the first stage of level 2.
    ASSERT_FALSE(attack(state, {Value("1"), Value("102")}).refusal);
    EXPECT_TRUE(state["instance_attack_list"]["2"]["team_info"]["201"].isObject());
}

TEST_F(Attack, RefusesWithoutEnergyAndForStagesNotReached)
{
    Value state = player(0);
    server::Reply tired = attack(state, {Value("1"), Value("101")});
    ASSERT_TRUE(tired.refusal);
    const Value members(tired.members);
    EXPECT_EQ(members["err"].getInt(), 1105);
    // The player has no energy here either, yet the answer is StageClosed: a closed stage is
    // reported ahead of missing energy.
    EXPECT_EQ(attack(state, {Value("1"), Value("102")}).refusal, server::ErrorCode::StageClosed);
    EXPECT_EQ(attack(state, {Value("1")}).refusal, server::ErrorCode::MalformedRequest);
}

TEST_F(Attack, TheDaysLastTriesAreOfferedForGoldAndPaidWithIt)
{
    Value state = player(10);
    // Five battles use up the day's tries and bring the energy from 10 to 5.
    for (int i = 0; i < 5; ++i)
        ASSERT_FALSE(attack(state, {Value("1"), Value("101")}).refusal);
    // The sixth try is answered with an offer, marked by a negative restNum. It starts no battle
    // and takes no energy, which stays at 5.
    server::Reply offer = attack(state, {Value("1"), Value("101")});
    const Value members(offer.members);
    EXPECT_LT(members["data"]["restNum"].getInt(), 0);
    EXPECT_EQ(state["user"]["energy"].getInt(), 5);
    // The third argument accepts the offer, and 150 - 100 leaves 50 gold. That is too little for
    // the same request a second time.
    const server::Reply paid = attack(state, {Value("1"), Value("101"), Value("1")});
    ASSERT_FALSE(paid.refusal);
    EXPECT_EQ(state["user"]["gold"].getInt(), 50);
    const Value fought(paid.members);
    EXPECT_TRUE(fought["data"]["battle_data"].isObject());
    EXPECT_EQ(fought["data"]["restNum"].getInt(), 0) << "a paid battle is not offered again";
    EXPECT_EQ(attack(state, {Value("1"), Value("101"), Value("1")}).refusal,
              server::ErrorCode::NotEnoughCurrency);
}

namespace {

/// The result of each of level 1's stages for a new player's corps, every stage opened to it.
std::vector<int> newPlayersResults(std::uint64_t seed)
{
    server::Handlers handlers;
    server::addInstanceModule(handlers, readPackaged);
    server::Chance chance{seed};
    std::vector<int> results;
    for (const char* stage : {"101", "102", "103", "104", "105", "106"}) {
        Value state = server::Seed::builtIn().playerState("new", "p1");
        // Giving the stage an entry in team_info is what opens it, without winning those before
        // it.
        state.member("instance_attack_list").member("1").member("team_info").member(stage).member("star") = 0;
        JsonBox::Array args{Value("1"), Value(stage)};
        const std::string uid = "p1";
        server::Request request{uid, args, state, 1744000000, chance};
        const server::Reply reply = (*handlers.find("instance.attack"))(request);
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a vector does not allow.
        EXPECT_FALSE(reply.refusal) << stage;
        const Value members(reply.members);
        results.push_back(members["data"]["battle_data"]["base"]["result"]["result"].getInt());
    }
    return results;
}

} // namespace

TEST(NewPlayer, WinsTheFirstStagesOfTheFirstLevelAndCanLoseTheLastOnes)
{
    int laterLosses = 0;
    // Eight seeds keep the test from hanging on one lucky run. The first two stages must be won
    // with each of them, 103 is left open, and 104 to 106 must be lost at least once over all
    // seeds.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const std::vector<int> results = newPlayersResults(seed);
        EXPECT_EQ(results[0], 1) << "seed " << seed;
        EXPECT_EQ(results[1], 1) << "seed " << seed;
        laterLosses += int(std::ranges::count_if(results.begin() + 3, results.end(), [](int r) { return r != 1; }));
    }
    EXPECT_GT(laterLosses, 0);
}

TEST(StageEnemies, WearTheVermilionTroopsOfTheTableAndAreNotLedByThePlayersOwnSamurai)
{
    server::Handlers handlers;
    server::addInstanceModule(handlers, readPackaged);
    server::Chance chance{3};
    Value state = server::Seed::builtIn().playerState("new", "p1");
    state.member("instance_attack_list").member("1").member("team_info").member("106").member("star") = 0;
    JsonBox::Array args{Value("1"), Value("106")};
    const std::string uid = "p1";
    server::Request request{uid, args, state, 1744000000, chance};
    const server::Reply reply = (*handlers.find("instance.attack"))(request);
    ASSERT_FALSE(reply.refusal);
    const Value members(reply.members);
    const JsonBox::Object& enemies = members["data"]["battle_data"]["base"]["opp"]["samuri"].getObject();
    // Makes sure that the loop below has enemies to check.
    ASSERT_GT(enemies.size(), 1u);
    for (const auto& [key, enemy] : enemies) {
        // Member holds a number as text. A text that is no number reads as 0 and fails the
        // comparison too.
        EXPECT_GE(std::atoi(enemy["Member"].getString().c_str()), 11) << key;
        // The new lord's 真田幸村 would stand in the stage's third place.
        EXPECT_NE(enemy["Leader"].getString(), "1001") << key;
    }
}
