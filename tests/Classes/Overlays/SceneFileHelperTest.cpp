/*
 * Writes small scene files, reads them back as node trees, and checks centring against a window
 * that is wider than the design. The design size and the Java host are shared by the whole
 * process, so the cases that change them put them back before they end.
 */
#include "Overlays/Components/SceneFileHelper.h"
#include "Overlays/Components/LoadingLayer.h"

#include "Engine/Drawing/Image.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Scene/Director.h"
#include "OverlayTest.h"
#include "support/FakeJava.h"

namespace {

class SceneFileHelperTest : public OverlayTest {};

TEST_F(SceneFileHelperTest, ReadsFromTheFolderOfTheLanguageAndHandsOutTheTimelines)
{
    writeScene("loading.ccbi", R"(<Layer class="LoadingLayer" modal="true">
  <Timeline name="spin" autoplay="true"><Track property="rotation"><Key time="1" value="90"/></Track></Timeline>
</Layer>)");
    engine::Timelines* timelines = nullptr;
    // Must come before the read: the loaders in the library turn the class name in the file into a
    // LoadingLayer.
    MenuRegistry::shared().registerLoaders();
    engine::Node* root = SceneFileHelper::readNodeGraphFromFile("loading.ccbi", nullptr,
                                                                engine::LoaderLibrary::shared(), &timelines);
    ASSERT_TRUE(dynamic_cast<LoadingLayer*>(root));
    ASSERT_TRUE(timelines);
    EXPECT_EQ(timelines->playing(), "spin");
    EXPECT_TRUE(LoadingLayer::read(nullptr)->isModal());

    EXPECT_FALSE(
        SceneFileHelper::readNodeGraphFromFile("none.ccbi", nullptr, engine::LoaderLibrary::shared()));
    // A missing file gives null and exactly one warning.
    EXPECT_EQ(takeWarnings().size(), 1u);
}

TEST_F(SceneFileHelperTest, CentresADesignSizedTreeInAWiderWindow)
{
    engine::Director& director = engine::Director::shared();
    const engine::Size before = director.windowSize();
    director.setDesignSize({1136, 640});
    auto* node = engine::Node::create();
    SceneFileHelper::alignCenter(node);
    SceneFileHelper::alignCenter(nullptr);
    // The position is fixed at the moment of centring, so the old size can return before the
    // check. The 88 is (1136 - 960) / 2; a height of 640 leaves nothing to share out.
    director.setDesignSize(before);
    EXPECT_EQ(node->position(), (engine::Vec2{88, 0}));
}

TEST_F(SceneFileHelperTest, CentresATreeInsideACentredMenuOnTheWindowAndNotTwiceOver)
{
    engine::Director& director = engine::Director::shared();
    const engine::Size before = director.windowSize();
    director.setDesignSize({1136, 640});
    auto* menu = engine::Node::create();
    SceneFileHelper::alignCenter(menu);
    auto* alert = engine::Node::create();
    // The menu already stands at 88, so a second 88 here would put the alert at 176 in the window.
    SceneFileHelper::alignCenterWithin(alert, menu);
    auto* alone = engine::Node::create();
    SceneFileHelper::alignCenterWithin(alone, nullptr);
    director.setDesignSize(before);
    EXPECT_EQ(alert->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(alone->position(), (engine::Vec2{88, 0}));
}

TEST_F(SceneFileHelperTest, OnTheLowMemoryModelEveryReadStartsFromAnEmptyTextureCache)
{
    writeScene("loading.ccbi", R"(<Layer class="LoadingLayer"/>)");
    writeFile("dot.png", engine::Image::filled(4, 4, {255, 0, 0, 255}).encodePng());
    engine::TextureCache& textures = engine::TextureCache::shared();
    FakeJava& java = FakeJava::install();
    for (const char* machine : {"iPhone3,1", "iPod3,1"}) {
        java.answer("getMachineName", std::string(machine));
        // Loaded anew for both machines, so that the read has something to drop or to keep.
        ASSERT_TRUE(textures.load("dot.png"));
        LoadingLayer::read(nullptr);
        EXPECT_EQ(textures.find("dot.png") == nullptr, std::string_view(machine) == "iPod3,1") << machine;
    }
    engine::JavaBridge::shared().setHost(nullptr);
}

} // namespace
