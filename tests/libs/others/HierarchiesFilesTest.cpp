/*
 * Checks the readers of sprite sheets and animation files, and what is worked out from them:
 * blended frames, placed quads, colours and counted caches. Tests write a small file, construct a
 * reader on its path and compare the values, often with the warnings too. An entry that lacks an
 * attribute ends the list it stands in and leaves a warning, while what came before it is kept.
 * The last two tests feed in damaged text to see that the readers still come back with an answer.
 */
#include "libs/others/HierarchiesFiles.h"
#include "others/Hierarchies/HierarchiesFileCaches.h"
#include "others/Hierarchies/HierarchiesGeometry.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

using testing::ElementsAre;
using testing::HasSubstr;
using Animation = HierarchiesSpriteAnimation;

namespace {

class HierarchiesFilesTest : public EngineTest {
protected:
    // Each call overwrites the same file. Animations made earlier keep their contents, because the
    // constructor has read them by then.
    Animation readAnimation(const std::string& text)
    {
        writeFile("a.hanims", text);
        return Animation("a.hanims");
    }
    // Makes one layer of two key frames: `from` covers frames 0 to duration - 1 and blends, `to`
    // covers the single frame after it. The animation runs to frame 20 whatever the duration, so
    // later frames are valid but empty.
    Animation motion(int duration, const std::string& from, const std::string& to)
    {
        return readAnimation(hanims::file(
            "", "", R"(<Animation name="go" startFrameIndex="0" endFrameIndex="20" loop="false"/>)",
            "<Layer name=\"l\">" + hanims::keyFrame(0, duration, true, from) +
                hanims::keyFrame(duration, 1, false, to) + "</Layer>"));
    }
    // For frames that show exactly one element. The return value counts the elements found, and
    // `layers.at` throws rather than reading past an empty result. The element is returned as a
    // copy, since `layers` ends with the call.
    static Animation::Element at(const Animation& animation, std::uint32_t frame)
    {
        std::vector<std::vector<Animation::Element>> layers;
        EXPECT_EQ(animation.getFrameElementsAtIndex(frame, layers), 1);
        return layers.at(0).at(0);
    }
};

TEST_F(HierarchiesFilesTest, SheetKeysJoinTheDirectoryNamesAndAFailureEndsOnlyItsDirectory)
{
    // The names of the directories carry their own slashes, so the key is plain joining: "a/" +
    // "hero/" + "arm". The sprite without x ends "a/bad/", which loses "lost" but keeps "ok", and
    // reading goes on with "a/after". Sprites under a tag other than dir are passed over without a
    // warning.
    writeFile("a.sprites", R"(<img name="a.png" w="64" h="32"><definitions>
        <dir name="a/"><dir name="hero/"><spr name="arm" x="1" y="2" w="3" h="4"/></dir>
          <dir name="bad/"><spr name="ok" x="0" y="0" w="1" h="1"/><spr name="no-x" y="0" w="1" h="1"/>
            <spr name="lost" x="0" y="0" w="1" h="1"/></dir>
          <spr name="after" x="5" y="5" w="5" h="5"/></dir>
        <other><spr name="hidden" x="0" y="0" w="1" h="1"/></other>
        <spr name="after" x="9" y="9" w="9" h="9"/><spr name="after" x="7" y="7" w="7" h="7"/>
    </definitions></img>)");
    const HierarchiesSpriteSheet sheet("a.sprites");
    // The match is on the whole list, so the repeated "after" must not warn either.
    EXPECT_THAT(takeWarnings(), ElementsAre("parse <spr> Node <x> Attr error at path:a/bad/"));

    EXPECT_EQ(sheet.getImageName(), "a.png");
    EXPECT_EQ(sheet.getImageWidth(), 64u);
    HierarchiesSpriteSheet::Spr spr;
    ASSERT_TRUE(sheet.getSpr("a/hero/arm", spr));
    EXPECT_EQ(spr.name, "a/hero/arm");
    EXPECT_EQ(std::tuple(spr.x, spr.y, spr.w, spr.h), std::tuple(1u, 2u, 3u, 4u));
    EXPECT_TRUE(sheet.getSpr("a/bad/ok", spr));
    EXPECT_FALSE(sheet.getSpr("a/bad/lost", spr));
    EXPECT_TRUE(sheet.getSpr("a/after", spr));
    EXPECT_FALSE(sheet.getSpr("hidden", spr));
    ASSERT_TRUE(sheet.getSpr("after", spr));
    EXPECT_EQ(spr.x, 9u) << "the first of two equal keys wins";
}

TEST_F(HierarchiesFilesTest, ListsStopAtTheFirstEntryThatLacksAnAttribute)
{
    // Each list is given an entry that fails, or a repeated name, with a good one after it. Item
    // "b" lacks two attributes, and only the first missing one is named. An empty loop attribute
    // still counts as present, so "atk" is read.
    const Animation animation = readAnimation(hanims::file(
        R"(<Item name="a" left="1.5" bottom="2" dyeingPartItemIndex="-1"/><Item name="b" left="0"/>)"
        R"(<Item name="c" left="0" bottom="0" dyeingPartItemIndex="-1"/>)",
        R"(<Symbol name="s" defaultItemIndex="0"/>)",
        R"(<Animation name="idle" startFrameIndex="0" endFrameIndex="9" loop="true"/>)"
        R"(<Animation name="idle" startFrameIndex="0" endFrameIndex="30" loop="false"/>)"
        R"(<Animation name="atk" startFrameIndex="10" endFrameIndex="19" loop=""/>)",
        "<Layer name=\"top\">" +
            hanims::keyFrame(0, 5, false, hanims::element() + "<Element symbolIndex=\"0\"/>") +
            R"(<KeyFrame id="5"/>)" + hanims::keyFrame(6, 1, false, "") + "</Layer>",
        R"(<Event frameId="3" content="hit"/><Event frameId="3" content="again"/>)"));
    EXPECT_THAT(takeWarnings(),
                ElementsAre("parse <Item> Node <bottom> Attr error", "parse <Element> Node <x> Attr error",
                            "parse <KeyFrame> Node <duration> Attr error"));

    EXPECT_EQ(animation.getVersion(), "1.0");
    EXPECT_EQ(animation.getFrameRate(), 10u);
    EXPECT_EQ(animation.getItemCount(), 1u);
    Animation::Item item;
    EXPECT_EQ(animation.getItemByNameReturnIndex("a", item), 0);
    EXPECT_EQ(item.left, 1.5f);
    // Item "c" is complete but comes after the failing one, so it was never read.
    EXPECT_EQ(animation.getItemByNameReturnIndex("c", item), -1);
    EXPECT_FALSE(animation.getItemByIndex(1, item));
    EXPECT_FALSE(animation.getItemByIndex(-1, item));

    Animation::Animation idle;
    ASSERT_TRUE(animation.getAnimationByName("idle", idle));
    EXPECT_EQ(idle.endFrameIndex, 9u) << "the first of two animations of one name wins";
    EXPECT_TRUE(idle.loop);
    // The list is ordered by name and not as in the file, where "idle" comes first.
    EXPECT_EQ(animation.getAnimationList().front().name, "atk");
    // The last end frame is 19, which makes 20 frames. The second "idle", ending at 30, was
    // dropped and must not count here, or there would be 31.
    EXPECT_EQ(animation.getFrameCount(), 20u);

    Animation::Event event;
    ASSERT_TRUE(animation.getEventByFrameId(3, event));
    EXPECT_EQ(event.content, "hit");
    EXPECT_FALSE(animation.getEventByFrameId(4, event));

    Animation::Layer layer;
    ASSERT_TRUE(animation.getLayerByIndex(0, layer));
    ASSERT_EQ(layer.keyFrames.size(), 1u) << "a failing key frame ends the layer's list, not the layer";
    EXPECT_EQ(layer.keyFrames[0].elements.size(), 1u);
    Animation::KeyFrame key;
    // A key frame at 0 with a duration of 5 covers frames 0 to 4, so 5 is already outside. Layer 1
    // doesn't exist, which gives false as well.
    EXPECT_TRUE(animation.getKeyFrameIncludeIndexAtLayer(0, 4, key));
    EXPECT_FALSE(animation.getKeyFrameIncludeIndexAtLayer(0, 5, key));
    EXPECT_FALSE(animation.getKeyFrameIncludeIndexAtLayer(1, 0, key));
}

TEST_F(HierarchiesFilesTest, FramesAreValidUpToTheLastEndFrame)
{
    const Animation animation = motion(1, hanims::element({{"x", "3"}}), hanims::element({{"x", "9"}}));
    std::vector<std::vector<Animation::Element>> layers;
    // Zero and -1 mean different things: frame 20 is valid and yields one layer with no elements,
    // while 21 is beyond the end and leaves `layers` as the call before it did.
    EXPECT_EQ(animation.getFrameElementsAtIndex(20, layers), 0) << "no key frame covers it";
    EXPECT_EQ(layers.size(), 1u);
    EXPECT_EQ(animation.getFrameElementsAtIndex(21, layers), -1);
    EXPECT_EQ(layers.size(), 1u);
    // Progress is the frame over duration - 1, which for a single frame would be 0 / 0.
    EXPECT_EQ(at(animation, 0).x, 3) << "a motion key frame of one frame is not blended";
}

// Rotation and skewX hold magnitudes, as a half turn may come out as 180 or -180.
struct Blend {
    const char* what;
    int duration;
    std::uint32_t frame;
    std::map<std::string, std::string> from, to;
    float x, rotation, skewX;
    int redAmount;
};

TEST_F(HierarchiesFilesTest, MotionKeyFramesBlendTowardsTheNext)
{
    // With a duration of 5 the last frame, 4, is 4 / 4 of the way and shows the next key frame's
    // values in full. One frame in, the red amount is -7 / 4 = -1.75, cut to -1. Halfway from 170
    // to -170 the rotation takes the short way through 180, while the skew beside it goes straight
    // and reaches 0. Once the rotation is nan, the skew takes the short way instead.
    const Blend cases[] = {
        {"start",
         5,
         0,
         {{"x", "0"}, {"color_red_amount", "10"}},
         {{"x", "8"}, {"color_red_amount", "-7"}},
         0,
         0,
         0,
         10},
        {"end",
         5,
         4,
         {{"x", "0"}, {"color_red_amount", "10"}},
         {{"x", "8"}, {"color_red_amount", "-7"}},
         8,
         0,
         0,
         -7},
        {"amounts truncate", 5, 1, {{"color_red_amount", "0"}}, {{"color_red_amount", "-7"}}, 0, 0, 0, -1},
        {"shorter arc",
         3,
         1,
         {{"rotation", "170"}, {"skewX", "170"}},
         {{"rotation", "-170"}, {"skewX", "-170"}},
         0,
         180,
         0,
         0},
        {"nan turns skews",
         3,
         1,
         {{"rotation", "nan"}, {"skewX", "170"}},
         {{"skewX", "-170"}},
         0,
         NAN,
         180,
         0},
    };
    for (const Blend& c : cases) {
        const Animation animation = motion(c.duration, hanims::element(c.from), hanims::element(c.to));
        const Animation::Element e = at(animation, c.frame);
        EXPECT_FLOAT_EQ(e.x, c.x) << c.what;
        EXPECT_EQ(e.color_red_amount, c.redAmount) << c.what;
        // A nan equals nothing, itself included, so it needs a check of its own.
        if (std::isnan(c.rotation)) {
            EXPECT_TRUE(std::isnan(e.rotation)) << c.what;
        } else {
            EXPECT_NEAR(std::abs(e.rotation), c.rotation, 1e-3) << c.what;
        }
        EXPECT_NEAR(std::abs(e.skewX), c.skewX, 1e-3) << c.what;
    }
}

TEST_F(HierarchiesFilesTest, OnlySingleElementsBlend)
{
    const std::string one = hanims::element({{"x", "0"}});
    const std::string two = one + one;
    // The count covers both elements of the key frame, which are handed over side by side.
    const Animation twoFrom = motion(3, two, hanims::element({{"x", "8"}}));
    const Animation twoTo = motion(3, one, two);
    std::vector<std::vector<Animation::Element>> layers;
    EXPECT_EQ(twoFrom.getFrameElementsAtIndex(1, layers), 2);
    EXPECT_EQ(at(twoTo, 1).x, 0);
}

// `left` and `bottom` belong to the item and `element` to its placing; two opposite corners are
// enough to show a shift, a scale or a turn.
struct Placed {
    const char* what;
    std::map<std::string, std::string> element;
    float left, bottom;
    engine::Vec2 bottomLeft, topRight;
};

// The file's y grows downwards and the engine's upwards, so y 5 puts the part's lower edge at -5
// and its top at -5 + 2 = -3. The item's own bottom offset is turned over in the same way: 1
// becomes -1. A quarter turn clockwise takes (x, y) to (y, -x), so the corner (4, 2) lands on (2,
// -4).
TEST_F(HierarchiesFilesTest, QuadsTurnTheFilesDownwardSpaceUp)
{
    // A part of 4 x 2 pixels.
    const Placed cases[] = {
        {"at the origin", {}, 0, 0, {0, 0}, {4, 2}},
        {"moved, y down", {{"x", "10"}, {"y", "5"}}, 0, 0, {10, -5}, {14, -3}},
        {"offset by the item", {}, -2, 1, {-2, -1}, {2, 1}},
        {"about its anchor",
         {{"anchorX", "2"}, {"anchorY", "1"}, {"scaleX", "2"}, {"scaleY", "-2"}},
         0,
         0,
         {-4, 2},
         {4, 6}},
        {"a quarter turn clockwise", {{"skewX", "90"}, {"skewY", "90"}}, 0, 0, {0, 0}, {2, -4}},
    };
    for (const Placed& c : cases) {
        writeFile("e.hanims",
                  hanims::file("", "", "",
                               "<Layer name=\"l\">" +
                                   hanims::keyFrame(0, 1, false, hanims::element(c.element)) + "</Layer>"));
        const Animation animation("e.hanims");
        std::vector<std::vector<Animation::Element>> layers;
        animation.getFrameElementsAtIndex(0, layers);
        const engine::Quad quad = hierarchies::placeQuad({"p", c.left, c.bottom, -1}, layers[0][0], 4, 2);
        EXPECT_NEAR(quad.bottomLeft.position.x, c.bottomLeft.x, 1e-4) << c.what;
        EXPECT_NEAR(quad.bottomLeft.position.y, c.bottomLeft.y, 1e-4) << c.what;
        EXPECT_NEAR(quad.topRight.position.x, c.topRight.x, 1e-4) << c.what;
        EXPECT_NEAR(quad.topRight.position.y, c.topRight.y, 1e-4) << c.what;
    }
}

TEST_F(HierarchiesFilesTest, ColourChannelsAreHeldToAByte)
{
    // A channel is 255 * percent + amount, cut to a whole number and held between 0 and 255: 127.5
    // + 10 = 137.5 gives 137, and 255 + 300 gives 255. A nan has to be caught before the
    // conversion, since C++ leaves turning it into an integer undefined.
    const struct {
        float percent;
        int amount;
        int channel;
    } cases[] = {{0.5f, 10, 137}, {1, 0, 255}, {0, -5, 0}, {2, 0, 255}, {1, 300, 255}, {NAN, 0, 0}};
    for (const auto& c : cases) {
        Animation::Element e;
        e.color_red_percent = c.percent;
        e.color_red_amount = c.amount;
        EXPECT_EQ(hierarchies::elementColor(e).r, c.channel) << c.percent << " " << c.amount;
    }
}

TEST_F(HierarchiesFilesTest, CachesCountTheUsesOfEachPath)
{
    writeFile("a.hanims", hanims::file("", "", "", ""));
    auto* cache = sharedHierarchiesSpriteAnimationCache();
    // Adding a path again gives the same object and raises its count, so each add needs a remove
    // of its own. The first remove goes from 2 to 1 and keeps the entry; the second drops it.
    HierarchiesSpriteAnimation* first = cache->addAnimation("a.hanims");
    EXPECT_EQ(cache->addAnimation("a.hanims"), first);
    EXPECT_EQ(cache->description(), "HierarchiesSpriteAnimationCache:\n{\n\t[a.hanims : 2]\n}\n");
    cache->removeAnimation("a.hanims");
    EXPECT_EQ(cache->getAnimation("a.hanims"), first);
    cache->removeAnimation("a.hanims");
    EXPECT_EQ(cache->getAnimation("a.hanims"), nullptr);
    // Removing a path that is no longer held must do nothing.
    cache->removeAnimation("a.hanims");

    // A missing file is cached all the same, as an empty one.
    EXPECT_NE(sharedHierarchiesSpriteSheetCache()->addSpriteSheet("none.sprites"), nullptr);
    EXPECT_THAT(takeWarnings(), testing::Contains(HasSubstr("parse <img> Node error")));
    // Purging drops the sheet although its one use was never given back.
    purgeHierarchiesSpriteSheetCache();
    EXPECT_EQ(sharedHierarchiesSpriteSheetCache()->getSpriteSheet("none.sprites"), nullptr);
}

TEST_F(HierarchiesFilesTest, BrokenFilesFailCleanly)
{
    // The inputs are a tag cut off at once, 100000 opening brackets, 5000 directories inside one
    // another and never closed, an end frame too large for a signed 32-bit number, and zero bytes.
    // The deep ones would exhaust the stack of a reader that calls itself for each level without a
    // limit.
    const std::string deep = std::string(100000, '<') + "a>";
    const std::string nested = [] {
        std::string text;
        for (int i = 0; i < 5000; ++i)
            text += "<dir name=\"d\">";
        return "<img name=\"a\" w=\"1\" h=\"1\"><definitions>" + text;
    }();
    const std::string huge = hanims::file(
        "", "", R"(<Animation name="a" startFrameIndex="0" endFrameIndex="4000000000" loop="true"/>)", "");
    // The length is passed because a plain literal would end at its first zero byte. Both readers
    // get each text, whichever format it resembles.
    for (const std::string& text : {std::string("<img"), deep, nested, huge, std::string("\0\0<a>", 5)}) {
        writeFile("bad.sprites", text);
        writeFile("bad.hanims", text);
        const HierarchiesSpriteSheet sheet("bad.sprites");
        const Animation animation("bad.hanims");
        // With no usable animation the last end frame counts as 0, which makes one frame. The huge
        // end frame must be refused and not taken over.
        EXPECT_EQ(animation.getFrameCount(), 1u);
        EXPECT_FALSE(takeWarnings().empty());
    }
}

TEST_F(HierarchiesFilesTest, MangledFilesNeverCrash)
{
    // The starting text uses every list, a comment and a CDATA section, so that damage can fall on
    // any of them. Its last key frame is marked as motion with none after it to blend towards.
    const std::string good =
        hanims::file(R"(<Item name="a" left="0" bottom="0" dyeingPartItemIndex="-1"/>)",
                     R"(<Symbol name="a" defaultItemIndex="0"/>)",
                     R"(<Animation name="a" startFrameIndex="0" endFrameIndex="3" loop="true"/>)",
                     "<Layer name=\"l\">" + hanims::keyFrame(0, 3, true, hanims::element()) +
                         hanims::keyFrame(3, 1, true, hanims::element({{"x", "5"}})) + "</Layer>",
                     R"(<Event frameId="1" content="x"/><!-- c --><![CDATA[<x>]]>)");
    // The seed is fixed, so a failing round comes back the same on the next run.
    std::mt19937 chance(7);
    const std::string alphabet = "<>/=\"' !?-[]&#;x0\n";
    for (int round = 0; round < 400; ++round) {
        std::string text = good;
        // One to eight changes a round, and each erases 16 characters at most. That is 128 at
        // worst, far less than the text holds, so `text.size()` can't reach zero in the remainders
        // below.
        for (int change = 0; change < 1 + round % 8; ++change) {
            const std::size_t at = chance() % text.size();
            switch (chance() % 3) {
            case 0:
                text[at] = alphabet[chance() % alphabet.size()];
                break;
            case 1:
                text.erase(at, 1 + chance() % 16);
                break;
            default:
                text.insert(at, text.substr(chance() % text.size(), 1 + chance() % 32));
            }
        }
        writeFile("m.hanims", text);
        const Animation animation("m.hanims");
        std::vector<std::vector<Animation::Element>> layers;
        // The bound is meant to go one past the last valid frame, so that the refusal is tried on
        // damaged files too.
        for (std::uint32_t frame = 0; frame <= animation.getFrameCount(); ++frame)
            animation.getFrameElementsAtIndex(frame, layers);
        takeWarnings();
    }
}

} // namespace
