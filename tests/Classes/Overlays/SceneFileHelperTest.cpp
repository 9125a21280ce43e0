#include "Overlays/Components/SceneFileHelper.h"
#include "Overlays/Components/LoadingLayer.h"

#include "Engine/Scene/Director.h"
#include "OverlayTest.h"

namespace {

class SceneFileHelperTest : public OverlayTest {};

TEST_F(SceneFileHelperTest, ReadsFromTheFolderOfTheLanguageAndHandsOutTheTimelines)
{
    writeScene("loading.ccbi", R"(<Layer class="LoadingLayer" modal="true">
  <Timeline name="spin" autoplay="true"><Track property="rotation"><Key time="1" value="90"/></Track></Timeline>
</Layer>)");
    engine::Timelines* timelines = nullptr;
    engine::LoaderLibrary::shared().registerLoader("LoadingLayer", LoadingLayerLoader::loader());
    engine::Node* root = SceneFileHelper::readNodeGraphFromFile("loading.ccbi", nullptr,
                                                                engine::LoaderLibrary::shared(), &timelines);
    ASSERT_TRUE(dynamic_cast<LoadingLayer*>(root));
    ASSERT_TRUE(timelines);
    EXPECT_EQ(timelines->playing(), "spin");
    EXPECT_TRUE(LoadingLayer::read(nullptr)->isModal());

    EXPECT_FALSE(
        SceneFileHelper::readNodeGraphFromFile("none.ccbi", nullptr, engine::LoaderLibrary::shared()));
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
    director.setDesignSize(before);
    EXPECT_EQ(node->position(), (engine::Vec2{88, 0}));
}

} // namespace
