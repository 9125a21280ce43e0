/*
 * Drives a horizontal pager and a horizontal list with simulated fingers on a stepped clock, then
 * checks where their panes come to rest. The fixtures build a node tree in SetUp and keep plain
 * pointers into it; the tests move the pane by page number or by press, slide and lift. Settling
 * takes time, so a test that wants the resting place waits 0.6 seconds after letting go before it
 * reads the position.
 */
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Nodes/ColorLayer.h"
#include "SteppedClock.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKHPages.h"

using namespace engine;

namespace {

/// A pager 400 wide at (100, 100) over a strip of three pages, as its scene file would give it.
class PagesTest : public SteppedClockTest {
protected:
    void SetUp() override
    {
        // The pager's parts are told apart by their tags, so bare nodes will do as markers. The
        // strip is three times 400 wide, which lets the pane travel from 0 to 400 - 1200 = -800.
        pages = YKHPages::create();
        pages->setContentSize({400, 100});
        pages->setPosition({100, 100});
        pane = ColorLayer::create({}, {1200, 100});
        previous = Node::create();
        next = Node::create();
        pages->addChild(pane, {}, YKHPages::kTagContentPane);
        pages->addChild(previous, {}, YKHPages::kTagPreviousMarker);
        pages->addChild(next, {}, YKHPages::kTagNextMarker);
        scene()->addChild(pages);
    }

    YKHPages* pages = nullptr;
    Node* pane = nullptr;
    Node* previous = nullptr;
    Node* next = nullptr;
};

TEST_F(PagesTest, MarkersShowWhereMorePagesLie)
{
    // Pages start 401 apart, so page 1 rests at -401; page 2 would be at -802 and is held at the
    // end, -800. At -1 the strip is off both ends, hence both markers.
    const struct {
        int page;
        float x;
        bool previousShows, nextShows;
    } cases[] = {{1, -401, true, true}, {2, -800, true, false}, {0, 0, false, true}, {-1, -1, true, true}};
    for (const auto& [page, x, previousShows, nextShows] : cases) {
        pages->setPage(page);
        EXPECT_FLOAT_EQ(pane->position().x, x) << page;
        EXPECT_EQ(previous->isVisible(), previousShows) << page;
        EXPECT_EQ(next->isVisible(), nextShows) << page;
    }
    // setPage jumps at once, while scrollToPage needs frames to get there.
    pages->scrollToPage(1);
    wait(0.6f);
    EXPECT_FLOAT_EQ(pane->position().x, -401);
    EXPECT_EQ(pages->currentPage(), 1);
}

TEST_F(PagesTest, LettingGoSettlesOnTheNearestPage)
{
    // Letting go adds a fifth of the finger's speed. In the third case -300 in half a second is
    // -600 a second, so -401 - 300 - 120 = -821, which is held at -800. In the first, -180 is 180
    // away from page 0 but 221 from page 1.
    const struct {
        float from, by, seconds, settled;
    } cases[] = {
        {0, -150, 1, 0},          // -150 and a flick of -30: nearer the first page
        {0, -250, 1, -401},       // -300: the second
        {-401, -300, 0.5f, -800}, // a quick one to the last, pulled past it
        {-800, -300, 1, -800},    {0, 120, 1, 0},
    };
    for (const auto& [from, by, seconds, settled] : cases) {
        pane->setPosition({from, 0});
        slide({300, 150}, {300 + by, 150}, seconds);
        lift({300 + by, 150});
        wait(0.6f);
        EXPECT_NEAR(pane->position().x, settled, 0.01f) << from << " by " << by;
        EXPECT_EQ(pages->currentPage(), pageAt(settled, 400));
    }
}

TEST_F(PagesTest, AFingerMovedThreePointsIsNoTap)
{
    // One step per slide, so the whole travel arrives in a single move.
    for (const auto& [travel, moved] : {std::pair{2.0f, false}, {2.9f, false}, {3.0f, true}}) {
        slide({300, 150}, {300 - travel, 150}, 0.1f, 1);
        lift({300 - travel, 150});
        EXPECT_EQ(pages->isMoved(), moved) << travel;
    }
    // The 3.0 case left the flag set. A new finger clears it even here, outside the pager's area
    // from (100, 100) to (500, 200).
    press({50, 50});
    EXPECT_FALSE(pages->isMoved());
    lift({50, 50});
}

TEST_F(PagesTest, StillPagerHidesItsMarkers)
{
    auto* still = YKHPages::create();
    // Scrolling goes off before the marker is added; no touch or page change follows that could
    // hide it later.
    still->isScrollEnabled = false;
    still->addChild(Node::create(), {}, YKHPages::kTagContentPane);
    Node* marker = Node::create();
    still->addChild(marker, {}, YKHPages::kTagNextMarker);
    scene()->addChild(still);
    EXPECT_FALSE(marker->isVisible());
}

/// A horizontal list 300 wide of five cells 200 wide.
class HListTest : public SteppedClockTest {
protected:
    void SetUp() override
    {
        list = YKHList::create();
        list->setContentSize({300, 120});
        list->setIsClippingEnabled(true);
        list->padding = 10;
        scene()->addChild(list);
        for (int i = 0; i < 5; ++i)
            list->appendChild(ColorLayer::create({}, {200, 100}));
    }

    Node* cell(int i) const { return list->getContentPane()->children()[std::size_t(i)]; }
    float paneX() const { return list->getContentPane()->position().x; }

    YKHList* list = nullptr;
};

TEST_F(HListTest, CellsLineUpTopAlignedAfterTheInset)
{
    // The cells' y is 120 - 100 = 20. The inset shifts them but isn't counted in the pane's width
    // of 5 * 200 = 1000, so the lowest x is 300 - 1000 = -700.
    EXPECT_EQ(cell(0)->position(), (Vec2{10, 20}));
    EXPECT_EQ(cell(1)->position(), (Vec2{210, 20}));
    EXPECT_EQ(list->getContentPane()->contentSize(), (Size{1000, 100}));
    EXPECT_FLOAT_EQ(list->getContentPanePosXMin(), -700);
    EXPECT_EQ(list->currentCell(), cell(0));
}

TEST_F(HListTest, FlickSettlesOnACellsLeftEdge)
{
    Node* reached = nullptr;
    list->setCellReachedTarget([&](Node* at) { reached = at; });
    slide({250, 60}, {50, 60}, 1);
    lift({50, 60});
    wait(0.6f);
    // -200 and a flick of -40: the third cell's stop, -410, is nearer than the second's, -210.
    EXPECT_NEAR(paneX(), -210, 0.01f);
    EXPECT_EQ(reached, cell(1));
    EXPECT_EQ(list->currentCell(), cell(1));
    // Settling on a cell doesn't count as turning a page.
    EXPECT_EQ(list->currentPage(), 0);

    TouchDispatcher::shared().began(std::array{TouchPoint{0, {250, 60}}});
    TouchDispatcher::shared().cancelled(std::array{TouchPoint{0, {250, 60}}});
    wait(0.6f);
    EXPECT_NEAR(paneX(), -210, 0.01f) << "a cancelled touch settles where it was";
}

TEST_F(HListTest, PagesAreTheWidthAndAPoint)
{
    // Page 3 would be at -903 and stops at the end, -700, yet currentPage keeps the number that
    // was asked for, even -1.
    const std::pair<int, float> pageAndX[] = {{2, -602}, {1, -301}, {3, -700}, {-1, -1}};
    for (const auto& [page, x] : pageAndX) {
        list->scrollToPage(page);
        wait(0.6f);
        EXPECT_FLOAT_EQ(paneX(), x) << page;
        EXPECT_EQ(list->currentPage(), page);
    }
    list->resetCurrentPage();
    EXPECT_EQ(list->currentPage(), 0);
    list->clear();
    EXPECT_EQ(list->currentCell(), nullptr);
    EXPECT_EQ(paneX(), 0);
}

} // namespace

TEST_F(PagesTest, ASwipeIsForgottenOnceItHasSettled)
{
    // The seals on the pages take the taps that land on them, which the pager never hears of.
    slide({300, 150}, {200, 150}, 0.2f);
    // The flag outlasts the lift and goes once the pane has settled, with no further touch to
    // clear it.
    lift({200, 150});
    EXPECT_TRUE(pages->isMoved());
    wait(0.6f);
    EXPECT_FALSE(pages->isMoved());
}
