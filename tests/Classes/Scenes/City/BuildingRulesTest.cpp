#include "Overlays/Components/CooldownClear.h"
#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(troopsCost(most, unit), c.priceOfMost) << c.cost << " " << c.reduction;
    }
}

TEST(BuildingRules, CollectionsWithABonusRoundUpAndClearingPaysFiveForEveryFiveMinutes)
{
    EXPECT_EQ(withBonus(10, 15.5f), 12);
    EXPECT_EQ(withBonus(10, 0), 10);
    EXPECT_EQ(withBonus(200, 12.5f), 225);
    EXPECT_EQ(withBonus(65, 5), 69);

    const std::pair<std::int64_t, std::int64_t> prices[] = {{1, 5}, {299, 5}, {300, 10}, {599, 10}, {1800, 35}, {3600, 65}};
    for (const auto& [seconds, gold] : prices)
        EXPECT_EQ(cooldownClearPrice(seconds), gold) << seconds;
}
