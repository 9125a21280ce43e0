#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

Value readTable(const std::string& path)
{
    if (path == "json/building_barrack.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1", "TroopersCost": "10", "TrooperFree": "10"}]}})");
    if (path == "json/building_house.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1", "MoneyProduct": "200"}]}})");
    if (path == "json/building_hq.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1", "TroopersLimit": "600", "MoneyLimit": "1000"}]}})");
    if (path == "json/samuri_base.json")
        return Value::parse(R"({"base": {"base": [{"ID": "1004", "Int": "0", "Skill1": "2", "Skill1UnlockLevel": "10"}]}})");
    if (path == "json/gskill.json")
        return Value::parse(R"({"base": {"base": [{"id": "2", "effecttype1": "2", "effect1": "10.0"}]}})");
    return {};
}

struct Garrison : testing::Test {
    Garrison()
    {
        server::addBarrackModule(handlers, readTable);
        server::addHouseModule(handlers, readTable);
    }

    server::Reply send(const std::string& name, JsonBox::Array args = {})
    {
        server::Request request{uid, args, state, now, chance};
        return (*handlers.find(name))(request);
    }

    server::Handlers handlers;
    std::string uid = "p1";
    std::int64_t now = 5000;
    server::Chance chance{7};
    Value state = Value::parse(R"({"user": {"coin": 900, "population": 100},
      "corp": {"1": "1a0000000000000000000001"},
      "samuri": {"1a0000000000000000000001": {"sid": "1004", "lv": 50, "duty": ""},
                 "1a0000000000000000000002": {"sid": "1004", "lv": 50, "duty": ""}},
      "city": {"hq": {"lv": 1}, "barrack": {"lv": 1, "next_collect_time": 0, "props": []},
               "house": {"lv": 1, "next_collect_time": 0, "props": []}}})");
};

} // namespace

TEST_F(Garrison, AStationedSamuraiLeviesMoreAndSellsCheaper)
{
    ASSERT_TRUE(send("barrack.garrison", {Value("1a0000000000000000000001")}).refusal) << "it stands in the corps";
    EXPECT_FALSE(send("barrack.garrison", {Value("1a0000000000000000000002")}).refusal);
    EXPECT_EQ(state["samuri"]["1a0000000000000000000002"]["duty"].getString(), "barrack");
    ASSERT_TRUE(send("house.garrison", {Value("1a0000000000000000000002")}).refusal) << "it has a duty";

    // Level 50: five in a hundred more, ten troops become 10.5, rounded up.
    EXPECT_FALSE(send("barrack.collect", {Value("free")}).refusal);
    EXPECT_EQ(state["user"]["population"].getInt64(), 111);
    EXPECT_EQ(*send("barrack.collect", {Value("free")}).refusal, server::ErrorCode::NotDueYet);

    // The troop at 10 coin less 10 in a hundred, in the game's arithmetic: 100 cost 899.
    EXPECT_FALSE(send("barrack.collect", {Value("cost"), Value(100)}).refusal);
    EXPECT_EQ(state["user"]["coin"].getInt64(), 1);
    EXPECT_EQ(*send("barrack.collect", {Value("cost"), Value(390)}).refusal, server::ErrorCode::PopulationFull);

    EXPECT_FALSE(send("barrack.finish_garrison", {Value("1a0000000000000000000002")}).refusal);
    EXPECT_EQ(state["city"]["barrack"]["props"][0]["sid"].getString(), "");
    EXPECT_EQ(state["samuri"]["1a0000000000000000000002"]["duty"].getString(), "");
    EXPECT_TRUE(send("barrack.finish_garrison", {Value("1a0000000000000000000002")}).refusal);
}

TEST_F(Garrison, TheHouseTellsTheCoinItPaidUpToTheHeadquartersCap)
{
    const server::Reply reply = send("house.collect");
    ASSERT_FALSE(reply.refusal);
    EXPECT_EQ(Value(reply.members)["data"]["coin"].getInt64(), 100) << "the cap of 1000 stops it";
    EXPECT_EQ(state["user"]["coin"].getInt64(), 1000);
    EXPECT_EQ(state["city"]["house"]["next_collect_time"].getInt64(), 8600);
}
