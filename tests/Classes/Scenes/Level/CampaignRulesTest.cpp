/*
 * Checks the rules of the campaign map and the event list: stage icons, rewards, energy, progress,
 * formation health and opening times. The functions take the current time or the elapsed seconds
 * as an argument, so the tests choose the moment themselves. Dates are written as UTC+8 text and
 * turned into seconds by a helper. One test changes the offset of the shared clock and must set it
 * to UTC+8 again before it ends.
 */
#include "Engine/Services/Clock.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/Utc8Clock.h"
#include "Scenes/City/Layers/Menus/LevelList/EventSchedule.h"
#include "Scenes/Level/CampaignData.h"

#include <gtest/gtest.h>

using JsonBox::Value;

TEST(StageIcon, KindAndColourFollowTheIconType)
{
    // Types run in threes, one colour to a group. With type - 1, the remainder by 3 gives the kind
    // and the quotient the colour: 12 gives 11, remainder 2 (boss), quotient 3 (yellow). Division
    // rounds toward zero, so 0 and -1 still come out red, while -2 and 25 fall outside the
    // colours.
    const struct {
        int type;
        const char* kind;
        const char* colour;
    } cases[] = {{1, "soldier", "red"},  {2, "general", "red"},     {3, "boss", "red"},
                 {0, "boss", "red"},     {-1, "boss", "red"},       {4, "soldier", "green"},
                 {12, "boss", "yellow"}, {13, "soldier", "red_mc"}, {24, "boss", "yellow_mc"},
                 {25, "soldier", ""},    {-2, "soldier", ""}};
    for (const auto& c : cases) {
        const campaign::StageIcon icon = campaign::stageIcon(c.type);
        EXPECT_EQ(icon.kind, c.kind) << c.type;
        EXPECT_EQ(icon.colour, c.colour) << c.type;
    }
}

TEST(StageRewards, NoneOneOrTwoItems)
{
    using List = std::vector<std::string>;
    EXPECT_EQ(campaign::stageRewards(""), List{});
    EXPECT_EQ(campaign::stageRewards("0"), List{});
    EXPECT_EQ(campaign::stageRewards("3001"), List{"3001"});
    EXPECT_EQ(campaign::stageRewards("3001,2001"), (List{"3001", "2001"}));
    // A trailing comma adds no empty reward.
    EXPECT_EQ(campaign::stageRewards("3001,"), List{"3001"});
}

TEST(Energy, GrowsToTheCapWithACountdown)
{
    const struct {
        int stored;
        long elapsed;
        int points;
        long countdown; // -1: none
    } cases[] = {{3, 400, 5, 140}, {9, 200, 10, -1}, {12, 0, 12, -1}, {7, 10, 7, 170}, {4, -50, 4, 180}};
    for (const auto& c : cases) {
        const campaign::Energy energy = campaign::energyAt(c.stored, c.elapsed);
        EXPECT_EQ(energy.points, c.points) << c.stored << " after " << c.elapsed;
        EXPECT_EQ(energy.countdown.value_or(-1), c.countdown) << c.stored << " after " << c.elapsed;
    }
}

TEST(Progress, CountsClearedStagesAndTheStarsOfEveryOpenedStage)
{
    const Value level = Value::parse(R"({"EnemyPosList": {"EnemyPos": [{"id": "1"}, {"id": "2"}, {"id": "3"},
        {"id": "4"}]}})");
    const Value opened = Value::parse(R"({"1": {"status": 1, "star": 3}, "2": {"status": 1, "star": 7},
        "3": {"status": 0, "star": 3}})");
    const campaign::Progress progress = campaign::progressOf(level, opened);
    // Stages 1 and 2 have status 1. The stars are 3 + 3 + 3, the 7 being cut to 3, and stage 4 has
    // no record and adds nothing.
    EXPECT_EQ(progress.cleared, 2);
    EXPECT_EQ(progress.stars, 9) << "a stage counts no more than three stars, cleared or not";
    // Two of four stages make 50; the argument is the answer for a level without stages, as the
    // empty level below shows.
    EXPECT_EQ(progress.percent(0), 50);
    EXPECT_FALSE(progress.allThreeStars());

    const Value allStars = Value::parse(R"({"1": {"status": 1, "star": 3}, "2": {"status": 1, "star": 3},
        "3": {"status": 0, "star": 3}, "4": {"status": 2, "star": 3}})");
    EXPECT_TRUE(campaign::progressOf(level, allStars).allThreeStars())
        << "the marker shows though one stage is not marked cleared";

    const campaign::Progress empty = campaign::progressOf(Value(), opened);
    EXPECT_EQ(empty.percent(0), 0) << "the HUD shows an empty level as 0%";
    EXPECT_EQ(empty.percent(100), 100);
}

TEST(Health, ReserveCoversMissingHitPointsAndMissingSamuraiAddNothing)
{
    Value state = Value::parse(R"({"corp": {"1": "a", "2": "b", "3": "0", "4": "gone"},
        "samuri": {"a": {"hp": 100, "mhp": 300}, "b": {"hp": 200, "mhp": 200}}, "user": {"population": 150}})");
    campaign::Health health = campaign::formationHealth(state);
    // Hit points 100 + 200 plus the reserve of 150 make 450 of 300 + 200. The empty slot "0" and
    // the unknown id add to neither sum.
    EXPECT_EQ(health.shown, 450);
    EXPECT_EQ(health.maximum, 500);
    state.member("user").member("population") = 1000;
    // The reserve of 1000 fills only the 200 missing, so the sum stops at the maximum.
    EXPECT_EQ(campaign::formationHealth(state).shown, 500);
    EXPECT_EQ(campaign::formationHealth(Value()).percent(), 0.0f) << "no formation, no division by zero";
}

namespace {

// Turns UTC+8 text into seconds. The result is dereferenced unchecked, so the text must be one
// that parses.
long at(const char* utc8Text)
{
    return *utc8::parse(utc8Text);
}

// A row that runs through April 2025 with two windows a day, 9 to 14 and 19 to 23 o'clock; the
// weekdays and the cycle are left to the caller.
Value eventRow(const char* week, const char* cycle = "1")
{
    Value row = Value::parse(R"({"opentime": "2025-04-01 00:00:00", "timelimit": "2025-04-30 23:59:59",
        "startTime1": "09:00:00", "endTime1": "14:00:00", "startTime2": "19:00:00", "endTime2": "23:00:00"})");
    row.member("week") = week;
    row.member("cycle") = cycle;
    return row;
}

} // namespace

TEST(EventStage, OpensInTheDaysWindowsOfItsWeekdays)
{
    using State = schedule::EventStage::State;
    // 2025-04-07 is a Monday, 2025-04-08 a Tuesday.
    const struct {
        const char* now;
        const char* week;
        const char* cycle;
        State state;
        const char* end;
    } cases[] = {
        {"2025-04-07 10:00:00", "1,3,5", "1", State::Open, "2025-04-07 14:00:00"},
        {"2025-04-07 20:00:00", "1,3,5", "1", State::Open, "2025-04-07 23:00:00"},
        {"2025-04-07 16:00:00", "1,3,5", "1", State::BeforeOrOffDay, nullptr},
        {"2025-04-07 23:30:00", "1,3,5", "1", State::Over, nullptr},
        {"2025-04-08 10:00:00", "1,3,5", "1", State::BeforeOrOffDay, nullptr},
        {"2025-03-31 10:00:00", "1", "1", State::BeforeOrOffDay, nullptr},
        {"2025-05-05 10:00:00", "1", "1", State::Over, nullptr},
        {"2025-04-07 10:00:00", "1", "0", State::Open, "2025-04-07 14:00:00"},
        {"2025-04-07 10:00:00", "0,1,2,3,4,5,6,0,1,2,3,4,5,6,0,1", "1", State::Open, "2025-04-07 14:00:00"},
    };
    for (const auto& c : cases) {
        const schedule::EventStage stage = schedule::eventStage(eventRow(c.week, c.cycle), at(c.now), 1);
        EXPECT_EQ(stage.state, c.state) << c.now << " " << c.week;
        // States other than open have no end in the table, so their windowEnd is not checked.
        if (c.end) {
            EXPECT_EQ(stage.windowEnd, at(c.end)) << c.now;
        }
    }
}

TEST(EventStage, HeadquartersLevelLimit)
{
    Value row = eventRow("1");
    row.member("levellimit") = "10";
    const long monday = at("2025-04-07 10:00:00");
    // The limit itself is enough: level 9 is refused and level 10 gets in.
    EXPECT_EQ(schedule::eventStage(row, monday, 9).state, schedule::EventStage::State::LevelTooLow);
    EXPECT_TRUE(schedule::eventStage(row, monday, 10).isOpen());
}

TEST(EventStage, SameAnswerInAnyTimeZone)
{
    // Taken once, before the offset changes, so that every round asks about the same instant.
    const long monday = at("2025-04-07 10:00:00");
    for (const auto offset : {std::chrono::hours(-5), std::chrono::hours(0), std::chrono::hours(8)}) {
        engine::Clock::shared().setUtcOffset(offset);
        EXPECT_TRUE(schedule::eventStage(eventRow("1"), monday, 1).isOpen());
        EXPECT_TRUE(schedule::doubleBonus(Value::parse(R"({"isOpen": "1", "date": "2025/03/17",
            "startTime": "08:00:00", "endTime": "22:00:00"})"),
                                          monday)
                        .shown);
    }
    // The clock is shared by the whole process, so the last offset must not be left to the tests
    // that follow.
    engine::Clock::shared().setUtcOffset(std::chrono::hours(8));
}

TEST(DoubleBonus, ComesBackEveryWeek)
{
    const Value event = Value::parse(R"({"isOpen": "1", "date": "2025/03/17", "startTime": "08:00:00",
        "endTime": "22:00:00"})");
    // 17 March 2025 is a Monday and 7 April comes 21 days later, exactly three weeks, so the event
    // shows again and ends that same evening.
    const schedule::DoubleBonus monday = schedule::doubleBonus(event, at("2025-04-07 10:00:00"));
    EXPECT_TRUE(monday.shown);
    EXPECT_EQ(monday.end, at("2025-04-07 22:00:00"));
    EXPECT_FALSE(schedule::doubleBonus(event, at("2025-04-08 10:00:00")).shown);
    EXPECT_FALSE(schedule::doubleBonus(event, at("2025-04-07 23:00:00")).shown);
    // Changed on a copy at a time when the event was shown above, so the flag alone hides it.
    Value closed = event;
    closed.member("isOpen") = "0";
    EXPECT_FALSE(schedule::doubleBonus(closed, at("2025-04-07 10:00:00")).shown);
}
