/*
 * Checks when evolution recipes are open, how the open ones are listed and which code a refusal
 * yields. The current time is passed in as a fixed number, so no result depends on the clock.
 */
#include "Scenes/City/Layers/Menus/Samuri/EvolutionRules.h"

#include <gtest/gtest.h>

#include <cstdlib>

using JsonBox::Value;

namespace {

Value recipe(const char* begin, const char* end)
{
    Value row;
    row.member("begin") = begin;
    row.member("end") = end;
    return row;
}

TEST(EvolutionRecipes, AreOpenFromBeginToEndInclusiveInUtc8)
{
    struct Case {
        const char* begin;
        const char* end;
        long now;
        bool open;
    };
    // 2024-01-01 08:00:00 in UTC+8 is 1704067200.
    const Case cases[] = {
        {"2023-12-01 00:00:00", "2024-01-01 07:59:59", 1704067199, true},
        {"2023-12-01 00:00:00", "2024-01-01 07:59:59", 1704067200, false},
        {"2024-01-01 08:00:00", "2024-02-01 00:00:00", 1704067200, true},
        {"2024-01-01 08:00:01", "2024-02-01 00:00:00", 1704067200, false},
        {"", "2099-01-01 00:00:00", 1704067200, false},
    };
    // The first four cases sit one second either side of a limit: an end at 07:59:59 still holds
    // at 1704067199 and no longer at 1704067200. An empty begin keeps a recipe closed, even with
    // its end in 2099.
    for (const Case& c : cases)
        EXPECT_EQ(evolution::isOpen(recipe(c.begin, c.end), c.now), c.open) << c.begin << " " << c.end << " " << c.now;
}

TEST(EvolutionRecipes, OpenInAnyTimeZoneOfTheDevice)
{
    for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo", "Pacific/Kiritimati"}) {
        setenv("TZ", zone, 1);
        // The C library takes up the changed TZ here. Dates read as local time would shift with
        // each zone and fail the checks below.
        tzset();
        EXPECT_TRUE(evolution::isOpen(recipe("2023-12-01 00:00:00", "2024-01-01 07:59:59"), 1704067199)) << zone;
        EXPECT_FALSE(evolution::isOpen(recipe("2023-12-01 00:00:00", "2024-01-01 07:59:59"), 1704067200)) << zone;
    }
    // Drops the last zone of the loop so that it does not carry over into later tests.
    unsetenv("TZ");
    tzset();
}

TEST(EvolutionRecipes, ListsTheOpenOnesInTableOrder)
{
    const Value table = Value::parse(R"({"combo": {"base": [
        {"id": "1", "begin": "2020-01-01 00:00:00", "end": "2023-01-01 00:00:00"},
        {"id": "2", "begin": "2020-01-01 00:00:00", "end": "2099-01-01 00:00:00"},
        {"id": "3", "begin": "2030-01-01 00:00:00", "end": "2099-01-01 00:00:00"},
        {"id": "4", "begin": "2020-01-01 00:00:00", "end": "2099-01-01 00:00:00"}]}})");
    // At this moment, the start of 2024, recipe 1 has ended and recipe 3 has yet to begin.
    const Value open = evolution::openRecipes(table, 1704067200);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]["id"].getString(), "2");
    EXPECT_EQ(open[1]["id"].getString(), "4");
}

TEST(EvolutionRecipes, RefusalCodeIsDataElseErr)
{
    // The code may be a number or numeric text. A `data` of 0 counts as no code and gives way to
    // `err`; with both 0 the result is 0.
    EXPECT_EQ(evolution::refusalCode(Value::parse(R"({"result": 0, "data": 5103})")), 5103);
    EXPECT_EQ(evolution::refusalCode(Value::parse(R"({"result": 0, "data": "5102"})")), 5102);
    EXPECT_EQ(evolution::refusalCode(Value::parse(R"({"result": 0, "data": 0, "err": -1})")), -1);
    EXPECT_EQ(evolution::refusalCode(Value::parse(R"({"result": 0, "data": 0, "err": 0})")), 0);
}

} // namespace
