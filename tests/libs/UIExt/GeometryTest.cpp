/*
 * Checks the arithmetic of dragging, flicking, snapping and paging on plain numbers, without
 * building a node. PaneDrag takes the finger, the pane and the time at begin, and follow and
 * flickTarget measure from there. Free functions then choose the stop, the end or the page. Time
 * matters to the flick alone and moves when the clock is advanced.
 */
#include "SteppedClock.h"
#include "UIExt/PaneDrag.h"
#include "UIExt/YKHPages.h"

using namespace engine;

namespace {

using Geometry = SteppedClockTest;

TEST_F(Geometry, DragStretchesPastEitherEndByARubberBand)
{
    // Past an end the pane moves by 0.3 of the finger's way. In the last row 299.5 points lie
    // within and count as 299; the other 100.5 give 30.15, and -299.5 + 299 + 30.15 is 29.65.
    const struct {
        float pane, moved, expected;
    } cases[] = {
        {-300, 50, -250},          // within the ends
        {-300, 400, 30},           // 100 past the top end moves 30
        {-300, -100, -330},        // and the same at the other
        {-299.5f, 399.5f, 29.65f}, // the part within counts in whole points
    };
    for (const auto& [pane, moved, expected] : cases) {
        PaneDrag drag(PaneDrag::Axis::Y);
        drag.begin({10, 100}, {0, pane});
        EXPECT_FLOAT_EQ(drag.follow({10, 100 + moved}, -300, 0), expected) << pane << " + " << moved;
    }
}

TEST_F(Geometry, FlickCarriesThePaneOnByTheFingersMeanSpeed)
{
    // The flick adds 0.2 seconds of the mean speed: 200 points in 0.5 seconds are 400 a second, so
    // the pane goes 80 further, from -300 to -220.
    const struct {
        float moved, seconds, pane, expected;
    } cases[] = {
        {200, 0.5f, -300, -220},
        {-100, 0.25f, 40, -40},
        {200, 0, -300, -300}, // no time: nothing to divide by, so no flick
        {0, 0, -300, -300},
    };
    for (const auto& [moved, seconds, pane, expected] : cases) {
        PaneDrag drag(PaneDrag::Axis::X);
        drag.begin({100, 10}, {pane, 0});
        // begin has marked the starting time, so the clock has to move after it.
        Clock::shared().advance(seconds);
        EXPECT_FLOAT_EQ(drag.flickTarget({100 + moved, 10}, pane), expected) << moved << " in " << seconds;
    }
}

TEST_F(Geometry, SnappingTakesTheFirstOfTheNearest)
{
    const std::vector<float> candidates{0, -100, -200, -300};
    EXPECT_EQ(nearestCandidate(candidates, -149), 1u);
    // -150 is 50 away from both -100 and -200, and the earlier candidate wins.
    EXPECT_EQ(nearestCandidate(candidates, -150), 1u);
    EXPECT_EQ(nearestCandidate(candidates, -151), 2u);
    EXPECT_EQ(nearestCandidate(candidates, 500), 0u);
    EXPECT_EQ(nearestCandidate({}, 0), std::nullopt);
}

TEST_F(Geometry, TheEndReachedIsTheBoundHitOrElseTheSideAimedAt)
{
    using enum PaneDrag::Reached;
    // wanted is the place aimed at before the bounds apply, target the place allowed. When both
    // bounds coincide, as at 50, target cannot tell them apart, so the side on which wanted lies
    // decides, read through endIsHigher.
    const struct {
        float target, wanted, start, end;
        bool endIsHigher;
        PaneDrag::Reached expected;
    } cases[] = {
        {-300, -500, -300, 0, true, Start},   {0, 80, -300, 0, true, End},
        {-100, -100, -300, 0, true, Neither}, {50, 90, 50, 50, true, End},
        {50, 10, 50, 50, true, Start},        {50, 50, 50, 50, true, Neither},
        {-600, -700, 0, -600, false, End},    {0, 30, 0, -600, false, Start},
        {0, -20, 0, 0, false, End},
    };
    for (const auto& [target, wanted, start, end, endIsHigher, expected] : cases)
        EXPECT_EQ(reachedEnd(target, wanted, start, end, endIsHigher), expected) << target << ", " << wanted;
}

TEST_F(Geometry, PagesStepByTheWidthAndAPointAndTheLastEndsFlush)
{
    // The last stop is the pager less the pane, 400 - 1200 = -800, and not the -802 of two full
    // steps. The same sum puts a pane of 300 at 100.
    const struct {
        float pager, pane;
        std::vector<float> stops;
    } cases[] = {
        {400, 1200, {0, -401, -800}},
        {400, 1000, {0, -401, -600}}, // a remainder of 200 is a page
        {400, 1201, {0, -401, -801}}, // a remainder of 1 is not
        {400, 300, {100}},
        {400, 0, {}},
        {0, 500, {}},
    };
    for (const auto& [pager, pane, stops] : cases)
        EXPECT_EQ(pageStops(pager, pane), stops) << pager << " over " << pane;
}

TEST_F(Geometry, PageOfAPanePosition)
{
    // The page is -x / width rounded down, so half a point before the start is already page -1. A
    // width of 0 gives page 0 instead of a division.
    const struct {
        float x, width;
        int page;
    } cases[] = {{0, 300, 0}, {-299, 300, 0}, {-300, 300, 1}, {-602, 300, 2}, {0.5f, 300, -1}, {-50, 0, 0}};
    for (const auto& [x, width, page] : cases)
        EXPECT_EQ(pageAt(x, width), page) << x;
}

} // namespace
