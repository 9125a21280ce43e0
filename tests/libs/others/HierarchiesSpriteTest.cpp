/*
 * Writes tiny sprite sheets and animation files from strings, makes sprites from them, and checks
 * what they draw, report and cache. The fixture's constructor writes the files before a test body
 * runs; show() then loads a pair, places the sprite and adds it to the scene. The fixture is also
 * the sprites' delegate, so their frame events collect in one list. The two-coloured picture lets
 * a pixel or a texture coordinate tell which item was chosen.
 */
#include "others/Hierarchies/HierarchiesSprite.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Drawing/Renderer.h"
#include "libs/others/HierarchiesFiles.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesFileCaches.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace engine {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of Rgba. In the unnamed namespace below it would not be found.
inline void PrintTo(Rgba color, std::ostream* out)
{
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}
} // namespace engine

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Vec2 kAt{100, 100};

// An item's place in this list is the index by which symbols and dye parts refer to it: red is 0,
// blue 1, a/body 2, tinted 3. An index of -1 means no dye part; tinted names item 1, so blue is
// drawn as its dye part.
const std::string kItems = R"(<Item name="red" left="0" bottom="0" dyeingPartItemIndex="-1"/>)"
                           R"(<Item name="blue" left="0" bottom="0" dyeingPartItemIndex="-1"/>)"
                           R"(<Item name="a/body" left="0" bottom="0" dyeingPartItemIndex="-1"/>)"
                           R"(<Item name="tinted" left="0" bottom="0" dyeingPartItemIndex="1"/>)";
const std::string kIdle = R"(<Animation name="idle" startFrameIndex="0" endFrameIndex="9" loop="false"/>)";

class HierarchiesSpriteTest : public EngineTest, public HierarchiesSpriteEventDelegate {
protected:
    HierarchiesSpriteTest()
    {
        // The left half stays red and the loop turns x from 8 to 15 blue, so a horizontal texture
        // coordinate of 0 means red and 8 / 16 = 0.5 means blue.
        Image parts = Image::filled(16, 8, kRed);
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 16; ++x)
                parts.at(x, y) = kBlue;
        writeFile("anim/parts.png", parts.encodePng());
        writeFile("anim/parts.sprites", sheet("red", "blue"));
        writeFile("anim/swapped.sprites", sheet("blue", "red"));
        // The cape (blue) lies over the body (red), four pixels to the right of it.
        writeAnimation(
            "anim/duo.hanims",
            R"(<Symbol name="body" defaultItemIndex="0"/><Symbol name="cape" defaultItemIndex="1"/>)",
            "<Layer name=\"front\">" +
                hanims::keyFrame(0, 10, false, hanims::element({{"symbolIndex", "1"}, {"x", "4"}})) +
                "</Layer><Layer name=\"back\">" + hanims::keyFrame(0, 10, false, hanims::element()) +
                "</Layer>");
    }

    // The first name gets the left half of the picture, the second the right half. Whatever the
    // names, tinted is the left half and a/body, spelled as a dir holding a spr, the right.
    static std::string sheet(const char* left, const char* right)
    {
        return fmt::format(
            R"(<img name="parts.png" w="16" h="8"><definitions><spr name="{}" x="0" y="0" w="8" h="8"/>)"
            R"(<spr name="{}" x="8" y="0" w="8" h="8"/><spr name="tinted" x="0" y="0" w="8" h="8"/><dir name="a/"><spr name="body" x="8" y="0" w="8" h="8"/></dir>)"
            R"(</definitions></img>)",
            left, right);
    }

    void writeAnimation(const std::string& name, const std::string& symbols, const std::string& layers,
                        int frameRate = 10)
    {
        writeFile(name,
                  hanims::file(kItems, symbols, kIdle, layers,
                               R"(<Event frameId="0" content="start"/><Event frameId="5" content="mid"/>)",
                               frameRate));
    }

    // Returns null when the sprite cannot be made, and then adds nothing to the scene. Creation
    // already shows frame 0, so its event reaches the fixture before the sprite has its position
    // or a parent.
    HierarchiesSprite* show(const std::string& animation = "anim/duo.hanims",
                            const std::string& sheet = "anim/parts.sprites")
    {
        HierarchiesSprite* sprite = HierarchiesSprite::create(sheet, animation, this, "anim/");
        if (sprite) {
            sprite->setPosition(kAt);
            scene()->addChild(sprite);
        }
        return sprite;
    }

    void onFrameEvent(HierarchiesSprite*, const std::string& event) override { events.push_back(event); }

    std::vector<std::string> events;
};

TEST_F(HierarchiesSpriteTest, DrawsEveryPartInOneCallWithTheFirstLayerOnTop)
{
    HierarchiesSprite* sprite = show();
    ASSERT_TRUE(sprite);
    // Parts are 8 wide: the body covers x from 0 to 8 and the cape from 4 to 12. The probe at 2
    // meets the body alone, 6 the overlap, where the front layer wins, and 10 the cape alone.
    EXPECT_EQ(pixelAt(kAt + Vec2{2, 4}), kRed);
    EXPECT_EQ(pixelAt(kAt + Vec2{6, 4}), kBlue);
    EXPECT_EQ(pixelAt(kAt + Vec2{10, 4}), kBlue);
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);

    sprite->setFlipX(true);
    EXPECT_EQ(pixelAt(kAt + Vec2{-2, 4}), kRed) << "mirrored about the node's position";
    EXPECT_EQ(pixelAt(kAt + Vec2{-10, 4}), kBlue);
}

TEST_F(HierarchiesSpriteTest, ManyPartsOfOneSheetTakeOneDrawCall)
{
    // Two sprites of 300 parts each give 600 quads, so a single draw call needs batching across
    // sprites, not just within one.
    std::string elements;
    for (int i = 0; i < 300; ++i)
        elements += hanims::element({{"symbolIndex", std::to_string(i % 2)}, {"x", std::to_string(i)}});
    writeAnimation("anim/crowd.hanims",
                   R"(<Symbol name="body" defaultItemIndex="0"/><Symbol name="cape" defaultItemIndex="1"/>)",
                   "<Layer name=\"all\">" + hanims::keyFrame(0, 10, false, elements) + "</Layer>");
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(show("anim/crowd.hanims"));
    pixelAt(kAt);
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
}

TEST_F(HierarchiesSpriteTest, EventsFireOnceForEachFrameShown)
{
    HierarchiesSprite* sprite = show();
    EXPECT_THAT(events, ElementsAre("start")) << "frame 0 is shown while the sprite is made";
    EXPECT_TRUE(sprite->displayFrameAtIndex(0));
    EXPECT_TRUE(sprite->displayFrameAtIndex(5));
    EXPECT_THAT(events, ElementsAre("start", "mid"));
    // Shows frame 5 anew and so repeats its event, unlike displayFrameAtIndex(0) above, which sent
    // nothing for the frame already on show.
    sprite->freshCurrentFrame();
    EXPECT_THAT(events, ElementsAre("start", "mid", "mid"));

    // The key frames start at 0 and last 10 frames, so 9 is the last with elements. The refused
    // call leaves frame 5 in place.
    EXPECT_FALSE(sprite->displayFrameAtIndex(10));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("no elements at frame 10")));
    EXPECT_EQ(sprite->currentFrameIndex(), 5u);
}

TEST_F(HierarchiesSpriteTest, SpritesOfOneAnimationShareItsFramesButNotTheirImages)
{
    HierarchiesSprite* first = show();
    HierarchiesSprite* second = show("anim/duo.hanims", "anim/swapped.sprites");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(sharedHierarchiesSpriteRuntimeAnimationCache()->description(),
              "HierarchiesSpriteRuntimeAnimationCache:\n{\n\t[anim/duo.hanims : 10 : 2]\n}\n");
    // Positions come from the shared animation and agree, while texture coordinates come from each
    // sprite's own sheet. Quad 0 is the body, though its layer stands last in the file, because
    // quads run from back to front.
    EXPECT_EQ(first->quads()[0].topRight.position, second->quads()[0].topRight.position);
    EXPECT_EQ(first->quads()[0].topLeft.uv, Vec2(0, 0)) << "the body shows the left half";
    EXPECT_EQ(second->quads()[0].topLeft.uv, Vec2(0.5f, 0));
}

TEST_F(HierarchiesSpriteTest, ColourOpacityAndDyeTintTheParts)
{
    writeAnimation(
        "anim/dyed.hanims", R"(<Symbol name="body" defaultItemIndex="3"/>)",
        "<Layer name=\"l\">" +
            hanims::keyFrame(0, 10, false,
                             hanims::element({{"color_red_percent", "0.5"}, {"color_red_amount", "10"}})) +
            "</Layer>");
    HierarchiesSprite* sprite = show("anim/dyed.hanims");
    ASSERT_TRUE(sprite);
    ASSERT_EQ(sprite->quads().size(), 2u) << "the part and its dye part";
    // Red is 255 x 0.5 + 10 = 137.5, cut to 137; the channels without a percent or amount keep
    // 255.
    EXPECT_EQ(sprite->quads()[0].topLeft.color, (Rgba{137, 255, 255, 255}));
    EXPECT_EQ(sprite->quads()[1].topLeft.uv, Vec2(0.5f, 0)) << "the dye part is item 1, the blue half";

    EXPECT_TRUE(sprite->setDyeingWithColor("body", {0, 255, 0}));
    EXPECT_FALSE(sprite->setDyeingWithColor("tail", {0, 255, 0}));
    EXPECT_EQ(sprite->quads()[1].topLeft.color, (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(sprite->quads()[0].topLeft.color, (Rgba{137, 255, 255, 255}));

    sprite->setOpacity(51);
    sprite->setColor({255, 0, 255});
    EXPECT_EQ(sprite->getColor(), (Color{255, 0, 255}));
    // Opacity 51 is a fifth of 255: red 137 / 5 = 27.4 gives 27, green is multiplied by 0, and
    // blue is 255 / 5 = 51.
    EXPECT_EQ(sprite->quads()[0].topLeft.color, (Rgba{27, 0, 51, 51}))
        << "premultiplied, as the engine draws";
}

TEST_F(HierarchiesSpriteTest, AvatarsChooseTheItemThatASymbolShows)
{
    HierarchiesSprite* sprite = show();
    sprite->setAvatarTag("a");
    EXPECT_EQ(sprite->quads()[0].topLeft.uv, Vec2(0.5f, 0)) << "the body shows a/body";
    // A map for a single symbol wins over the avatar tag. It fails for an item or a symbol that
    // the animation lacks, as the last two calls show.
    EXPECT_TRUE(sprite->setAvatarMap("body", "red"));
    EXPECT_EQ(sprite->quads()[0].topLeft.uv, Vec2(0, 0));
    EXPECT_FALSE(sprite->setAvatarMap("body", "green"));
    EXPECT_FALSE(sprite->setAvatarMap("tail", "blue"));
}

TEST_F(HierarchiesSpriteTest, ElementsOfUnknownSymbolsAndEmptyFramesAreLeftOut)
{
    // One element points at symbol 7 where just symbol 0 exists; the other uses symbol 0, whose
    // default item 9 lies past the four items. Both are dropped, yet the sprite itself is made.
    writeAnimation(
        "anim/odd.hanims", R"(<Symbol name="body" defaultItemIndex="9"/>)",
        "<Layer name=\"l\">" +
            hanims::keyFrame(0, 10, false, hanims::element({{"symbolIndex", "7"}}) + hanims::element()) +
            "</Layer>");
    HierarchiesSprite* sprite = show("anim/odd.hanims");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->quads().empty());
    EXPECT_EQ(sprite->anchor(), Vec2(0, 0));
    EXPECT_EQ(sprite->contentSize(), Size(0, 0));
    pixelAt(kAt);
}

TEST_F(HierarchiesSpriteTest, AMissingImageGivesNoSpriteAndKeepsNoFile)
{
    writeFile("anim/lost.sprites", R"(<img name="lost.png" w="1" h="1"><definitions/></img>)");
    // No test file supplies lost.png, so creation fails. Neither cache may then hold on to its
    // file, and frame 0 must not have been shown.
    EXPECT_EQ(show("anim/duo.hanims", "anim/lost.sprites"), nullptr);
    takeWarnings();
    EXPECT_EQ(sharedHierarchiesSpriteSheetCache()->getSpriteSheet("anim/lost.sprites"), nullptr);
    EXPECT_EQ(sharedHierarchiesSpriteAnimationCache()->getAnimation("anim/duo.hanims"), nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(HierarchiesSpriteTest, ChangingFilesMovesTheUses)
{
    HierarchiesSprite* sprite = show();
    writeFile("parts.png", Image::filled(16, 8, kBlue).encodePng());
    writeAnimation("anim/solo.hanims", R"(<Symbol name="body" defaultItemIndex="1"/>)",
                   "<Layer name=\"l\">" + hanims::keyFrame(0, 10, false, hanims::element()) + "</Layer>");
    ASSERT_TRUE(sprite->setSpriteFile("anim/parts.sprites", "anim/solo.hanims", ""));
    EXPECT_EQ(sharedHierarchiesSpriteAnimationCache()->getAnimation("anim/duo.hanims"), nullptr);
    EXPECT_EQ(pixelAt(kAt + Vec2{2, 4}), kBlue) << "the image is found by the sheet's own name";
}

TEST_F(HierarchiesSpriteTest, AnAnimationPlaysAtItsFrameRate)
{
    HierarchiesSprite* sprite = show();
    HierarchiesAnimate* play = HierarchiesAnimate::create("idle", sprite->getAnimation());
    ASSERT_TRUE(play);
    EXPECT_FLOAT_EQ(play->duration(), 1);
    sprite->runAction(play);
    runFor(0.95f);
    // At 0.95 of the run the frame is 8, which fits ten frames spread as nine steps: 0.95 x 9 =
    // 8.55. The last frame comes with the end of the run.
    EXPECT_EQ(sprite->currentFrameIndex(), 8u);
    runFor(0.1f);
    EXPECT_EQ(sprite->currentFrameIndex(), 9u);
    EXPECT_EQ(sprite->runningActionCount(), 0u);

    EXPECT_EQ(HierarchiesAnimate::create("run", sprite->getAnimation()), nullptr);
    // A rate of 0 would give no finite duration, so create() refuses it, as it refuses a name that
    // the file does not have.
    writeAnimation("anim/still.hanims", "", "", 0);
    const HierarchiesSpriteAnimation still("anim/still.hanims");
    EXPECT_EQ(HierarchiesAnimate::create("idle", &still), nullptr);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("run"), HasSubstr("no frame rate")));
}

TEST_F(HierarchiesSpriteTest, ALoopingAnimationPlaysOnByItself)
{
    writeFile(
        "anim/loop.hanims",
        hanims::file(kItems, R"(<Symbol name="body" defaultItemIndex="0"/>)",
                     R"(<Animation name="idle" startFrameIndex="0" endFrameIndex="9" loop="true"/>)",
                     "<Layer name=\"l\">" + hanims::keyFrame(0, 10, false, hanims::element()) + "</Layer>"));
    HierarchiesSprite* sprite = show("anim/loop.hanims");
    sprite->runAction(HierarchiesAnimate::create("idle", sprite->getAnimation()));
    runFor(2.5f);
    EXPECT_EQ(sprite->runningActionCount(), 1u);
    EXPECT_LT(sprite->currentFrameIndex(), 6u) << "half way through its third run";
}

} // namespace
