#include "Scenes/City/Layers/Menus/Dojo/DojoRules.h"

#include <gtest/gtest.h>

TEST(DojoRules, TrainingShowsTimeLeftAndExperienceSoFar)
{
    struct Case {
        float stay;
        long elapsed;
        int left;
        std::int64_t gained;
    };
    const Case cases[] = {
        {3600, 900, 2700, 125},   // a quarter of the way
        {3600, 0, 3600, 0},       // just begun
        {3600, 5000, 0, 500},     // past its stay
        {3600, -50, 3600, 0},      // a start the device's clock has not reached yet
        {0, 10, 0, 500},          // a stay of no length has brought it all
    };
    for (const Case& c : cases) {
        const dojo::Progress p = dojo::progress(c.stay, c.elapsed, 500);
        EXPECT_EQ(p.left, c.left) << c.stay << " " << c.elapsed;
        EXPECT_EQ(p.gained, c.gained) << c.stay << " " << c.elapsed;
    }
}

TEST(DojoRules, EachSlotCostsMoreUpToTheNinth)
{
    EXPECT_EQ(dojo::nextSlotPrice(0), "");
    EXPECT_EQ(dojo::nextSlotPrice(1), "300");
    EXPECT_EQ(dojo::nextSlotPrice(2), "600");
    EXPECT_EQ(dojo::nextSlotPrice(5), "1500");
    EXPECT_EQ(dojo::nextSlotPrice(6), "2000");
    EXPECT_EQ(dojo::nextSlotPrice(8), "3000");
    EXPECT_EQ(dojo::nextSlotPrice(9), "");
}
