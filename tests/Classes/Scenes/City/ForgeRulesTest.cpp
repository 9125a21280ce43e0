/*
 * Pins the forge's price, stat and success-rate arithmetic to exact integers.
 */
#include "Scenes/City/Layers/Menus/Blacksmith/ForgeRules.h"

#include <gtest/gtest.h>

TEST(ForgeRules, PriceStatAndChanceAsTheForgeShowsThem)
{
    EXPECT_EQ(forge::price(100, float(1.15), 1), 115);
    // 100 times 0.53f comes out just under 53 and is cut to 52, so rounding would change the price
    // shown.
    EXPECT_EQ(forge::price(100, float(0.53), 1), 52);
    EXPECT_EQ(forge::price(100, float(1.5), 3), 450);
    EXPECT_EQ(forge::price(7, float(0.3), 1), 2);

    // Growth counts from level 1: at level 2, 10 + 1.5 is cut to 11, and the last argument is
    // added on top.
    EXPECT_EQ(forge::statAt(10, 1.5f, 2, 0), 11);
    EXPECT_EQ(forge::statAt(10, 1.5f, 3, 0), 13);
    EXPECT_EQ(forge::statAt(10, 1.5f, 2, 20), 31);

    const int rates[] = {98, 91, 79, 62, 40, 13};
    for (int rare = 1; rare <= 6; ++rare)
        EXPECT_EQ(forge::successRate(rare), rates[rare - 1]) << rare;
}
