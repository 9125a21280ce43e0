#include "Scenes/Battle/Layers/FloatingTexts.h"

#include <gtest/gtest.h>

using namespace FloatingTexts;
using engine::Rect;
using engine::Vec2;

TEST(FloatingTexts, NumbersOverOneSquadTakeTurnsAndStepAside)
{
    NumberQueue queue;
    const Vec2 squad{300, 220}, neighbour{300, 136};
    const NumberQueue::Turn first = queue.book(squad, 10);
    const NumberQueue::Turn second = queue.book({squad.x + 5, squad.y}, 10.1f);
    const NumberQueue::Turn third = queue.book(squad, 10.2f);
    EXPECT_EQ(first.wait, 0);
    EXPECT_EQ(first.shift(), 0);
    EXPECT_NEAR(second.wait, 0.45f, 1e-4);
    EXPECT_NEAR(third.wait, 0.9f, 1e-4);
    EXPECT_GT(second.shift(), 0);
    EXPECT_LT(third.shift(), 0) << "queued numbers stand to one side and then the other";
    EXPECT_EQ(queue.book(neighbour, 10.2f).wait, 0) << "another squad's number does not wait";
    // Once the queue has drained, a number shows at once and in the middle again.
    const NumberQueue::Turn later = queue.book(squad, 12);
    EXPECT_EQ(later.wait, 0);
    EXPECT_EQ(later.shift(), 0);
}

TEST(FloatingTexts, ANumberPassesBesideSkillTextsInItsWay)
{
    // The skill name and its line over a squad below, standing over the struck squad's heads.
    const Rect box{{260, 240}, {80, 50}};
    const engine::Size number{40, 30};
    struct Case {
        Vec2 at;
        float x;
    };
    for (const Case& c : {Case{{330, 220}, 340 + 24 + 6}, Case{{270, 220}, 260 - 24 - 6},
                          // Clear of the box: below its path, above it, and beside it.
                          Case{{300, 150}, 300}, Case{{300, 310}, 300}, Case{{400, 260}, 400}}) {
        const Vec2 placed = besideBox(box, c.at, number);
        EXPECT_FLOAT_EQ(placed.x, c.x) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(placed.y, c.at.y);
    }
    EXPECT_FLOAT_EQ(besideBox({}, {300, 250}, number).x, 300) << "no skill text shows";
}
