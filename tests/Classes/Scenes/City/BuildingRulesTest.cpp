/*
 * Checks the arithmetic behind the city's building menus: troop sales, collection bonuses, the
 * price of clearing a cooldown and the time left until a moment. The cases sit on the edges where
 * rounding, clamping or a threshold changes the answer. The plain rules need no engine, while the
 * forge's rules run in a fixture that starts one.
 */
#include "Overlays/Components/CooldownClear.h"
#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <limits>

using namespace buildings;

TEST(BuildingRules, TheBarrackSellsWhatRoomAndCoinAllowAtTheDiscountedPrice)
{
    struct Case {
        int cost;
        float reduction;
        int limit;
        std::int64_t population, coin;
        int most;
        std::int64_t priceOfMost;
    };
    // The smaller of room and coin decides: with 600 - 100 = 500 places and 900 coins at 10 each,
    // 90 troops can be bought.
    const Case cases[] = {
        // The reduction is divided in single precision: 100 troops at 8.99999998... cost 899.
        {10, 10, 600, 100, 900, 100, 899},
        {10, 0, 600, 100, 900, 90, 900},
        {10, 0, 600, 590, 900, 10, 100},
        // More troops than the headquarters holds, after a table change: nothing to sell.
        {10, 0, 600, 650, 900, 0, 0},
        {10, 0, 600, 100, 9, 0, 0},
        // A troop that costs nothing: the room alone bounds the sale.
        {0, 0, 600, 100, 0, 500, 0},
        {10, 100, 600, 100, 0, 500, 0},
    };
    for (const Case& c : cases) {
        const double unit = troopPrice(c.cost, c.reduction);
        const int most = troopsOnSale(c.limit, c.population, c.coin, unit);
        EXPECT_EQ(most, c.most) << c.cost << " " << c.reduction << " " << c.population << " " << c.coin;
        // The total is cut down to whole coins, not rounded, so 899.999998 becomes 899.
        EXPECT_EQ(troopsCost(most, unit), c.priceOfMost) << c.cost << " " << c.reduction;
    }
}

TEST(BuildingRules, CollectionsWithABonusRoundUpAndClearingPaysFiveForEveryFiveMinutes)
{
    // 10 with 15.5 percent more is 11.55 and gives 12; 65 with 5 percent more is 68.25 and gives
    // 69.
    EXPECT_EQ(withBonus(10, 15.5f), 12);
    EXPECT_EQ(withBonus(10, 0), 10);
    EXPECT_EQ(withBonus(200, 12.5f), 225);
    EXPECT_EQ(withBonus(65, 5), 69);

    // A full five minutes already opens the next step: 299 seconds cost 5, 300 cost 10, and 1800
    // make six full steps and one more, 7 x 5 = 35.
    const std::pair<std::int64_t, std::int64_t> prices[] = {{1, 5}, {299, 5}, {300, 10}, {599, 10}, {1800, 35}, {3600, 65}};
    for (const auto& [seconds, gold] : prices)
        EXPECT_EQ(cooldownClearPrice(seconds), gold) << seconds;
}

TEST(BuildingRules, ATimeFarOffIsFarAheadOrLongPastAndNeverOverflows)
{
    constexpr std::int64_t kFar = 2147483647;
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    const std::int64_t now = 1744000000;
    // Subtracting now from the least value would overflow 64 bits, so the result must be clamped
    // to the 32-bit range instead of computed plainly.
    const std::pair<std::int64_t, std::int64_t> untils[] = {
        {now + 90, 90}, {now - 90, -90}, {kLeast, -kFar}, {kMost, kFar}, {now + kFar + 1, kFar}};
    for (const auto& [at, until] : untils)
        EXPECT_EQ(secondsUntil(at, now), until) << at;
}

/// The forge reads the game's store, which lives and dies with the engine.
class ForgeTimes : public EngineTest {};

TEST_F(ForgeTimes, ACooldownEndingBeyondWhatATimeHoldsIsFarAheadOrLongPast)
{
    constexpr std::int64_t kFar = 2147483647;
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    // Adding the two fields would overflow 64 bits, upwards in the first forge and downwards in
    // the second.
    const JsonBox::Value forges[] = {JsonBox::Object{{"last_forge_time", kMost}, {"cumulative_time", kMost}},
                                     JsonBox::Object{{"last_forge_time", kLeast}, {"cumulative_time", kLeast}}};
    EXPECT_EQ(forgeRemaining(forges[0]), kFar);
    EXPECT_EQ(forgeRemaining(forges[1]), -kFar);
    EXPECT_TRUE(forgeLocked(forges[0]));
    EXPECT_FALSE(forgeLocked(forges[1]));
}

TEST_F(ForgeTimes, TheHorseForgeLocksAtAnHourWhereTheBlacksmithLocksAtHalfOne)
{
    // A cooldown that runs for long yet.
    const auto running = [](std::int64_t cumulative) {
        return JsonBox::Value(JsonBox::Object{{"last_forge_time", std::int64_t(4000000000)}, {"cumulative_time", cumulative}});
    };
    // The limit itself locks: 1799 seconds are still free and 1800 are not. The second argument
    // replaces that default limit.
    EXPECT_FALSE(forgeLocked(running(1799)));
    EXPECT_TRUE(forgeLocked(running(1800)));
    EXPECT_FALSE(forgeLocked(running(3599), 3600));
    EXPECT_TRUE(forgeLocked(running(3600), 3600));
}
