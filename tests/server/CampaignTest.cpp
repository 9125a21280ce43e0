/*
 * Checks how a won stage is written into the player's state and how energy regrows with time. Both
 * functions change the state passed to them, so the first test builds on its earlier wins: a stage
 * can be won only after the win before it has opened it.
 */
#include "server/Campaign.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

// The order matters: winning 101 opens 102, and 103, being the last, opens the next level instead.
const JsonBox::Array kStages = Value::parse(R"(["101", "102", "103"])").getArray();

// Wraps the given JSON as the "team_info" of level "1"; the three closing braces end the objects
// opened before it.
Value stateWith(const char* teamInfo)
{
    return Value::parse(std::string(R"({"instance_attack_list": {"1": {"team_info": )") + teamInfo + "}}}");
}

} // namespace

TEST(CampaignProgress, AWinOpensTheNextStageAndTheLastOneTheNextLevel)
{
    Value state = stateWith(R"({"101": {"status": 0, "is_first_attack": 1, "star": 0}})");
    ASSERT_TRUE(server::campaign::recordWin(state, "1", kStages, "101", 2, "2", "201"));
    const Value& levels = state["instance_attack_list"];
    EXPECT_EQ(levels["1"]["team_info"]["101"]["status"].getInt(), 1);
    EXPECT_EQ(levels["1"]["team_info"]["101"]["is_first_attack"].getInt(), 0);
    EXPECT_EQ(levels["1"]["team_info"]["101"]["star"].getInt(), 2);
    EXPECT_EQ(levels["1"]["team_info"]["102"]["is_first_attack"].getInt(), 1);
    EXPECT_TRUE(levels["2"].isNull());

    // A worse win keeps the stars, and more than three count as three.
    ASSERT_TRUE(server::campaign::recordWin(state, "1", kStages, "101", 1, "2", "201"));
    EXPECT_EQ(state["instance_attack_list"]["1"]["team_info"]["101"]["star"].getInt(), 2);
    ASSERT_TRUE(server::campaign::recordWin(state, "1", kStages, "102", 9, "2", "201"));
    EXPECT_EQ(state["instance_attack_list"]["1"]["team_info"]["102"]["star"].getInt(), 3);

    // Stage 103 was opened by the win of 102 above. Level "2" appears only now, with its first
    // stage 201 not yet won.
    ASSERT_TRUE(server::campaign::recordWin(state, "1", kStages, "103", 3, "2", "201"));
    EXPECT_EQ(state["instance_attack_list"]["2"]["team_info"]["201"]["status"].getInt(), 0);
}

TEST(CampaignProgress, AStageNotOpenIsRefused)
{
    Value state = stateWith(R"({"101": {"status": 0, "is_first_attack": 1, "star": 0}})");
    const Value before = state;
    // Stage 103 is in the list but has no entry in the state, and level "9" has none either. Both
    // calls must leave the state as it was.
    EXPECT_FALSE(server::campaign::recordWin(state, "1", kStages, "103", 3, "2", "201"));
    EXPECT_FALSE(server::campaign::recordWin(state, "9", kStages, "101", 3, "", ""));
    EXPECT_EQ(state.toJson(), before.toJson());
}

TEST(CampaignEnergy, RegrowsEveryThreeMinutesUpToTen)
{
    Value state = Value::parse(R"({"user": {"energy": 3, "last_energy_regrow_time": 1000}})");
    // 400 seconds hold two whole steps of 180, so energy goes from 3 to 5 and the time moves on by
    // 360. The other 40 seconds count towards the next point.
    server::campaign::regrowEnergy(state, 1000 + 400);
    EXPECT_EQ(state["user"]["energy"].getInt(), 5);
    EXPECT_EQ(state["user"]["last_energy_regrow_time"].getInt(), 1360) << "the part of a point still counts";
    // 98640 seconds have passed since 1360, enough for 548 points, but energy stops at 10.
    server::campaign::regrowEnergy(state, 100000);
    EXPECT_EQ(state["user"]["energy"].getInt(), 10);
}
