#include "Engine/Drawing/PicturePages.h"
#include "DrawingTest.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/Sprite.h"

#include <functional>

using namespace engine;

namespace {

/// A picture whose every pixel differs from its neighbours, so that a shifted or bled edge shows.
Image striped(int width, int height, std::uint8_t seed)
{
    Image image = Image::filled(width, height, {});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = {std::uint8_t(seed + x * 37), std::uint8_t(y * 53), std::uint8_t(x * y + seed),
                              255};
    return image;
}

} // namespace

class PicturePagesTest : public DrawingTest {
protected:
    /// The lower left of the surface after a frame.
    Image shot()
    {
        Director::shared().render();
        return Renderer::shared().readPixels({{}, {320, 160}});
    }

    /// The same pictures, scaled and turned, from `make`.
    void showAll(const std::function<Sprite*(const std::string&)>& make)
    {
        scene()->removeAllChildren();
        const struct {
            const char* file;
            Vec2 at;
            float scale, rotation;
        } kShown[] = {
            {"a.png", {4, 4}, 3.5f, 0}, {"b.png", {120, 10}, 0.6f, 0}, {"c.png", {200, 20}, 2.2f, 30}};
        for (const auto& [file, at, scale, rotation] : kShown) {
            Sprite* sprite = show(make(file), at);
            sprite->setScale(scale);
            sprite->setRotation(rotation);
        }
    }

    TextureCache& textures = TextureCache::shared();
};

TEST_F(PicturePagesTest, SmallPicturesShareADrawCallAndLookAsTheyDoAlone)
{
    writeFile("a.png", striped(24, 30, 0).encodePng());
    writeFile("b.png", striped(140, 90, 90).encodePng());
    writeFile("c.png", quarters(20).encodePng());

    showAll([](const std::string& file) { return Sprite::create(file); });
    const Image shared = shot();
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
    EXPECT_EQ(textures.pageCount(), 1);

    showAll([this](const std::string& file) { return Sprite::createWithTexture(textures.load(file)); });
    const Image alone = shot();
    EXPECT_EQ(Renderer::shared().drawCalls(), 3);

    // Filtering may round a little differently; a neighbour's pixels or an empty margin would show.
    ASSERT_EQ(shared.pixels.size(), alone.pixels.size());
    for (std::size_t index = 0; index < shared.pixels.size(); ++index)
        ASSERT_THAT(shared.pixels[index], IsAbout(alone.pixels[index]))
            << "at " << index % shared.width << "," << index / shared.width;
}

TEST_F(PicturePagesTest, LargePicturesTiledTexturesAndNineSlicesKeepTheirWays)
{
    writeFile("wide.png", Image::filled(PicturePages::kLargestSide + 1, 8, kGreen).encodePng());
    writeFile("tile.png", quarters(8).encodePng());

    const Sprite* wide = show(Sprite::create("wide.png"));
    EXPECT_EQ(wide->texture(), textures.find("wide.png"));
    EXPECT_EQ(textures.pageCount(), 0);

    // The tiled use of a picture has a texture of its own beside the place on a page.
    const Sprite* onPage = show(Sprite::create("tile.png"), {0, 100});
    Texture* whole = textures.load("tile.png");
    EXPECT_NE(onPage->texture(), whole);
    whole->setRepeating(true);
    show(Sprite::createWithTexture(whole, {{}, {32, 8}}), {0, 50});
    EXPECT_EQ(pixelAt({2, 52}), kBlue);
    EXPECT_EQ(pixelAt({26, 52}), kBlue);
    EXPECT_EQ(pixelAt({30, 56}), kGreen);

    NineSlice* slice = show(NineSlice::create("tile.png"), {100, 100});
    slice->setContentSize({40, 40});
    EXPECT_EQ(slice->frame()->texture(), onPage->texture());
    EXPECT_EQ(pixelAt({101, 101}), kBlue);
    EXPECT_EQ(pixelAt({138, 138}), kGreen);
}

TEST_F(PicturePagesTest, FreedPlacesAreTakenAgainAndEmptyPagesGo)
{
    // Four of these fill a shelf, and four shelves a page.
    constexpr int kSide = PicturePages::kLargestSide - 6;
    for (int index = 0; index < 20; ++index)
        writeFile(fmt::format("p{}.png", index),
                  Image::filled(kSide, kSide, {std::uint8_t(index * 10), 0, 0, 255}).encodePng());
    writeFile("late.png", Image::filled(kSide, kSide, kGreen).encodePng());
    textures.setIdleBytes(0);

    std::vector<Sprite*> shown;
    for (int index = 0; index < 20; ++index)
        shown.push_back(show(Sprite::create(fmt::format("p{}.png", index)), {float(index * 4), 0}));
    EXPECT_EQ(textures.pageCount(), 2);

    // The first picture's place takes the next, and the others keep showing their own.
    scene()->removeChild(shown.front());
    runFrames(1);
    textures.purgeUnused();
    const Sprite* late = show(Sprite::create("late.png"), {0, 300});
    EXPECT_EQ(late->texture(), shown[1]->texture());
    EXPECT_EQ(textures.pageCount(), 2);
    EXPECT_EQ(pixelAt({100, 400}), kGreen);
    EXPECT_EQ(pixelAt({300, 100}), (Rgba{190, 0, 0, 255}));

    scene()->removeAllChildren();
    runFrames(1);
    textures.purgeUnused();
    EXPECT_EQ(textures.pageCount(), 0);
    textures.setIdleBytes(TextureCache::kIdleBytes);
}
