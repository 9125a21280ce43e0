/*
 * Checks the texts of the country war and the choice of rounds that were fought, with small JSON
 * samples.
 */
#include "Scenes/City/Layers/Menus/Statue/CountryWarRules.h"

#include <gtest/gtest.h>

using JsonBox::Value;

TEST(CountryWar, ARefusedSignUpNamesItsCauseAndAnyOtherFailureIsAFailure)
{
    const struct {
        int err;
        const char* text;
    } cases[] = {{80003, "你的小判不足，无法报名"}, {80005, "你已经报过名了"}, {12345, "操作失败"}, {-1, "操作失败"}};
    for (const auto& c : cases)
        EXPECT_EQ(country_war::registrationErrorText(c.err), c.text) << c.err;
}

TEST(CountryWar, TheRoundIsNamedByItsTierAndTheRoundsFoughtComeInTheOrderOfTheirKeys)
{
    // Rank 8 appears twice and the later name wins. Rank 16 has no tier, so its text is made from
    // the number.
    const Value tiers = Value::parse(R"([{"rank": 8, "name": "八强"}, {"rank": 8, "name": "八强之首"}, {"rank": 4, "name": "四强"}])");
    EXPECT_EQ(country_war::roundText(Value::parse(R"({"is_attack": 1, "rank": 8})"), tiers), "八强之首");
    EXPECT_EQ(country_war::roundText(Value::parse(R"({"is_attack": 0, "rank": 16})"), tiers), "入围16强");
    EXPECT_EQ(country_war::roundText(Value::parse(R"({"is_attack": -1, "rank": 4})"), tiers), "失败");

    const Value last = Value::parse(
        R"({"16": {"sid": "1", "battle_id": "a"}, "8": {"sid": "2", "battle_id": "b"}, "4": {"sid": "3", "battle_id": "c"}, "2": {}})");
    // Keys sort as text, which puts "16" before "4"; the empty record under "2" is left out.
    EXPECT_EQ(country_war::foughtRounds(last), (std::vector<std::string>{"16", "4", "8"}));
    EXPECT_EQ(country_war::serverText(3), "3服");
    EXPECT_EQ(country_war::areaText(3), "3区");
}
