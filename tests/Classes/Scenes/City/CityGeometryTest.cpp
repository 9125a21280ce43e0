/*
 * Pins the city map's tap, placement and caption helpers with plain values; the tests share no
 * fixture or state.
 */
#include "Scenes/City/Layers/CityGeometry.h"

#include <gtest/gtest.h>

using namespace city;
using namespace std::chrono;
using engine::Vec2;

TEST(CityGeometryTest, ATapIsQuickAndLeavesTheMapWhereItWas)
{
    // From 100.9 s a hold of 200 ms ends at 101.1 s, so comparing just the fractions of a second
    // would give a wrong length.
    const MapMoment began{seconds(100) + microseconds(900'000), 1, {10, 20}};
    const struct {
        microseconds held;
        Vec2 moved;
        float zoomed;
        bool tap;
    } cases[] = {
        {milliseconds(200), {}, 0, true},  // across a whole second
        {milliseconds(250), {}, 0, false}, // held too long
        {milliseconds(100), {0.9f, 0}, 0, true}, {milliseconds(100), {1, 0}, 0, false}, // panned by a point
        {milliseconds(100), {}, 0.09f, true},    {milliseconds(100), {}, 0.1f, false},  // pinched
        {milliseconds(100), {}, -0.1f, false},
    };
    for (const auto& c : cases) {
        const MapMoment ended{began.time + c.held, began.scale + c.zoomed, began.position + c.moved};
        EXPECT_EQ(isTap(began, ended), c.tap) << c.held.count() << " " << c.moved.x << " " << c.zoomed;
    }
}

TEST(CityGeometryTest, APanelStaysWithinTheWindow)
{
    const engine::Size panel{400, 300};
    const engine::Size window{960, 640};
    // The position is the panel's centre, held half a panel from each edge: x runs from 200 to 960
    // - 200 = 760, y from 150 to 640 - 150 = 490.
    EXPECT_EQ(keepPanelInWindow({10, 10}, panel, window), (Vec2{200, 150}));
    EXPECT_EQ(keepPanelInWindow({950, 630}, panel, window), (Vec2{760, 490}));
    EXPECT_EQ(keepPanelInWindow({480, 320}, panel, window), (Vec2{480, 320}));
}

TEST(CityGeometryTest, LayoutPointsCountDownFromTheTop)
{
    EXPECT_EQ(layoutToMap({30, 100}, 1000, 1), (Vec2{30, 900}));
    // The scale divides the offset from the top, not the height: 1000 - 100 / 2 = 950.
    EXPECT_EQ(layoutToMap({30, 100}, 1000, 2), (Vec2{15, 950}));
}

TEST(CityGeometryTest, CaptionsAndCitizens)
{
    EXPECT_EQ(unitCaption("兵营", 0), "兵营");
    EXPECT_EQ(unitCaption("兵营", -1), "兵营");
    EXPECT_EQ(unitCaption("兵营", 1), "兵营 Lv.1");
    for (int draw : {0, 1, 2, 3, 7})
        EXPECT_EQ(citizenCount(draw), 3 + draw % 3);
}
