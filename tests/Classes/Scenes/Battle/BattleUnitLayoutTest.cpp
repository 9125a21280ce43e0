/*
 * Checks the battle's small placement and outcome rules by calling them as plain functions,
 * without a scene or engine fixture. Squad strength and cell positions come from UnitLayout, the
 * scene after a battle from BMResult.
 */
#include "Scenes/Battle/Layers/Menus/Result/BMResult.h"
#include "Scenes/Battle/Units/UnitLayout.h"

#include <gtest/gtest.h>

using namespace UnitLayout;

TEST(BattleUnitLayout, SoldiersFollowTheHitPointsRoundedUp)
{
    struct Case {
        int hp, maxHp, soldiers, alive;
    };
    // Part of a soldier counts as a whole one: 300 of 1000 over 5 gives 1.5, so 2 stand. Negative
    // hit points and a maximum of 0 give none.
    for (const Case& c :
         {Case{300, 1000, 5, 2}, Case{1, 1000, 5, 1}, Case{0, 1000, 5, 0}, Case{-20, 1000, 5, 0},
          Case{1000, 1000, 5, 5}, Case{10, 0, 5, 0}, Case{500, 1000, 1, 1}})
        EXPECT_EQ(soldiersAlive(c.hp, c.maxHp, c.soldiers), c.alive) << c.hp << "/" << c.maxHp;
}

TEST(BattleUnitLayout, TheRightSideMirrorsTheLeft)
{
    const Grid grid{5, 3, 0.5f, 0.4f, -24, 92, 78};
    const engine::Size window{1136, 640};
    const engine::Vec2 middle = cellPosition(grid, window, 1, 1, false);
    // Column 1 of the left side: 568 - 240 + 5 = 333.
    EXPECT_EQ(middle.x, 1136 / 2 - 240 + 5);
    EXPECT_EQ(middle.y, std::trunc(0.4f * 640 + 3));
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            const engine::Vec2 left = cellPosition(grid, window, x, y, false);
            const engine::Vec2 right = cellPosition(grid, window, x, y, true);
            EXPECT_EQ(left.y, right.y);
            // The mirrored pair may miss the window's width by one point, since positions are cut
            // to whole points.
            EXPECT_NEAR(left.x + right.x, 1136, 1);
        }
    // Further columns stand nearer the enemy; the back row stands higher.
    EXPECT_GT(cellPosition(grid, window, 1, 2, false).x, middle.x);
    EXPECT_GT(cellPosition(grid, window, 0, 1, false).y, middle.y);
}

TEST(BattleResult, TheBattleTypeChoosesTheSceneAfterIt)
{
    const std::pair<int, std::optional<std::pair<int, int>>> cases[] = {
        {1, std::pair{4, 1}}, {2, std::pair{4, 2}},  {3, std::pair{2, -1}}, {4, std::pair{4, 3}},
        {5, std::pair{4, 4}}, {6, std::pair{3, -1}}, {0, std::nullopt},     {7, std::nullopt}};
    for (const auto& [type, next] : cases)
        EXPECT_EQ(BMResult::nextSceneOf(type), next) << type;
}
