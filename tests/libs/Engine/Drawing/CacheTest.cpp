/*
 * Checks how long the shared texture and frame caches keep pictures and sheets, and what they
 * report when a file is bad. The tests write small files, reach them through sprites or the
 * caches, then drop references, purge or shrink the idle budget and look at what is left. The
 * caches are shared instances that do not belong to the fixture, so a test that changes the budget
 * sets it back at the end.
 */
#include "DrawingTest.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Nodes/Sprite.h"

using namespace engine;

class CacheTest : public DrawingTest {
protected:
    void purgeUnused()
    {
        // Frames go first: a texture that a cached frame still refers to would count as used when
        // its own cache is purged.
        frames.purgeUnused();
        textures.purgeUnused();
    }

    SpriteFrameCache& frames = SpriteFrameCache::shared();
    TextureCache& textures = TextureCache::shared();
};

TEST_F(CacheTest, AMissingOrBrokenPictureGivesNoSpriteAndOneLine)
{
    // A PNG starts with an 8-byte signature and a 25-byte header chunk, so the cut at 50 bytes
    // leaves a valid beginning and breaks off in what follows.
    writeFile("broken.png", quarters(8).encodePng().substr(0, 50));
    for (const std::string name : {"missing.png", "broken.png"}) {
        EXPECT_EQ(Sprite::create(name), nullptr);
        // The second try fails as well but adds no warning: exactly one is expected for both.
        EXPECT_EQ(Sprite::create(name), nullptr);
        expectOneWarningAbout(name);
    }

    writeFile("broken.png", quarters(8).encodePng());
    EXPECT_NE(Sprite::create("broken.png"), nullptr);
}

TEST_F(CacheTest, AMissingFrameIsReportedUnlessItIsOnlyLookedFor)
{
    EXPECT_EQ(frames.find("ghost.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFrameName("ghost.png"), nullptr);
    expectOneWarningAbout("ghost.png");
}

TEST_F(CacheTest, ABrokenSheetGivesOneLineAndNoFrames)
{
    writeSheet();
    // A valid frame comes first, so the find below shows that a sheet with a later fault registers
    // nothing at all. By itself this text fails too, for want of the closing tag.
    const std::string start = R"(<Sheet texture="four.png"><Frame name="good.png" rect="0,0,1,1"/>)";
    // Among the faults, the rect 30,0,11,1 ends at 41, one pixel past the texture's width of 40.
    for (const std::string& text : std::vector<std::string>{
             "",
             start,
             start + R"(<Frame rect="0,0,1,1"/></Sheet>)",
             start + R"(<Frame name="a" rect="0,0,1"/></Sheet>)",
             start + R"(<Frame name="a" rect="0,0,nan,1"/></Sheet>)",
             start + R"(<Frame name="a" rect="30,0,11,1"/></Sheet>)",
             start + R"(<Frame name="a" rect="0,0,9,9" insets="1,1,-1,1"/></Sheet>)",
             start + R"(<Frame name="a" rect="0,0,9,9" blank="yes"/></Sheet>)",
             R"(<Sheet texture="four.png" scale="0"/>)",
         }) {
        SCOPED_TRACE(text);
        writeFile("ui/bad.plist", text);
        EXPECT_FALSE(frames.addSheet("ui/bad.plist"));
        expectOneWarningAbout("ui/bad.plist");
        EXPECT_EQ(frames.find("good.png"), nullptr);
    }

    EXPECT_FALSE(frames.addSheet("ui/missing.plist"));
    expectOneWarningAbout("ui/missing.plist");
    // The texture's name is taken relative to the sheet's folder, so the warning names
    // ui/missing.png.
    writeFile("ui/bad.plist", R"(<Sheet texture="missing.png"/>)");
    EXPECT_FALSE(frames.addSheet("ui/bad.plist"));
    expectOneWarningAbout("ui/missing.png");
}

TEST_F(CacheTest, PurgingFreesWhatIsUnusedAndKeepsSharingTheRest)
{
    writeSheet();
    writeFile("idle.png", quarters(2).encodePng());
    frames.addSheet("ui/four.plist");
    const Sprite* shown = show(Sprite::createWithFrameName("red.png"));
    const WeakPtr<SpriteFrame> idleFrame = frames.frame("yellow.png");
    const WeakPtr<Texture> idleTexture = textures.load("idle.png");
    runFrames(1);
    // A sheet's frame that nothing shows goes at once: the sheet makes it again when it is asked for.
    EXPECT_FALSE(idleFrame);
    ASSERT_TRUE(idleTexture);

    purgeUnused();

    EXPECT_FALSE(idleTexture);
    EXPECT_EQ(frames.frame("red.png"), shown->frame());
    EXPECT_EQ(textures.load("ui/four.png"), shown->texture());
}

TEST_F(CacheTest, AClosingMenuFreesItsSheetWhichComesBackOnDemand)
{
    writeSheet();
    frames.addSheet("ui/four.plist");
    show(Sprite::createWithFrameName("red.png"));
    EXPECT_EQ(pixelAt({5, 5}), kRed);

    scene()->removeAllChildren();
    purgeUnused();
    runFrames(1);
    EXPECT_EQ(textures.find("ui/four.png"), nullptr);

    // No addSheet here: the sheet's frames stay known after its texture is gone, and asking for
    // one loads the picture again.
    const Sprite* again = show(Sprite::createWithFrameName("yellow.png"));
    EXPECT_EQ(again->contentSize(), (Size{10, 10}));
    EXPECT_EQ(pixelAt({5, 5}), kYellow);
}

TEST_F(CacheTest, PurgingAllRereadsFilesAndLeavesSpritesTheirPictures)
{
    writeSheet();
    frames.addSheet("ui/four.plist");
    show(Sprite::createWithFrameName("red.png"));

    frames.purgeAll();
    textures.purgeAll();
    runFrames(1);
    // Unlike purgeUnused, purgeAll also forgets the sheets, so addSheet has to run again.
    EXPECT_EQ(frames.find("red.png"), nullptr);
    writeFile("ui/four.png", Image::filled(40, 40, kBlue).encodePng());
    frames.addSheet("ui/four.plist");
    show(Sprite::createWithFrameName("red.png"), {10, 0});

    // The first sprite still holds the old texture; the second, at x 10 to 20, got the rewritten
    // blue one.
    EXPECT_EQ(pixelAt({5, 5}), kRed);
    EXPECT_EQ(pixelAt({15, 5}), kBlue);
}

TEST_F(CacheTest, IdlePicturesStayWithinTheirBudgetTheLeastRecentlyUsedGoingFirst)
{
    for (const char* name : {"a.png", "b.png", "c.png", "shown.png"})
        writeFile(name, quarters(2).encodePng());
    // Two pictures of two by two pixels are 32 bytes.
    textures.setIdleBytes(20);
    const Sprite* shown = show(Sprite::create("shown.png"));
    textures.load("a.png");
    textures.load("b.png");
    drainAutoreleased();
    // Loading a again makes b the least recently used. With both idle there are 32 bytes against
    // 20, so b goes and the 16 bytes of a fit.
    textures.load("a.png");
    drainAutoreleased();

    textures.load("c.png");
    EXPECT_NE(textures.find("a.png"), nullptr);
    EXPECT_EQ(textures.find("b.png"), nullptr);
    EXPECT_NE(textures.find("c.png"), nullptr);
    EXPECT_EQ(textures.picture("shown.png"), shown->frame());
    textures.setIdleBytes(TextureCache::kIdleBytes);
}

TEST_F(CacheTest, TheSheetOfAClosedMenuIsIdleWithoutAPurge)
{
    writeSheet();
    for (const char* name : {"next.png", "last.png"})
        writeFile(name, quarters(2).encodePng());
    frames.addSheet("ui/four.plist");
    show(Sprite::createWithFrameName("red.png"));
    runFrames(1);
    // The sheet's picture has 6,400 bytes: the budget holds it while nothing else is idle.
    textures.setIdleBytes(6400);
    scene()->removeAllChildren();
    runFrames(1);
    // The new texture is still referenced until the drain, so the 6,400 idle bytes just fit.
    // Afterwards its 16 bytes make 6,416, and the next load drops the sheet's older picture.
    textures.load("next.png");
    EXPECT_NE(textures.find("ui/four.png"), nullptr);

    drainAutoreleased();
    textures.load("last.png");
    EXPECT_EQ(textures.find("ui/four.png"), nullptr);
    EXPECT_NE(textures.find("next.png"), nullptr);
    textures.setIdleBytes(TextureCache::kIdleBytes);
}
