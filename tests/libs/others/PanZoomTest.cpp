/*
 * Sends touches and timed actions to a pannable map and checks where it comes to rest. SetUp()
 * puts a map of 2000 x 1000 into a window of 960 x 640, and drag() moves a finger from a fixed
 * start. The tests vary the scale, the softness of the edges and the spread of two fingers, and
 * compare positions with a small tolerance for rounding.
 */
#include "others/Models/AnimModel.h"
#include "others/PanZoom/LayerPanZoom.h"
#include "others/PanZoom/ScaleToPanZoom.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A map of 2000 x 1000 that must cover the window, which it does from a scale of 0.64 on.
class PanZoomTest : public EngineTest {
protected:
    void SetUp() override
    {
        map = LayerPanZoom::create();
        scene()->addChild(map);
        map->setAnchor({0, 0});
        map->setContentSize({2000, 1000});
        // Lies below the 0.64 that covering the window needs, the larger of 960 / 2000 and 640 /
        // 1000, so the window sets the limit.
        map->setMinScale(0.2f);
        map->setPanBoundsRect({{0, 0}, {960, 640}});
    }

    void drag(Vec2 by)
    {
        press({400, 300});
        moveTo(Vec2{400, 300} + by);
        lift(Vec2{400, 300} + by);
    }

    bool isAt(Vec2 position) const { return (map->position() - position).length() < 0.01f; }

    LayerPanZoom* map = nullptr;
};

TEST_F(PanZoomTest, HardEdgesStopADrag)
{
    EXPECT_FLOAT_EQ(map->scaleX(), 0.64f);
    drag({-100, 50});
    EXPECT_TRUE(isAt({-100, 0}));
    drag({-900, 0});
    EXPECT_TRUE(isAt({-320, 0}));

    // The map now measures 800 x 400, which gives 960 - 800 = 160 and 640 - 400 = 240.
    map->setScale(0.4f);
    drag({1, 1});
    EXPECT_TRUE(isAt({160, 240})) << "a map that is too small keeps to the right and the top";
}

TEST_F(PanZoomTest, SoftEdgesSlowADragAndGlideBack)
{
    map->setScale(1);
    map->setRubberEffectRatio(0.5f);
    // The left edge already touches the window's, so 100 to the right is halved to 50, while y may
    // go down to 640 - 1000 = -360 and follows in full.
    drag({100, -100});
    EXPECT_TRUE(isAt({50, -100}));
    runFor(0.1f);
    EXPECT_TRUE(isAt({25, -100}));
    runFor(0.2f);
    EXPECT_TRUE(isAt({0, -100}));
}

TEST_F(PanZoomTest, TooSmallAMapGrowsAndSettlesByItsGaps)
{
    const struct {
        float scale;
        Vec2 from, to;
    } cases[] = {
        {0.5f, {-20, 0}, {-20, 0}},    // a gap above only: that axis is centred
        {0.5f, {30, 200}, {0, 0}},     // left and below
        {0.5f, {-90, -10}, {-320, 0}}, // right and above
        {0.3f, {100, 100}, {-160, 0}}, // all round
        {0.64f, {0.6f, 0}, {0.6f, 0}}, // less than a point is no gap
    };
    for (const auto& [scale, from, to] : cases) {
        map->setScale(scale);
        // Goes to the base class's setter so that the map can start outside its limits; the tap
        // then sets off the settling.
        map->Node::setPosition(from);
        tap({1, 1});
        runFor(0.3f);
        EXPECT_TRUE(isAt(to)) << from.x << ", " << from.y;
        EXPECT_FLOAT_EQ(map->scaleX(), 0.64f);
    }
}

TEST_F(PanZoomTest, PinchKeepsToTheLimitsEvenFromAndToNoSpread)
{
    const std::pair<float, float> spreadsAndScales[] = {
        {100, 0.64f}, {200, 1.28f}, {900, 3}, {0, 0.64f}, {0, 0.64f}};
    press({20, 300}, 1);
    press({20, 300}, 2);
    for (const auto& [spread, scale] : spreadsAndScales) {
        // Going from spread 0 to 100 gives no ratio and leaves 0.64; 200 doubles it; 900 would
        // give 5.76 and stops at 3; 0 falls back to the minimum.
        moveTo({20 + spread, 300}, 2);
        EXPECT_FLOAT_EQ(map->scaleX(), scale);
        EXPECT_TRUE(std::isfinite(map->position().length()));
        EXPECT_EQ(map->leftEdgeDistance() + map->rightEdgeDistance() + map->topEdgeDistance(), 0);
    }
}

TEST_F(PanZoomTest, ZoomActionScalesAboutTheWindowsMiddle)
{
    map->setScale(1);
    map->runAction(ScaleToPanZoom::create(0.1f, 2));
    runFor(0.2f);
    EXPECT_FLOAT_EQ(map->scaleX(), 2);
    EXPECT_TRUE(isAt({-480, -320}));
}

TEST_F(PanZoomTest, BareModelTakesTheTouchFromTheMapUntilItLeaves)
{
    AnimModel* model = AnimModel::create(0);
    map->addChild(model);
    drag({-100, 0});
    EXPECT_TRUE(isAt({0, 0}));
    model->removeFromParent();
    drag({-100, 0});
    EXPECT_TRUE(isAt({-100, 0}));
}

} // namespace
