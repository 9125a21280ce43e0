/*
 * Builds small scenes of coloured layers and sheet sprites, then reads single pixels and the draw
 * call count to check paint order, blending, clipping and batching, and reads the warnings that
 * bad files leave. The fixture's helpers add nodes to the scene or to a given parent. pixelAt is
 * what renders the scene, so the draw call count has to be read after it.
 */
#include "Engine/Drawing/Image.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kNothing{0, 0, 0, 255};

class DrawingTest : public EngineTest {
protected:
    Node* patch(Node* parent, Rgba color, Rect area, int z = 0)
    {
        ColorLayer* layer = ColorLayer::create(color, area.size);
        layer->setPosition(area.origin);
        parent->addChild(layer, z);
        return layer;
    }

    void addGreenSheet()
    {
        writeFile("sheet.png", Image::filled(32, 16, kGreen).encodePng());
        writeFile("sheet.plist", R"(<Sheet texture="sheet.png"><Frame name="a.png" rect="0,0,16,16"/>
                                    <Frame name="b.png" rect="16,0,16,16"/></Sheet>)");
        // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper,
        // not the calling test.
        ASSERT_TRUE(SpriteFrameCache::shared().addSheet("sheet.plist"));
    }

    Sprite* sprite(const char* frame, Vec2 at)
    {
        Sprite* result = Sprite::createWithFrameName(frame);
        result->setPosition(at);
        scene()->addChild(result);
        return result;
    }
};

TEST_F(DrawingTest, PaintsByZOrderWithNegativeChildrenBehindTheirParent)
{
    // Red has z 1 and so covers blue, though blue is added later. At x 75 red lies over its own
    // child green, at 125 green lies over blue, and at 175 only blue is left.
    Node* front = patch(scene(), kRed, {{0, 0}, {100, 100}}, 1);
    patch(front, kGreen, {{50, 0}, {100, 100}}, -1);
    patch(scene(), kBlue, {{0, 0}, {200, 100}});
    EXPECT_EQ(pixelAt({75, 50}), kRed);
    EXPECT_EQ(pixelAt({125, 50}), kGreen);
    EXPECT_EQ(pixelAt({175, 50}), kBlue);
}

TEST_F(DrawingTest, NeighboursKeepTheirOwnBlendAndOpacity)
{
    addGreenSheet();
    patch(scene(), kRed, {{0, 0}, {200, 100}});
    sprite("a.png", {50, 50})->setBlend(kAdditiveBlend);
    sprite("a.png", {100, 50})->setOpacity(128);
    EXPECT_EQ(pixelAt({50, 50}), (Rgba{255, 255, 0, 255}));
    // Green at 128 of 255 leaves 127 of the red beneath.
    EXPECT_NEAR(pixelAt({100, 50}).r, 127, 1);
    EXPECT_NEAR(pixelAt({100, 50}).g, 128, 1);
}

TEST_F(DrawingTest, NestedScissorsIntersectAndAreRestored)
{
    Node* outer = patch(scene(), kRed, {{100, 100}, {100, 100}});
    // In scene coordinates this spans x 150 to 250 and y 100 to 150, and outer cuts it at x 200.
    Node* inner = patch(outer, kGreen, {{50, 0}, {100, 50}});
    outer->setClipping(true);
    inner->setClipping(true);
    patch(inner, kGreen, {{-500, -500}, {1000, 1000}});
    // Comes after inner and spans x 100 to 400: blue at 125 shows that inner's clip has ended,
    // nothing at 225 that outer's still holds.
    patch(outer, kBlue, {{0, 80}, {300, 20}});
    EXPECT_EQ(pixelAt({175, 125}), kGreen);
    EXPECT_EQ(pixelAt({125, 125}), kRed);
    EXPECT_EQ(pixelAt({225, 125}), kNothing);
    EXPECT_EQ(pixelAt({125, 190}), kBlue);
    EXPECT_EQ(pixelAt({225, 190}), kNothing);
}

TEST_F(DrawingTest, SixHundredSpritesOfOneSheetTakeOneDrawCall)
{
    addGreenSheet();
    for (int i = 0; i < 600; ++i)
        sprite(i % 2 ? "a.png" : "b.png", Vec2{float(1 + i % 30), float(1 + i / 30)} * 30);
    EXPECT_EQ(pixelAt({900, 600}), kGreen);
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
}

TEST_F(DrawingTest, BrokenOrMissingFilesGiveOneWarningWithTheirName)
{
    writeFile("cut.png", Image::filled(32, 32, kRed).encodePng().substr(0, 50));
    // Begins with the bytes that start a JPEG, but no picture follows.
    writeFile("junk.jpg", "\xFF\xD8\xFFjunk");
    writeFile("cut.plist", "<Sheet texture=");
    for (const char* name : {"cut.png", "junk.jpg", "absent.png"}) {
        EXPECT_EQ(Sprite::create(name), nullptr);
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(name)));
    }
    for (const char* name : {"cut.plist", "absent.plist"}) {
        EXPECT_FALSE(SpriteFrameCache::shared().addSheet(name));
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(name)));
    }
}

} // namespace
