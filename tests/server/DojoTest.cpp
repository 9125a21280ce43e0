/*
 * Checks samurai training in the dojo: taking a slot, leaving it with experience, and buying more
 * slots. The fixture keeps state and clock between requests, and a test moves `now` forward to let
 * a stay pass. Slots are counted from 1 in requests but from 0 in the "props" list, so slot 2 is
 * `props[1]`.
 */
#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

constexpr const char* kA = "1a0000000000000000000001";
constexpr const char* kB = "1a0000000000000000000002";
constexpr const char* kC = "1a0000000000000000000003";

// One dojo level and one samurai template are enough: a full stay lasts 3600 seconds and gives 500
// experience.
Value readTable(const std::string& path)
{
    if (path == "json/building_dojo.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1", "StayTime": "3600", "Exp": "500"}]}})");
    if (path == "json/samuri_base.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1004", "ExpAdd": "1.0", "HP": "1000", "Atk": "100", "Def": "100"}]}})");
    return {};
}

struct Dojo : testing::Test {
    Dojo() { server::addDojoModule(handlers, readTable); }

    server::Reply send(const std::string& name, JsonBox::Array args = {})
    {
        server::Request request{uid, args, state, now, chance};
        return (*handlers.find(name))(request);
    }

    server::Handlers handlers;
    std::string uid = "p1";
    std::int64_t now = 5000;
    server::Chance chance{7};
    // The third samurai stands in the corps although its "duty" is empty. "props" starts as an
    // empty list although two slots are open, so the handler has to grow it.
    Value state = Value::parse(R"({"user": {"coin": 1000},
      "corp": {"1": "1a0000000000000000000003"},
      "samuri": {"1a0000000000000000000001": {"sid": "1004", "lv": 1, "exp": 0, "atk": 50, "def": 20, "hp": 100, "mhp": 100, "duty": ""},
                 "1a0000000000000000000002": {"sid": "1004", "lv": 1, "exp": 0, "duty": ""},
                 "1a0000000000000000000003": {"sid": "1004", "lv": 1, "exp": 0, "duty": ""}},
      "city": {"dojo": {"lv": 1, "exp": 500, "garrison_num": 2, "props": []}}})");
};

} // namespace

TEST_F(Dojo, ATraineeEarnsItsShareOfTheStayAndLeavesTheSlotEmpty)
{
    EXPECT_EQ(*send("dojo.garrison", {Value(kC), Value(1)}).refusal, server::ErrorCode::SamuraiBusy) << "in the corps";
    EXPECT_EQ(*send("dojo.garrison", {Value(kA), Value(3)}).refusal, server::ErrorCode::MalformedRequest)
        << "only two slots are open";
    // The slot must come as a number; the text "2" is refused even though slot 2 is open.
    EXPECT_EQ(*send("dojo.garrison", {Value(kA), Value("2")}).refusal, server::ErrorCode::MalformedRequest);
    ASSERT_FALSE(send("dojo.garrison", {Value(kA), Value(2)}).refusal);
    EXPECT_EQ(state["city"]["dojo"]["props"][0]["sid"].getString(), "") << "the slot before is filled in empty";
    EXPECT_EQ(state["city"]["dojo"]["props"][1]["sid"].getString(), kA);
    EXPECT_EQ(state["samuri"][kA]["duty"].getString(), "dojo");
    // The slot is held by the first samurai, so another one cannot take it.
    EXPECT_EQ(*send("dojo.garrison", {Value(kB), Value(2)}).refusal, server::ErrorCode::GarrisonTaken);
    // Samurai and slot must belong together: the first samurai trains in slot 2, so ending a stay
    // in slot 1 is refused and the real stay goes on.
    EXPECT_EQ(*send("dojo.finish_garrison", {Value(kA), Value(1)}).refusal, server::ErrorCode::NotStationed);

    // A quarter of the hour: a quarter of the 500.
    now += 900;
    const server::Reply reply = send("dojo.finish_garrison", {Value(kA), Value(2)});
    ASSERT_FALSE(reply.refusal);
    // 500 × 900 / 3600 = 125.
    EXPECT_EQ(Value(reply.members)["data"]["exp"].getInt64(), 125);
    const Value& a = state["samuri"][kA];
    EXPECT_EQ(a["exp"].getInt64(), 125);
    EXPECT_EQ(a["duty"].getString(), "");
    EXPECT_EQ(a["lv"].getInt(), 2) << "100 experience reach the second level";
    EXPECT_EQ(a["atk"].getInt64(), 55) << "the level's growth of 5 is added to what it had";
    // The slot's entry stays in the list with an empty "sid", so the positions of the others do
    // not shift.
    EXPECT_EQ(state["city"]["dojo"]["props"][1]["sid"].getString(), "");
}

TEST_F(Dojo, AStayPastItsTimeGivesTheWholeAmount)
{
    ASSERT_FALSE(send("dojo.garrison", {Value(kB), Value(1)}).refusal);
    // 99999 seconds are far more than the 3600 of a full stay, and the surplus earns nothing.
    now += 99999;
    EXPECT_EQ(Value(send("dojo.finish_garrison", {Value(kB), Value(1)}).members)["data"]["exp"].getInt64(), 500);
}

TEST_F(Dojo, SlotsAreBoughtForRisingCoinUpToNine)
{
    ASSERT_FALSE(send("dojo.unlock").refusal);
    EXPECT_EQ(state["user"]["coin"].getInt64(), 400) << "the third slot costs 600";
    EXPECT_EQ(state["city"]["dojo"]["garrison_num"].getInt64(), 3);
    // The 400 coin left do not pay for the fourth slot, which costs more than the third.
    EXPECT_EQ(*send("dojo.unlock").refusal, server::ErrorCode::NotEnoughCoin);
    state.member("city").member("dojo").member("garrison_num") = 9;
    // With plenty of coin, the refusal can only come from the nine slots being open.
    state.member("user").member("coin") = 99999;
    EXPECT_EQ(*send("dojo.unlock").refusal, server::ErrorCode::AllSlotsOpen);
}
