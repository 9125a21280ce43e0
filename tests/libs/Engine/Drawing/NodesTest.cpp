/*
 * Shows sprites, nine-slices, progress bars and particle emitters on a black background and
 * compares single pixels with values worked out by hand. Except for the emitter, the shown nodes
 * have their lower left corner at the scene's origin, so a point on the node is the same point of
 * the scene. A change to a shown node takes effect at the next pixelAt.
 */
#include "DrawingTest.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/ParticleEmitter.h"
#include "Engine/Nodes/ProgressBar.h"

using namespace engine;

using NodesTest = DrawingTest;

TEST_F(NodesTest, ASpriteIsUprightFlipsAndIsTinted)
{
    Sprite* sprite = show(Sprite::createWithTexture(Texture::create(quarters(20))));
    const Vec2 topLeft{5, 15};

    EXPECT_EQ(pixelAt(topLeft), kRed);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt(topLeft), kGreen);
    sprite->setFlippedY(true);
    EXPECT_EQ(pixelAt(topLeft), kYellow);
    sprite->setColor({255, 128, 255});
    sprite->setOpacity(128);
    // Yellow times the tint is (255, 128, 0), and opacity 128 over black gives (128, 64, 0).
    EXPECT_THAT(pixelAt(topLeft), IsAbout(Rgba{128, 64, 0, 255}));
}

TEST_F(NodesTest, ANineSliceKeepsItsBordersAndShrinksThemOnlyWhenItMust)
{
    Texture* texture = Texture::create(Image::filled(30, 30, kRed));
    // The red left around the green is 4 wide on the left, 6 on the right, 8 at the top and 10 at
    // the bottom. Each border lies within its inset and so keeps its size at 300 by 200: the right
    // one starts at 300 - 6 = 294, the top one at 200 - 8 = 192.
    texture->update(4, 8, Image::filled(20, 12, kGreen));
    NineSlice* slice =
        show(NineSlice::createWithFrame(SpriteFrame::create(texture, {{}, {30, 30}}, Insets{6, 10, 8, 12})));
    slice->setContentSize({300, 200});

    const std::pair<Vec2, Rgba> expected[] = {
        {{3.5f, 100}, kRed},          {{4.5f, 100}, kGreen}, {{293.5f, 100}, kGreen},
        {{294.5f, 100}, kRed},        {{150, 9.5f}, kRed},   {{150, 10.5f}, kGreen},
        {{150, 191.5f}, kGreen},      {{150, 192.5f}, kRed}, {{299.5f, 199.5f}, kRed},
        {{300.5f, 100}, kBackground},
    };
    for (const auto& [at, color] : expected)
        EXPECT_THAT(pixelAt(at), IsAbout(color)) << at.x << "," << at.y;

    // The side insets of 6 and 8 need 14 points and have to shrink into 4.
    slice->setContentSize({4, 200});
    EXPECT_THAT(pixelAt({0.5f, 100}), IsAbout(kRed));
    EXPECT_EQ(pixelAt({4.5f, 100}), kBackground);
}

TEST_F(NodesTest, ANineSliceTakesItsInsetsFromTheSheetOrElseThirds)
{
    writeSheet();
    SpriteFrameCache::shared().addSheet("ui/four.plist");

    EXPECT_EQ(NineSlice::createWithFrameName("red.png")->insets(), (Insets{1, 2, 3, 4}));
    // This frame brings no insets, so a third of 30 by 9 is used: 10 and 3.
    EXPECT_EQ(NineSlice::createWithFrame(SpriteFrame::create(Texture::create(Image::filled(30, 9, kRed))))
                  ->insets(),
              (Insets{10, 3, 10, 3}));
}

TEST_F(NodesTest, AProgressBarRevealsItsPictureWithoutSqueezingIt)
{
    using enum ProgressBar::Direction;
    ProgressBar* bar = show(ProgressBar::create(Sprite::createWithTexture(Texture::create(quarters(100)))));
    bar->setPercentage(40);
    // At 40 percent the edge lies at 40, or at 60 when the bar fills from the far side. In a
    // squeezed picture red would end at x 20, and the first probe at 38 would be green.
    const struct {
        ProgressBar::Direction direction;
        Vec2 shown;
        Rgba color;
        Vec2 hidden;
    } cases[] = {
        {LeftToRight, {38, 80}, kRed, {42, 80}},
        {RightToLeft, {62, 80}, kGreen, {58, 80}},
        {BottomToTop, {20, 38}, kBlue, {20, 42}},
        {TopToBottom, {20, 62}, kRed, {20, 58}},
    };
    for (const auto& [direction, shown, color, hidden] : cases) {
        bar->setDirection(direction);
        EXPECT_EQ(pixelAt(shown), color);
        EXPECT_EQ(pixelAt(hidden), kBackground);
    }

    bar->setPercentage(INFINITY);
    EXPECT_EQ(bar->percentage(), 100);
    // NaN fails every ordered comparison, so a plain clamp need not catch it; the expected answer
    // is 0.
    bar->setPercentage(NAN);
    EXPECT_EQ(bar->percentage(), 0);
}

TEST_F(NodesTest, ParticlesFlyAreLimitedAndLiveOutTheirTimeAfterAStop)
{
    ParticleSettings settings;
    settings.rate = 30;
    settings.maxParticles = 20;
    settings.speed = {100};
    settings.startColor = settings.endColor = kYellow;
    ParticleEmitter* emitter = show(ParticleEmitter::create(nullptr, settings), {100, 100});

    runFor(0.9f);
    // 0.9 seconds at 30 a second would make 27 particles; the limit holds them at 20.
    EXPECT_EQ(emitter->particleCount(), 20u);
    EXPECT_EQ(pixelAt({100, 170}), kYellow);
    // At speed 100 a particle can have risen at most 90 points by now, to y 190.
    EXPECT_EQ(pixelAt({100, 210}), kBackground);

    emitter->stop();
    runFor(0.3f);
    EXPECT_GT(emitter->particleCount(), 0u);
    runFor(0.7f);
    EXPECT_EQ(emitter->particleCount(), 0u);

    emitter->settings().duration = 0.25f;
    emitter->restart();
    runFor(0.5f);
    EXPECT_FALSE(emitter->isEmitting());
    // 0.25 seconds at 30 a second make 7.5, so 7 or 8 particles are right.
    EXPECT_NEAR(emitter->particleCount(), 7.5, 0.5);
}
