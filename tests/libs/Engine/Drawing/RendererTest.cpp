/*
 * Checks the renderer by its pixels and its draw call counts: quads that share a texture are
 * gathered into one call as long as overlapping nodes still look as if painted one by one. Some
 * tests show nodes and let pixelAt render them; others call beginFrame, draw and endFrame
 * themselves. In those, the surface is read only after endFrame, because draw may merely queue its
 * quads.
 */
#include "Engine/Drawing/Renderer.h"
#include "DrawingTest.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureAtlas.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"

using namespace engine;

using RendererTest = DrawingTest;

TEST_F(RendererTest, KeepsPaintersOrderAcrossTextures)
{
    show(ColorLayer::create(kRed, {100, 100}));
    show(Sprite::createWithTexture(Texture::create(Image::filled(60, 60, kGreen))));
    // Blue is plain like the red layer but overlaps the green between them, so it cannot join
    // red's call.
    show(ColorLayer::create(kBlue, {30, 30}));

    EXPECT_EQ(pixelAt({10, 10}), kBlue);
    EXPECT_EQ(pixelAt({50, 50}), kGreen);
    EXPECT_EQ(pixelAt({90, 90}), kRed);
    EXPECT_EQ(Renderer::shared().drawCalls(), 3);
}

TEST_F(RendererTest, RowsOfTwoTexturesTakeTwoCallsWhileWhatOverlapsKeepsItsOrder)
{
    Texture* icon = Texture::create(Image::filled(8, 8, kGreen));
    for (int row = 0; row < 5; ++row) {
        show(ColorLayer::create(kRed, {50, 10}), {0, float(row * 20)});
        // An icon spans 5 to 13 above its row's base and the next row starts at 20, so it touches
        // no other row. That lets the rows share one call and the icons a second.
        show(Sprite::createWithTexture(icon), {float(6 + row), float(row * 20 + 5)});
    }
    // Over the last icon: it must stay beneath, though the other squares join the rows' call.
    show(ColorLayer::create(kBlue, {4, 4}), {8, 87});

    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(pixelAt({40, float(row * 20 + 5)}), kRed);
        EXPECT_EQ(pixelAt({float(10 + row), float(row * 20 + 7)}), kGreen);
        EXPECT_EQ(pixelAt({40, float(row * 20 + 15)}), kBackground);
    }
    EXPECT_EQ(pixelAt({11, 89}), kBlue);
    EXPECT_EQ(pixelAt({16, 89}), kGreen);
    // The third call is the blue square: it overlaps the last icon from x 10 to 12 and so cannot
    // move back into the rows' call.
    EXPECT_EQ(Renderer::shared().drawCalls(), 3);
}

TEST_F(RendererTest, AGridOfCellsInLayersTakesACallForEachLayerAndNotForEachCell)
{
    // Each cell: a frame, a picture on it, a ring on the picture and a badge on the ring, the frame and the
    // ring plain, the picture and the badge from one texture, as a grid of icons in their frames is.
    Texture* picture = Texture::create(Image::filled(8, 8, kGreen));
    const auto layer = [&](Node* node, Vec2 cell, float side) {
        // The anchor is the lower left corner, so a side of 30 starts at 20 - 15 = 5 and ends at
        // 35, centred on the cell's 20.
        show(node, cell + Vec2{20 - side / 2, 20 - side / 2});
        node->setScale(side / node->contentSize().width);
    };
    for (int cell = 0; cell < 9; ++cell) {
        const Vec2 at{float(cell % 3 * 50), float(cell / 3 * 50)};
        layer(ColorLayer::create(kRed, {40, 40}), at, 40);
        layer(Sprite::createWithTexture(picture), at, 30);
        layer(ColorLayer::create(kBlue, {20, 20}), at, 20);
        layer(Sprite::createWithTexture(picture), at, 10);
    }

    // From the left, the frame starts at 0, the picture at 5, the ring at 10 and the badge at 15,
    // so the probes at 2, 7, 12 and 20 meet one each.
    for (const Vec2 cell : {Vec2{0, 0}, Vec2{50, 50}, Vec2{100, 100}}) {
        EXPECT_EQ(pixelAt(cell + Vec2{2, 20}), kRed);
        EXPECT_EQ(pixelAt(cell + Vec2{7, 20}), kGreen);
        EXPECT_EQ(pixelAt(cell + Vec2{12, 20}), kBlue);
        EXPECT_EQ(pixelAt(cell + Vec2{20, 20}), kGreen);
    }
    // Cells are 40 wide and 50 apart, so only the order within a cell matters and 36 nodes fit in
    // four calls.
    EXPECT_EQ(Renderer::shared().drawCalls(), 4);
}

TEST_F(RendererTest, BlendsEachQuadInItsOwnWay)
{
    show(ColorLayer::create({200, 100, 0, 255}));
    show(ColorLayer::create({0, 0, 255, 128}, {10, 10}));
    show(ColorLayer::create({20, 20, 20, 255}, {10, 10}), {10, 0})->setBlend(kAdditiveBlend);
    // Multiplies with what is beneath: full green keeps the 100 there, and zero red removes the
    // 200.
    show(ColorLayer::create(kGreen, {10, 10}), {20, 0})->setBlend({BlendFactor::DstColor, BlendFactor::Zero});

    EXPECT_THAT(pixelAt({5, 5}), IsAbout(Rgba{100, 50, 128, 255}));
    EXPECT_THAT(pixelAt({15, 5}), IsAbout(Rgba{220, 120, 20, 255}));
    EXPECT_THAT(pixelAt({25, 5}), IsAbout(Rgba{0, 100, 0, 255}));
}

TEST_F(RendererTest, NestedScissorsIntersectAndAreRestored)
{
    Director::shared().setFrameSize({1920, 1280});
    const auto clip = [&](Vec2 at, Node* parent) {
        Node* node = show(Node::create(), at, parent);
        node->setContentSize({100, 100});
        node->setClipping(true);
        return node;
    };
    Node* outer = clip({100, 100}, scene());
    // This clip covers 150 to 250, and outer cuts it at 200. The offset undoes those of both
    // parents, so the layer starts at the scene's origin.
    show(ColorLayer::create(kRed), {-150, -150}, clip({50, 50}, outer));
    // Clips from 400 to 500, wholly outside outer: an empty intersection has to draw nothing
    // rather than lift the clip.
    show(ColorLayer::create(kYellow), {-400, -400}, clip({300, 300}, outer));
    // Comes after both inner clips, when outer's own must be back: of the span 75 to 125, only the
    // part from 100 on appears.
    show(ColorLayer::create(kGreen, {50, 50}), {-25, -25}, outer);
    show(ColorLayer::create(kBlue, {10, 10}));

    EXPECT_EQ(pixelAt({199.2f, 199.2f}), kRed);
    EXPECT_EQ(pixelAt({200.2f, 175}), kBackground);
    EXPECT_EQ(pixelAt({149.7f, 175}), kBackground);
    EXPECT_EQ(pixelAt({450, 450}), kBackground);
    EXPECT_EQ(pixelAt({110, 110}), kGreen);
    EXPECT_EQ(pixelAt({90, 90}), kBackground);
    EXPECT_EQ(pixelAt({5, 5}), kBlue);
}

TEST_F(RendererTest, ClearsTheWholeSurfaceAndStaysInTheViewport)
{
    Renderer& renderer = Renderer::shared();
    const Rect everywhere{{-500, -500}, {1000, 1000}};
    // Paints the surface red, so that the next frame has something to clear outside its viewport.
    renderer.beginFrame({{}, {40, 40}}, {40, 40});
    renderer.draw(nullptr, {}, Quad::upright(everywhere, kRed), {});
    renderer.endFrame();

    // The viewport has 20 pixels for 10 points, hence 2 pixels per point. Scissor and quad reach
    // far beyond it, yet only 20 by 20 pixels may turn green.
    renderer.beginFrame({{10, 0}, {20, 20}}, {10, 10});
    renderer.pushScissor(everywhere);
    renderer.draw(nullptr, {}, Quad::upright(everywhere, kGreen), {});
    renderer.popScissor();
    renderer.endFrame();

    const Image shot = renderer.readPixels({{}, {40, 40}});
    EXPECT_EQ(renderer.pixelsPerPoint(), 2);
    EXPECT_EQ(std::ranges::count(shot.pixels, kGreen), 20 * 20);
    EXPECT_EQ(std::ranges::count(shot.pixels, kBackground), 40 * 40 - 20 * 20);
    // Image row 39 is the bottom one, where the viewport starts at x 10.
    EXPECT_EQ(shot.at(10, 39), kGreen);
}

TEST_F(RendererTest, SixHundredSpritesOfOneSheetTakeOneDrawCall)
{
    writeSheet();
    ASSERT_TRUE(SpriteFrameCache::shared().addSheet("ui/four.plist"));
    for (int i = 0; i < 600; ++i)
        show(Sprite::createWithFrameName(i % 2 ? "yellow.png" : "red.png"), Vec2(i % 30, i / 30) * 10);

    EXPECT_EQ(pixelAt({5, 5}), kRed);
    EXPECT_EQ(pixelAt({295, 195}), kYellow);
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
}

TEST_F(RendererTest, ABlankFrameDrawsNothingAndHoldsBackNoBatch)
{
    writeFile("ui/four.png", quarters(40).encodePng());
    writeFile("ui/four.plist", R"(<Sheet texture="four.png" scale="2">
        <Frame name="red.png" rect="0,0,20,20"/>
        <Frame name="yellow.png" rect="20,20,20,20"/>
        <Frame name="catcher.png" rect="0,0,2,2" blank="true"/>
    </Sheet>)");
    ASSERT_TRUE(SpriteFrameCache::shared().addSheet("ui/four.plist"));
    show(Sprite::createWithFrameName("red.png"));
    show(Sprite::createWithTexture(Texture::create(Image::filled(4, 4, kGreen))), {50, 0});
    // Over everything, as a node that only catches touches is.
    Sprite* catcher = show(Sprite::createWithFrameName("catcher.png"));
    // At 1000 points it overlaps the other nodes. If it were drawn, yellow could not pass it to
    // join red's call, and the count would rise above 2.
    catcher->setScale(1000);
    show(Sprite::createWithFrameName("yellow.png"), {20, 0});

    EXPECT_EQ(pixelAt({5, 5}), kRed);
    EXPECT_EQ(pixelAt({25, 5}), kYellow);
    EXPECT_EQ(pixelAt({51, 1}), kGreen);
    EXPECT_EQ(catcher->contentSize(), (Size{1, 1}));
    EXPECT_EQ(Renderer::shared().drawCalls(), 2);
}

namespace {

/// Shows an atlas the way a node that builds its own quads does.
class AtlasNode : public Node {
public:
    explicit AtlasNode(TextureAtlas* atlas) : atlas(atlas) {}
    void draw(Renderer& renderer, const Transform& toWorld) override
    {
        atlas->draw(renderer, toWorld, {}, shown);
    }

    RefPtr<TextureAtlas> atlas;
    std::size_t shown = SIZE_MAX;
};

} // namespace

TEST_F(RendererTest, AnAtlasDrawsItsQuadsInOneCallAndInPaintersOrder)
{
    writeFile("anim/four.png", quarters(40).encodePng());
    // Asks for room for one quad, so setting 40 has to make the atlas grow.
    TextureAtlas* atlas = TextureAtlas::create("anim/four.png", 1);
    ASSERT_NE(atlas, nullptr);
    std::vector<Quad> quads;
    for (int i = 0; i < 40; ++i) {
        const bool red = i % 2 == 0;
        quads.push_back(Quad::upright({Vec2(i * 10, 0), {10, 10}}, {255, 255, 255, 255},
                                      red ? Vec2{0, 0} : Vec2{0.5f, 0.5f},
                                      red ? Vec2{0.5f, 0.5f} : Vec2{1, 1}));
    }
    atlas->setQuads(quads);
    EXPECT_GE(atlas->capacity(), 40u);
    auto* node = show(make<AtlasNode>(atlas));
    // Leaves out the last quad, at x 390 to 400, so the row ends with the red quad 38.
    node->shown = 39;
    show(ColorLayer::create(kBlue, {10, 10}), {15, 0});

    EXPECT_EQ(pixelAt({5, 5}), kRed);
    EXPECT_EQ(pixelAt({17, 5}), kBlue);
    EXPECT_EQ(pixelAt({375, 5}), kYellow);
    EXPECT_EQ(pixelAt({385, 5}), kRed);
    EXPECT_EQ(pixelAt({395, 5}), kBackground);
    EXPECT_EQ(Renderer::shared().drawCalls(), 2);

    EXPECT_EQ(TextureAtlas::create("anim/missing.png", 40), nullptr);
    expectOneWarningAbout("anim/missing.png");
}

TEST_F(RendererTest, ABatchOutgrowsItsIndicesAndOutlivesItsTexturesOwner)
{
    // These quads have 80,000 corners, more than the 65,536 a 16-bit index can tell apart, and one
    // texture is expected to take two calls. The last quad, at 5,5, shows that the second part is
    // drawn too.
    std::vector<Quad> quads(20000, Quad::upright({{}, {1, 1}}, {}));
    quads.back() = Quad::upright({{5, 5}, {1, 1}}, {});
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame({{}, {10, 10}}, {10, 10});
    renderer.draw(Texture::create(Image::filled(1, 1, kBlue)), {}, quads, {});
    // Drops the test's reference to the texture before the frame ends; the queued batch has to
    // keep it alive.
    drainAutoreleased();
    renderer.endFrame();

    EXPECT_EQ(renderer.readPixels({{5, 5}, {1, 1}}).at(0, 0), kBlue);
    EXPECT_EQ(renderer.drawCalls(), 2);
}

TEST_F(RendererTest, RepeatsATextureWhoseSideIsNoPowerOfTwo)
{
    Texture* texture = Texture::create(quarters(30));
    texture->setRepeating(true);
    show(Sprite::createWithTexture(texture, {{}, {900, 90}}));

    // 875 is 5 past 29 tiles of 30, and 85 is 5 below the top at 90, which is in a tile's red
    // quarter.
    EXPECT_EQ(pixelAt({875, 85}), kRed);
    EXPECT_EQ(pixelAt({50, 50}), kGreen);
    EXPECT_EQ(pixelAt({65, 5}), kBlue);
}

TEST_F(RendererTest, PatchesATextureBeforeAndAfterItsFirstUse)
{
    Texture* texture = Texture::create(Image::filled(20, 20, kRed));
    show(Sprite::createWithTexture(texture));

    // Covers the upper right quarter. The point 17,12 is 7 across and 8 down in the patch, in its
    // yellow part.
    texture->update(10, 0, quarters(10));
    EXPECT_EQ(pixelAt({17, 12}), kYellow);
    texture->update(0, 10, Image::filled(10, 10, kBlue));
    EXPECT_EQ(pixelAt({5, 5}), kBlue);
    // 15 + 10 is past the width of 20. The patch is refused whole, so even the part that would fit
    // stays red.
    texture->update(15, 10, Image::filled(10, 10, kGreen));
    expectOneWarningAbout("does not fit");
    EXPECT_EQ(pixelAt({17, 5}), kRed);
}

TEST_F(RendererTest, AWhiteOnlyTextureShowsItsOpacityWhateverItsWidth)
{
    // Odd widths, so that rows of two bytes a pixel end off four.
    Image page = Image::filled(45, 45, premultiplied(kWhite, 0));
    for (int y = 30; y < 45; ++y)
        std::fill_n(&page.at(0, y), 15, premultiplied(kWhite, 255));
    Texture* texture = Texture::create(std::move(page));
    texture->setWhiteOnly();
    show(Sprite::createWithTexture(texture));
    EXPECT_THAT(pixelAt({7, 7}), IsAbout(Rgba{255, 255, 255, 255}));
    EXPECT_THAT(pixelAt({28, 37}), IsAbout(kBackground));

    // Starts at column 21 and row 3 from the top, which shows at x 21 to 36 and y 31 to 42; the
    // probes at y 30 and x 40 lie outside.
    texture->update(21, 3, Image::filled(15, 11, premultiplied(kWhite, 128)));
    EXPECT_THAT(pixelAt({28, 37}), IsAbout(Rgba{128, 128, 128, 255}));
    EXPECT_THAT(pixelAt({28, 30}), IsAbout(kBackground));
    EXPECT_THAT(pixelAt({40, 37}), IsAbout(kBackground));
    EXPECT_THAT(pixelAt({7, 7}), IsAbout(Rgba{255, 255, 255, 255}));
}

TEST_F(RendererTest, AnOpaquePictureReplacesWhatIsBeneathOnlyWhereNothingShowsThrough)
{
    // Red beneath tells blending from replacing: over it, green at opacity 128 gives (127, 128, 0)
    // and added green gives yellow.
    show(ColorLayer::create(kRed, {40, 10}));
    Texture* green = Texture::create(Image::filled(10, 10, kGreen));
    show(Sprite::createWithTexture(green));
    show(Sprite::createWithTexture(green), {10, 0})->setOpacity(128);
    show(Sprite::createWithTexture(green), {20, 0})->setBlend(kAdditiveBlend);
    // Has a texture of its own, since the later patch would otherwise change the other squares
    // too.
    Texture* patched = Texture::create(Image::filled(10, 10, kGreen));
    show(Sprite::createWithTexture(patched), {30, 0});

    EXPECT_EQ(pixelAt({5, 5}), kGreen);
    EXPECT_THAT(pixelAt({15, 5}), IsAbout(Rgba{127, 128, 0, 255}));
    EXPECT_EQ(pixelAt({25, 5}), kYellow);
    EXPECT_EQ(pixelAt({35, 5}), kGreen);
    // Once on the GPU, the picture gets a see-through corner.
    patched->update(5, 0, Image::filled(5, 5, {0, 0, 0, 0}));
    // The cleared corner covers x 35 to 40 and y 5 to 10. Red there means that the texture is no
    // longer drawn as opaque.
    EXPECT_EQ(pixelAt({37, 7}), kRed);
    EXPECT_EQ(pixelAt({32, 2}), kGreen);
}

TEST_F(RendererTest, BatchesOfManyQuadsKeepTheirTexturesAcrossUploads)
{
    // The first fills most of an upload, so that the second begins in it and ends in the next.
    std::vector<Quad> reds(10000, Quad::upright({{}, {1, 1}}, {}));
    std::vector<Quad> blues(10000, Quad::upright({{2, 0}, {1, 1}}, {}));
    blues.back() = Quad::upright({{5, 5}, {1, 1}}, {});
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame({{}, {10, 10}}, {10, 10});
    renderer.draw(Texture::create(Image::filled(1, 1, kRed)), {}, reds, {});
    renderer.draw(Texture::create(Image::filled(1, 1, kBlue)), {}, blues, {});
    drainAutoreleased();
    renderer.endFrame();

    EXPECT_EQ(renderer.readPixels({{0, 0}, {1, 1}}).at(0, 0), kRed);
    EXPECT_EQ(renderer.readPixels({{2, 0}, {1, 1}}).at(0, 0), kBlue);
    EXPECT_EQ(renderer.readPixels({{5, 5}, {1, 1}}).at(0, 0), kBlue);
    // One call is for red and two are for blue, whose quads are split between uploads; the quad at
    // 5,5 is in the later part.
    EXPECT_EQ(renderer.drawCalls(), 3);
}
