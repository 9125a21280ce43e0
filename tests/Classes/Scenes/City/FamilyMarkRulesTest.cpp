/*
 * Checks the sums behind smelting family marks and the grouping of marks into rows. A level table
 * gives the experience at which each level ends, and the level, span and bar helpers all work from
 * it. Feeding marks adds their material value to the target's experience; the level this predicts
 * then decides the chance and the price. Marks are records under their own keys, and grouping
 * gathers those keys in `sid`.
 */
#include "Scenes/City/Layers/Menus/FamilyMark/MarkRules.h"

#include <gtest/gtest.h>

using JsonBox::Value;
using namespace familymark;

namespace {

/// Levels 1 to 55 end at 10L³ + 20L, as the game's table has them.
Value gameTable()
{
    // Level 1 ends at 10 + 20 = 30, level 2 at 80 + 40 = 120 and level 3 at 270 + 60 = 330, the
    // same figures as the small table used further down.
    JsonBox::Object ends;
    for (int level = 1; level <= 55; ++level)
        ends[std::to_string(level)] = 10 * level * level * level + 20 * level;
    return Value(std::move(ends));
}

Value record(const char* id, int level, int exp)
{
    return Value(JsonBox::Object{{"family_mark_id", id}, {"level", level}, {"exp", exp}});
}

TEST(FamilyMarkRules, MaterialValuesAreWorkedInSinglePrecision)
{
    struct Case {
        int level;
        int exp;
        std::int64_t value;
    };
    // Levels 0 and 1 give 30 here even with 5000 experience. The value does not simply rise with
    // the level: at 1000 experience, level 5 gives 760 and level 12 gives 698.
    for (const Case& c : {Case{1, 5000, 30}, Case{0, 0, 30}, Case{4, 200, 155}, Case{5, 1000, 760},
                          Case{12, 1000, 698}, Case{3, 500, 391}, Case{11, 1000, 701}})
        EXPECT_EQ(materialValue(c.level, c.exp), c.value) << c.level << " " << c.exp;
    EXPECT_EQ(3 * materialValue(4, 200), 465) << "three level-4 marks with 200 experience";
}

TEST(FamilyMarkRules, TheChanceCountsEveryBandUpToThePrediction)
{
    struct Case {
        int current;
        int predicted;
        const char* text;
    };
    // The chances of the bands passed through are multiplied. From 3 to 12 that is 100% x 90% x
    // 80% = 72%, and reaching 21 brings in a further 70%, hence 50.4%. Equal levels count their
    // own band once, as 8 to 8 gives 90%.
    for (const Case& c : {Case{8, 8, "90.0%"}, Case{3, 12, "72.0%"}, Case{45, 55, "20.0%"},
                          Case{5, 21, "50.4%"}, Case{1, 5, "100.0%"}, Case{55, 55, "40.0%"}})
        EXPECT_EQ(chanceText(getSuccessCount(c.current, c.predicted)), c.text)
            << c.current << ">>" << c.predicted;
}

TEST(FamilyMarkRules, PricesStepWithThePredictedLevel)
{
    struct Case {
        int predicted;
        int coin;
        int gold;
    };
    // The pairs 5 and 6, 10 and 11, and 50 and 51 stand on either side of a step, so a limit moved
    // by one level shows up.
    for (const Case& c :
         {Case{1, 80000, 1}, Case{5, 80000, 1}, Case{6, 88000, 75}, Case{10, 88000, 75},
          Case{11, 220000, 200}, Case{21, 320000, 400}, Case{50, 1060000, 2000}, Case{51, 5000000, 5000}}) {
        EXPECT_EQ(smeltPrice(c.predicted).coin, c.coin) << c.predicted;
        EXPECT_EQ(smeltPrice(c.predicted).gold, c.gold) << c.predicted;
    }
}

TEST(FamilyMarkRules, LevelsFollowTheTableAndStopAtTheTop)
{
    const Value small = Value::parse(R"({"1": 30, "2": 120, "3": 330})");
    EXPECT_EQ(getMarkLevel(small, 0), 1);
    EXPECT_EQ(getMarkLevel(small, 29), 1);
    // A level's end is exclusive: 29 is still level 1, while 30 already belongs to level 2.
    EXPECT_EQ(getMarkLevel(small, 30), 2);
    // The sum is 10 + 3 x 30 = 100, which is short of the 120 that ends level 2.
    EXPECT_EQ(getMarkLevel(small, 100), 2) << "a level-1 mark of 10 fed three level-1 marks";
    EXPECT_EQ(getMarkLevel(small, 5000), 4) << "beyond the table";
    EXPECT_EQ(getMarkLevel(gameTable(), 1'000'000'000), kTopLevel);
    EXPECT_EQ(getMarkExp(small, 1), 30);
    // A level starts where the one before it ends, so level 2 gives 30 and level 3 gives 120.
    // Level 1 has no row before it and gives its own 30.
    EXPECT_EQ(getMarkExp(small, 2), 30);
    EXPECT_EQ(getMarkExp(small, 3), 120);
    const SmeltSpan first = smeltSpan(small, 1, 100);
    // Level 1 counts from zero, and progress is not cut off at the span: 100 of 30.
    EXPECT_EQ(first.progress, 100);
    EXPECT_EQ(first.span, 30);
    const SmeltSpan third = smeltSpan(small, 3, 200);
    // Level 3 runs from 120 to 330, so 200 experience is 80 into a span of 210.
    EXPECT_EQ(third.progress, 80);
    EXPECT_EQ(third.span, 210);
}

TEST(FamilyMarkRules, ALevelThatSpansNothingShowsFull)
{
    // Levels 2 and 3 both end at 120, so level 3 spans nothing and a plain division would be by
    // zero. Level 2 at 75 is 75 - 30 = 45 of 90, or half.
    const Value table = Value::parse(R"({"1": 30, "2": 120, "3": 120})");
    EXPECT_FLOAT_EQ(barPercent(table, 2, 75), 50);
    EXPECT_EQ(progressText(table, 2, 75), "45/90");
    EXPECT_FLOAT_EQ(barPercent(table, 3, 120), 100);
    EXPECT_EQ(progressText(table, 3, 120), "-/-");
    EXPECT_FLOAT_EQ(barPercent(Value(), 1, 0), 100) << "no table at all";
    EXPECT_EQ(bookStatistics(3, 10), "3/10(30%)");
    EXPECT_EQ(bookStatistics(0, 0), "0/0(0%)");
}

TEST(FamilyMarkRules, IdenticalMarksShareARowAndTheWorshippedOneStandsAlone)
{
    Value family = Value(JsonBox::Object{{"a1", record("101", 3, 40)},
                                         {"a2", record("101", 3, 40)},
                                         {"a3", record("101", 3, 40)},
                                         {"b1", record("101", 3, 41)},
                                         {"c1", record("102", 3, 40)}});
    // Marks share a row when id, level and experience all match, so the three a marks form one row
    // and b1 and c1 stand apart.
    const Value none = groupMarks(family, "", false);
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(none[0]["sid"].size(), 3u);
    EXPECT_EQ(none[1]["sid"][0].getString(), "b1") << "another experience is another row";

    const Value served = groupMarks(family, "a2", false);
    // Taking a2 out of its row adds a fourth one, placed straight after the two marks it matches.
    ASSERT_EQ(served.size(), 4u);
    EXPECT_EQ(served[0]["sid"].size(), 2u);
    EXPECT_TRUE(served[1]["using"].getBoolean());
    EXPECT_EQ(served[1]["sid"][0].getString(), "a2");
    EXPECT_TRUE(groupHolds(served[1], "a2"));

    // The furnace leaves out its target and the worshipped mark.
    const Value furnace = groupMarks(family, "a2", true, "a1");
    // With a1 and a2 left out, a3 is alone in its row, followed by b1 and c1.
    ASSERT_EQ(furnace.size(), 3u);
    EXPECT_EQ(furnace[0]["sid"].size(), 1u);
    EXPECT_EQ(furnace[0]["sid"][0].getString(), "a3");
}

TEST(FamilyMarkRules, ARowHoldsAtMostAHundredMarks)
{
    JsonBox::Object many;
    // One mark more than a row can hold, so the last spills into a second row although all 101 are
    // alike.
    for (int i = 0; i < 101; ++i)
        many["m" + std::to_string(1000 + i)] = record("101", 1, 0);
    const Value groups = groupMarks(Value(std::move(many)), "", false);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]["sid"].size(), kMostInGroup);
    EXPECT_EQ(groups[1]["sid"].size(), 1u);
}

} // namespace
