/*
 * Loads a small scene holding the list and menu widgets and checks that the attributes reached the
 * widgets' own fields. The loaders have to be registered before the file is read, since the class
 * attribute picks the widget to build. The nodes are reached through the root that the loaded file
 * holds, and the test keeps that file until its end.
 */
#include "Engine/Scene/Director.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Engine/SceneFile/SceneFile.h"
#include "SteppedClock.h"
#include "UIExt/ListLoaders.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

using namespace engine;

namespace {

using LoadersTest = SteppedClockTest;

TEST_F(LoadersTest, ScenesSetTheWidgetsOwnProperties)
{
    writeFile("lists.ccbi", R"(<Layer size="960,640">
  <Layer class="YKVList" size="300,200" padding="10" knobImageFadeInOutDuration="0.5"
         isPagingEnabled="false" isScrollEnabled="false" isClippingEnabled="true"/>
  <Layer class="YKHList" size="300,100" padding="6" isScrollEnabled="false"/>
  <Menu class="YKMenu" size="100%,100%" delayTouch="true">
    <MenuItemImage class="YKDroppableMenuItemImage" size="64,64" at="100,100" draggable="no-such.png"/>
  </Menu>
</Layer>)");
    LoaderLibrary& library = LoaderLibrary::shared();
    registerListLoaders(library);
    const SceneFile file = readSceneFile("lists.ccbi", nullptr, library, {960, 640});
    ASSERT_TRUE(file.root);
    const auto& children = file.root->children();
    // The children are taken by their order in the scene, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(children.size(), 3u);

    // The cast gives null if a plain layer was built from the element's name and its class was
    // passed over.
    auto* vertical = dynamic_cast<YKVList*>(children[0].get());
    ASSERT_TRUE(vertical);
    EXPECT_EQ(vertical->padding, 10);
    EXPECT_EQ(vertical->knobImageFadeInOutDuration, 0.5f);
    EXPECT_FALSE(vertical->isPagingEnabled);
    EXPECT_FALSE(vertical->isScrollEnabled);
    EXPECT_TRUE(vertical->isClippingEnabled());

    auto* horizontal = dynamic_cast<YKHList*>(children[1].get());
    ASSERT_TRUE(horizontal);
    EXPECT_EQ(horizontal->padding, 6);
    EXPECT_FALSE(horizontal->isScrollEnabled);

    auto* menu = dynamic_cast<YKMenu*>(children[2].get());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->delayTouch);
    // A picture that is missing gives the item nothing to carry, and no crash.
    auto* item = dynamic_cast<YKDroppableMenuItemImage*>(menu->children().at(0).get());
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->getDraggable());
    // The missing picture has to leave a warning and not pass in silence.
    EXPECT_FALSE(takeWarnings().empty());
}

} // namespace
