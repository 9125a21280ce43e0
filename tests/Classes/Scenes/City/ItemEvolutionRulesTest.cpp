/*
 * Checks the price and chance of each item evolution step, the row an evolution reads, and the
 * reasons for refusing one.
 */
#include "Scenes/City/Layers/Menus/Blacksmith/ItemEvolutionRules.h"

#include <gtest/gtest.h>

TEST(ItemEvolutionRules, EachStepCostsMoreAndSucceedsLessOften)
{
    struct Case {
        int level;
        std::int64_t coin, gold;
        int chance;
    };
    const Case cases[] = {{0, 100000, 60, 80}, {1, 300000, 200, 60}, {2, 600000, 300, 40}, {3, 600000, 300, 20}};
    for (const Case& c : cases) {
        const item_evolution::Step step = item_evolution::stepFrom(c.level);
        EXPECT_EQ(step.coin, c.coin) << c.level;
        EXPECT_EQ(step.gold, c.gold) << c.level;
        EXPECT_EQ(step.chance, c.chance) << c.level;
    }
    // The number is one above the level passed in: level 1 of "4" reads row 4002.
    EXPECT_EQ(item_evolution::rowId("4", 1), "4002");
    EXPECT_EQ(item_evolution::rowId("3", 0), "3001");
}

TEST(ItemEvolutionRules, OnlyRareGrownItemsBelowTheThirdEvolutionMayEvolve)
{
    // The arguments are rarity, level and evolutions done. Rarity 3, level 20 and two evolutions
    // just pass, and an empty result means no refusal.
    EXPECT_EQ(item_evolution::refusalOf(2, 30, 0), "sys_error7016");
    EXPECT_EQ(item_evolution::refusalOf(3, 19, 0), "sys_error7017");
    EXPECT_EQ(item_evolution::refusalOf(3, 20, 3), "sys_error7018");
    EXPECT_EQ(item_evolution::refusalOf(3, 20, 2), "");
    EXPECT_EQ(item_evolution::refusalOf(4, 30, 0), "");
}
