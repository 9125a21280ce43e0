/*
 * Checks a vertical list by driving it with fingers, drawn frames and direct moves of its pane,
 * mostly through a fixture of ten rows. A finger drags the pane, letting go adds a flick and
 * starts a settling movement, and settling at an end calls a hook that CountingList counts. The
 * knob's place and the lazily built rows are brought up to date by drawing, so those tests draw a
 * frame before they look.
 */
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Scene/Director.h"
#include "SteppedClock.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

using namespace engine;

namespace {

/// Counts the ends that it reaches.
class CountingList : public YKVList {
public:
    static CountingList* create() { return make<CountingList>(); }
    void onStartReached() override { ++starts; }
    void onEndReached() override { ++ends; }
    int starts = 0;
    int ends = 0;
};

/// A clipped list 200 high at (100, 100) of ten rows of 50, so that it scrolls from -300 (the first row at
/// the top) to 0 (the last at the bottom). Each row holds a button.
class VListTest : public SteppedClockTest {
protected:
    void SetUp() override
    {
        list = CountingList::create();
        list->setContentSize({300, 200});
        list->setPosition({100, 100});
        list->setIsClippingEnabled(true);
        scene()->addChild(list);
        for (int row = 0; row < 10; ++row) {
            auto* cell = ColorLayer::create({200, 180, 150, 255}, {300, 50});
            // The row is captured by value, as the callback runs long after the loop has ended.
            auto* button = MenuItem::create([this, row](Node*) { tapped.push_back(row); });
            button->setContentSize({80, 40});
            button->setPosition({250, 25});
            cell->addChild(YKMenu::menuWithItems({button}));
            list->appendChild(cell);
        }
    }

    float paneY() const { return list->getContentPane()->position().y; }
    /// The world point of a row's button while the pane is at `pane`.
    Vec2 buttonOf(int row, float pane) const { return {350, 100 + pane + 25 + float(9 - row) * 50}; }

    CountingList* list = nullptr;
    std::vector<int> tapped;
};

TEST_F(VListTest, RowsStackDownwardsBelowTheirPadding)
{
    // Each cell brings its padding above it: 3 * (50 + 10) = 180, with the third cell at 0 and the
    // first at 2 * 60 = 120. The pane is shorter than the list, so it sits 200 - 180 = 20 up to
    // meet the top, and that one place is both its lowest and its highest.
    auto* padded = YKVList::create();
    padded->setContentSize({100, 200});
    padded->padding = 10;
    for (int i = 0; i < 3; ++i)
        padded->appendChild(ColorLayer::create({}, {80, 50}));
    const Node* pane = padded->getContentPane();
    EXPECT_EQ(pane->contentSize(), (Size{80, 180}));
    EXPECT_FLOAT_EQ(pane->position().y, 20);
    EXPECT_FLOAT_EQ(pane->children()[0]->position().y, 120);
    EXPECT_FLOAT_EQ(pane->children()[2]->position().y, 0);
    EXPECT_FLOAT_EQ(padded->getContentPanePosYMin(), 20);
    EXPECT_FLOAT_EQ(padded->getContentPanePosYMax(), 20);

    EXPECT_FLOAT_EQ(paneY(), -300);
    // The cell still belongs to `padded`, so the list must leave it there.
    list->appendChild(pane->children()[0]);
    EXPECT_EQ(list->getContentPane()->children().size(), 10u) << "a cell with a place is refused";
    EXPECT_EQ(takeWarnings().size(), 1u);
}

TEST_F(VListTest, FlickSettlesOnACellWithinTheEnds)
{
    // Without paging the pane rests where the flick ends: 200 in half a second is 400 a second,
    // and a fifth of that is 80.
    list->isPagingEnabled = false;
    slide({150, 150}, {150, 350}, 0.5f);
    lift({150, 350});
    wait(0.6f);
    EXPECT_NEAR(paneY(), -20, 0.01f) << "the drag's 200 and the flick's 80";

    list->isPagingEnabled = true;
    Node* reached = nullptr;
    list->setCellReachedTarget([&](Node* cell) { reached = cell; });
    list->getContentPane()->setPosition({0, -300});
    slide({150, 150}, {150, 250}, 0.5f);
    lift({150, 250});
    wait(0.6f);
    // From -160 the nearest of the cells' stops, -300 + 50 * k, is -150: the seventh cell's.
    EXPECT_NEAR(paneY(), -150, 0.01f);
    // Row 6 lies (9 - 6) * 50 = 150 above the pane's bottom, so at -150 its lower edge meets the
    // list's.
    EXPECT_EQ(reached, list->getContentPane()->children()[6].get());
    EXPECT_EQ(list->starts + list->ends, 0);
}

TEST_F(VListTest, RubberBandAtAnEndThenBackAndTold)
{
    // Already at its end, the pane follows only three tenths of the finger: 100 becomes 30.
    list->getContentPane()->setPosition({0, 0});
    slide({150, 150}, {150, 250}, 1);
    EXPECT_NEAR(paneY(), 30, 0.01f);
    lift({150, 250});
    wait(0.6f);
    EXPECT_NEAR(paneY(), 0, 0.01f);
    EXPECT_EQ(list->ends, 1);

    // The drag takes the pane to -150, and its speed of 750 a second adds another -150, which
    // lands on the start exactly.
    slide({150, 250}, {150, 100}, 0.2f);
    TouchDispatcher::shared().cancelled(std::array{TouchPoint{0, {150, 100}}});
    wait(0.6f);
    EXPECT_NEAR(paneY(), -300, 0.01f) << "a cancelled drag settles too";
    EXPECT_EQ(list->starts, 1);
    EXPECT_TRUE(tapped.empty());
}

TEST_F(VListTest, AFingerThatLeavesLetsGoWhenDraggingOutsideIsOff)
{
    list->isDragOutsideEnabled = false;
    list->isPagingEnabled = false;
    slide({150, 150}, {150, 290}, 0.5f);
    const float atEdge = paneY();
    // The list's top is at 300, so this move ends the grab. It counts towards the speed, 170 / 0.5
    // = 340 a second and a flick of 68, but doesn't drag the pane, which goes from -160 to -92.
    // The later move and the lift find nothing held.
    moveTo({150, 320});
    moveTo({150, 400});
    wait(0.6f);
    lift({150, 400});
    EXPECT_NEAR(paneY(), atEdge + 170 / 0.5f * 0.2f, 0.01f) << "settled as the finger left";
}

TEST_F(VListTest, AFlickInNoTimeStaysFinite)
{
    // There is no wait between the calls, so the clock gives them one time and the speed would be
    // 50 / 0. The flick must then add nothing: -300 + 50 = -250.
    press({150, 150});
    moveTo({150, 200});
    lift({150, 200});
    wait(0.6f);
    EXPECT_TRUE(std::isfinite(paneY()));
    EXPECT_NEAR(paneY(), -250, 0.01f);
}

TEST_F(VListTest, ButtonsInRowsFireOnATapAndNotWhenTheListScrolls)
{
    // Twenty points of travel still make a tap; past that the button must stay quiet.
    const struct {
        float travel;
        bool fires;
    } cases[] = {{0, true}, {20, true}, {21, false}, {120, false}};
    for (const auto& [travel, fires] : cases) {
        tapped.clear();
        const float before = paneY();
        const Vec2 at = buttonOf(0, before);
        slide(at, at - Vec2{0, travel}, 0.3f, 1);
        lift(at - Vec2{0, travel});
        wait(0.6f);
        // `std::vector{0}` is one entry, row 0, and not an empty list.
        EXPECT_EQ(tapped, fires ? std::vector{0} : std::vector<int>{}) << travel;
        list->getContentPane()->setPosition({0, -300});
    }
    // Scrolled to the end, the last row's button is in view and the first row's is clipped away.
    list->getContentPane()->setPosition({0, 0});
    tapped.clear();
    // At pane 0 the last row's button is at y 125 and the first row's at 575, far above the list's
    // top at 300.
    tap(buttonOf(9, 0));
    tap(buttonOf(0, 0));
    EXPECT_EQ(tapped, std::vector{9});
}

TEST_F(VListTest, KnobRunsFromTopToBottomAndFadesWithTheTouch)
{
    Node* knob = list->getKnobImage();
    // The knob covers 200 - 107 = 93 points while the pane covers 300, so halfway, at -150, it is
    // at 46.5. With the pane past an end, at 60 or -400, it is held at the end of its own track.
    const std::pair<float, float> paneAndKnob[] = {{-300, 93}, {-150, 46.5f}, {0, 0}, {60, 0}, {-400, 93}};
    for (const auto& [pane, knobY] : paneAndKnob) {
        list->getContentPane()->setPosition({0, pane});
        drawFrame();
        EXPECT_FLOAT_EQ(knob->position().y, knobY) << pane;
        EXPECT_FLOAT_EQ(knob->position().x, 285);
    }
    EXPECT_EQ(knob->opacity(), 0);
    press({150, 150});
    wait(0.3f);
    EXPECT_EQ(knob->opacity(), 255);
    lift({150, 150});
    wait(0.3f);
    EXPECT_EQ(knob->opacity(), 0);

    // With nothing to scroll the pane's range is zero, so the knob's place can't come from
    // dividing by it; the knob takes its top place, -7.
    auto* exact = YKVList::create();
    exact->setContentSize({100, 100});
    exact->appendChild(ColorLayer::create({}, {100, 100}));
    scene()->addChild(exact);
    drawFrame();
    EXPECT_FLOAT_EQ(exact->getKnobImage()->position().y, 100 - 107) << "a pane as tall as the list";

    list->setKnobImage(nullptr);
    EXPECT_EQ(list->getKnobImage(), nullptr);
    // A list without a knob must still get through a draw.
    drawFrame();
}

TEST_F(VListTest, LazyRowsAreBuiltWhenFirstShownAndAgainAfterInvalidation)
{
    auto* lazy = YKVList::create();
    lazy->setContentSize({100, 100});
    lazy->setIsClippingEnabled(true);
    scene()->addChild(lazy);
    std::vector<int> built;
    // Four rows of 60 make a pane of 240 in a list of 100. With the pane at -140 rows 0 and 1
    // show, the second only in part; at 0 it is rows 2 and 3.
    for (int row = 0; row < 4; ++row) {
        auto* node = YKListNode::create();
        node->setContentSize({100, 60});
        node->setTag(row);
        node->setCreator([&](YKListNode* made) {
            // The number comes from the node's tag because the creator runs at a later draw, when
            // the loop's `row` no longer exists.
            built.push_back(made->tag());
            made->addChild(ColorLayer::create({}, {100, 60}));
        });
        lazy->appendChild(node);
    }
    drawFrame();
    EXPECT_EQ(built, (std::vector{0, 1}));
    EXPECT_EQ(lazy->getVisibleCells().size(), 2u);

    lazy->getContentPane()->setPosition({0, 0});
    drawFrame();
    drawFrame();
    EXPECT_EQ(built, (std::vector{0, 1, 2, 3})) << "row 1 was shown throughout, rows 2 and 3 came into view";

    auto* last = static_cast<YKListNode*>(lazy->getContentPane()->children()[3].get());
    // Invalidating hides the row until the next draw, which runs the creator again; that adds a
    // second layer beside the first.
    last->invalidate();
    EXPECT_FALSE(last->isVisible());
    drawFrame();
    EXPECT_EQ(built.back(), 3);
    EXPECT_EQ(built.size(), 5u);
    EXPECT_EQ(last->children().size(), 2u) << "what it built stays";
}

TEST_F(VListTest, ClearEmptiesThePaneAndTheGrab)
{
    // The finger is still down when the cells go, so the later move and lift must not drag the
    // emptied pane.
    press({150, 150});
    list->clear();
    moveTo({150, 250});
    lift({150, 250});
    EXPECT_TRUE(list->getContentPane()->children().empty());
    EXPECT_EQ(list->getContentPane()->position(), (Vec2{0, 0}));
    EXPECT_EQ(list->getContentPane()->contentSize(), (Size{0, 0}));
}

TEST_F(VListTest, HiddenOrStillListsTakeNoTouches)
{
    list->isScrollEnabled = false;
    slide({150, 150}, {150, 250}, 0.2f);
    lift({150, 250});
    EXPECT_FLOAT_EQ(paneY(), -300);
    EXPECT_EQ(list->wheelGestureAt({150, 150}), WheelGesture::None);

    list->isScrollEnabled = true;
    EXPECT_EQ(list->wheelGestureAt({150, 150}), WheelGesture::DragVertical);
    EXPECT_EQ(list->wheelGestureAt({50, 150}), WheelGesture::None);
    auto* page = Node::create();
    scene()->addChild(page);
    list->removeFromParent();
    page->addChild(list);
    // The list itself stays visible, so only its ancestors can tell that it isn't shown.
    page->setVisible(false);
    slide({150, 150}, {150, 250}, 0.2f);
    lift({150, 250});
    EXPECT_FLOAT_EQ(paneY(), -300) << "a list on a hidden page";
}

} // namespace
