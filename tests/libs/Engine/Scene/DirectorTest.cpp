/*
 * Drives the shared director through timed scene changes and a new frame size, reading the outcome
 * from the probes' journal, one pixel and the viewport.
 */
#include "Engine/Nodes/ColorLayer.h"
#include "Probe.h"

using namespace engine;
using DirectorTest = ProbeTest;

TEST_F(DirectorTest, FadesThroughBlackAndTakesNoTouchMeanwhile)
{
    Probe* town = probe("town");
    town->addChild(ColorLayer::create({255, 255, 255, 255}));
    town->setTouchMode(TouchMode::Swallowing);
    Director::shared().replaceScene(town);
    runFrames(1);
    EXPECT_EQ(takeJournal(), "town:enter town:ready");

    Probe* battle = probe("battle");
    battle->setTouchMode(TouchMode::Swallowing);
    press({1, 1}, 7);
    Director::shared().replaceScene(battle, 1);
    runFor(0.25f);
    tap({1, 1});
    // A 1 s change is half way through its fade-out after 0.25 s, so white 255 shows as about 128.
    EXPECT_NEAR(pixelAt({100, 100}).r, 128, 3);
    runFor(0.5f);
    tap({1, 1});
    EXPECT_EQ(takeJournal(), "town:began town:cancelled town:exit battle:enter");
    runFor(0.3f);
    tap({1, 1});
    EXPECT_EQ(takeJournal(), "battle:ready battle:began battle:ended");
}

TEST_F(DirectorTest, TheLastSceneAskedForWins)
{
    const RefPtr<Probe> passing = probe("passing");
    passing->on["enter"] = [&] { Director::shared().replaceScene(probe("town"), 0.01f); };
    Director::shared().replaceScene(probe("never"), 1);
    runFor(0.2f);
    Director::shared().replaceScene(passing, 0.01f);
    runFrames(4);
    EXPECT_EQ(takeJournal(), "passing:enter passing:exit town:enter town:ready");
}

TEST_F(DirectorTest, ShowsTheDesignAreaWholeAndCentred)
{
    Director& director = Director::shared();
    director.setFrameSize({1920, 1480});
    // A scale of 2 fills the width and 1280 of 1480 rows, leaving 100 free at each end. Pixel row
    // 100 is then the top edge, y 640.
    EXPECT_EQ(director.viewport(), (Rect{{0, 100}, {1920, 1280}}));
    EXPECT_EQ(director.pixelToWorld({200, 100}), (Vec2{100, 640}));
}
