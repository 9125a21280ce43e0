/*
 * Checks the rolling strip of rewards and the questions asked before a stage starts. A roll is set
 * up with the number of drops, the award's index, the cell width and the visible width; then it is
 * started and stepped until a step reports the stop. The strip repeats its drops in several
 * copies, so a stopped cell is compared with the award by its remainder.
 */
#include "Scenes/Level/Layers/Menus/Rewards/RewardRoll.h"
#include "Scenes/Level/Layers/Menus/Stage/StageChecks.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCell = 100;
constexpr float kVisible = 500;

// Gives the number of steps until the stop, or -1 when the limit runs out first.
int rollToStop(RewardRoll& roll, int limit = 5000)
{
    for (int tick = 1; tick <= limit; ++tick)
        if (roll.step())
            return tick;
    return -1;
}

} // namespace

TEST(RewardRoll, ShortRowsGetThreeCopiesLongerOnesTwo)
{
    EXPECT_EQ(RewardRoll::copiesFor(4), 3);
    EXPECT_EQ(RewardRoll::copiesFor(5), 2);
    RewardRoll empty;
    // A row without drops and a cell without width are both refused.
    EXPECT_FALSE(empty.setUp(0, 0, kCell, kVisible));
    EXPECT_FALSE(empty.setUp(3, 0, 0, kVisible));
}

TEST(RewardRoll, StopsOnTheAwardCellInTheMiddleWhetherLeftAloneOrSkipped)
{
    for (const int drops : {3, 4, 5, 8}) {
        for (int award = 0; award < drops; ++award) {
            for (const bool skip : {false, true}) {
                RewardRoll roll;
                ASSERT_TRUE(roll.setUp(drops, award, kCell, kVisible));
                roll.start();
                // One step first, so that the skip meets a roll already under way.
                roll.step();
                if (skip)
                    roll.skip();
                ASSERT_GT(rollToStop(roll), 0) << drops << " drops, award " << award;
                const int cell = roll.stoppedCell().value();
                EXPECT_EQ(cell % drops, award) << drops << " drops, skip " << skip;
                // The strip's offset turned into cells: x = -400 gives (250 + 400) / 100 = 6.5,
                // the centre of cell 6, which with 4 drops is drop 2. The 0.6 lets the stop lie
                // anywhere within the cell.
                const float middle = (kVisible / 2 - roll.x()) / kCell;
                EXPECT_NEAR(middle, float(cell) + 0.5f, 0.6f) << drops << " drops, award " << award;
            }
        }
    }
}

TEST(RewardRoll, AShortRowFillsTheStripWithNoGapWhileItRollsAndStops)
{
    for (const int drops : {1, 2, 3, 6}) {
        for (const bool skip : {false, true}) {
            RewardRoll roll;
            ASSERT_TRUE(roll.setUp(drops, drops - 1, kCell, kVisible));
            // Takes the roll's own number of copies: a single drop is 100 wide and needs at least
            // five to cover the 500 in view.
            const float content = float(roll.copies() * drops * kCell);
            roll.start();
            bool stopped = false;
            for (int tick = 0; tick < 5000 && !stopped; ++tick) {
                if (skip && tick == 1)
                    roll.skip();
                stopped = roll.step();
                // The strip's left end must stay at or left of the view's, and its right end at or
                // beyond the view's right edge.
                ASSERT_LE(roll.x(), 0) << drops << " drops, tick " << tick;
                ASSERT_GE(roll.x() + content, kVisible) << drops << " drops, tick " << tick;
            }
            ASSERT_TRUE(stopped) << drops << " drops";
            EXPECT_EQ(roll.stoppedCell().value() % drops, drops - 1);
        }
    }
}

TEST(RewardRoll, SpeedsUpHoldsSlowsDownAndCrawls)
{
    RewardRoll roll;
    roll.setUp(4, 2, kCell, kVisible);
    roll.start();
    float fastest = 0;
    bool crawled = false;
    while (!roll.step()) {
        // The strip moves left, so speeds are negative and the fastest is the smallest.
        fastest = std::min(fastest, roll.speed());
        crawled = crawled || roll.speed() == RewardRoll::kCrawl;
    }
    EXPECT_LE(fastest, RewardRoll::kTopSpeed);
    EXPECT_TRUE(crawled);
}

TEST(StageChecks, AsksFirstForMissingHitPointsBeyondTheReserveThenForAFullBag)
{
    // Builds a state with one real samurai, an empty slot and an id without a record; the last two
    // must not count as missing hit points.
    const auto state = [](const char* hp, int population, int items, int bag) {
        std::string itemsText;
        for (int i = 0; i < items; ++i)
            itemsText += (i ? "," : "") + std::string("\"i") + std::to_string(i) + "\": {}";
        return JsonBox::Value::parse(std::string(R"({"corp": {"1": "s1", "2": "0", "3": "ghost"},
            "samuri": {"s1": {"hp": )") + hp + R"(, "mhp": 500}},
            "user": {"population": )" + std::to_string(population) + R"(, "bag": )" + std::to_string(bag) +
                                     R"(}, "item": {)" + itemsText + "}}");
    };
    EXPECT_EQ(startQuestion(state("500", 0, 0, 5)), "");
    // 200 hit points are missing: a reserve of 150 falls short and asks, while exactly 200 does
    // not.
    EXPECT_EQ(startQuestion(state("300", 150, 0, 5)), "item_hint_010");
    EXPECT_EQ(startQuestion(state("300", 200, 0, 5)), "");
    // Five items fill a bag of five; with four there is room, and hit points above the maximum
    // count as none missing.
    EXPECT_EQ(startQuestion(state("500", 0, 5, 5)), "item_hint_106");
    EXPECT_EQ(startQuestion(state("900", 0, 4, 5)), "");
}
