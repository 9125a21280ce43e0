/*
 * Sends building requests to the city handlers and checks what they change in the player's state.
 * The fixture registers the module over two small tables and passes its own state, clock and
 * chance with each request, so effects build up from one `send` to the next within a test. Each
 * test begins again with a new fixture.
 */
#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

// The headquarters' rows stand out of order: the next level is found by its "ID".
const char* const kHq = R"({"base": {"base": [
  {"ID": "1", "Cost": "0", "Time": "0"}, {"ID": "3", "Cost": "900", "Time": "500"},
  {"ID": "2", "Cost": "400", "Time": "200"}]}})";
// The house has affordable levels left, so a refused house upgrade comes from the headquarters'
// level and not from cost or the end of the table.
const char* const kHouse = R"({"base": {"base": [{"ID": "1", "Cost": "0", "Time": "0"},
  {"ID": "2", "Cost": "100", "Time": "60"}, {"ID": "3", "Cost": "100", "Time": "60"}]}})";

Value readTable(const std::string& path)
{
    if (path == "json/building_hq.json")
        return Value::parse(kHq);
    if (path == "json/building_house.json")
        return Value::parse(kHouse);
    return {};
}

struct City : testing::Test {
    City() { server::addCityModule(handlers, readTable); }

    // The name must be a registered one, since the found handler is called at once. Handlers write
    // into `state`, which the tests read afterwards.
    server::Reply send(const std::string& name, JsonBox::Array args = {})
    {
        server::Request request{uid, args, state, now, chance};
        return (*handlers.find(name))(request);
    }

    server::Handlers handlers;
    std::string uid = "p1";
    std::int64_t now = 1000;
    server::Chance chance{7};
    // The tests show three kinds of level: 1 is a standing building, 0 one that the headquarters
    // has yet to open, and -1 a branch that has not been chosen.
    Value state = Value::parse(R"({"user": {"coin": 1000},
      "city": {"hq": {"lv": 1, "estimated": 0}, "house": {"lv": 1, "estimated": 0},
               "samuri": {"lv": 0}, "dojo": {"lv": 0},
               "temple": {"lv": -1}, "church": {"lv": -1}}})");
};

} // namespace

TEST_F(City, AnUpgradePaysRaisesTheLevelAndStartsTheWorks)
{
    EXPECT_FALSE(send("hq.upgrade").refusal);
    EXPECT_EQ(state["city"]["hq"]["lv"].getInt(), 2);
    // The works end at now plus the row's time, 1000 + 200, and the price of 400 leaves 600 of the
    // 1000 coin.
    EXPECT_EQ(state["city"]["hq"]["estimated"].getInt64(), 1200);
    EXPECT_EQ(state["user"]["coin"].getInt64(), 600);
    // The second level builds the samurai base; the dojo waits for a later one.
    EXPECT_EQ(state["city"]["samuri"]["lv"].getInt(), 1);
    EXPECT_EQ(state["city"]["samuri"]["samurai_max"].getInt(), 20);
    EXPECT_EQ(state["city"]["dojo"]["lv"].getInt(), 0);
}

TEST_F(City, UpgradesAreRefusedWithTheirReasons)
{
    // `path` says where `value` goes: "coin" into the user, any other name into the headquarters,
    // and an empty one nowhere.
    struct Case {
        const char* name;
        const char* path;
        std::int64_t value;
        server::ErrorCode code;
    };
    // Each value lies just past its limit: works ending at 1001 still run at 1000, 399 coin miss
    // the price by one, and level 3 is the last row. The house at level 1 may not pass a
    // headquarters of level 1, and the dojo is still at level 0.
    const Case cases[] = {
        {"hq.upgrade", "estimated", 1001, server::ErrorCode::UpgradeRunning},
        {"hq.upgrade", "coin", 399, server::ErrorCode::NotEnoughCoin},
        {"hq.upgrade", "lv", 3, server::ErrorCode::TopLevel},
        {"house.upgrade", "", 0, server::ErrorCode::AboveHeadquarters},
        {"dojo.upgrade", "", 0, server::ErrorCode::BuildingClosed},
    };
    for (const Case& c : cases) {
        // The state is put back after each case, so one case's change cannot cause the next one's
        // refusal.
        Value saved = state;
        if (std::string(c.path) == "coin")
            state.member("user").member("coin") = c.value;
        else if (*c.path)
            state.member("city").member("hq").member(c.path) = c.value;
        const server::Reply reply = send(c.name);
        ASSERT_TRUE(reply.refusal) << c.name << " " << c.path;
        EXPECT_EQ(*reply.refusal, c.code) << c.name << " " << c.path;
        state = saved;
    }
}

TEST_F(City, TheTempleOrTheChurchIsChosenOnce)
{
    // An unknown name must not use up the choice: the church can still be picked straight after
    // it.
    const server::Reply unknown = send("templechurch.set_templechurch_type", {Value("shrine")});
    ASSERT_TRUE(unknown.refusal);
    EXPECT_FALSE(send("templechurch.set_templechurch_type", {Value("church")}).refusal);
    EXPECT_EQ(state["city"]["church"]["lv"].getInt(), 1);
    EXPECT_EQ(state["city"]["temple"]["lv"].getInt(), -1);
    const server::Reply again = send("templechurch.set_templechurch_type", {Value("temple")});
    ASSERT_TRUE(again.refusal);
    EXPECT_EQ(*again.refusal, server::ErrorCode::BranchChosen);
    // The refused second choice leaves the temple at -1.
    EXPECT_EQ(state["city"]["temple"]["lv"].getInt(), -1);
}
