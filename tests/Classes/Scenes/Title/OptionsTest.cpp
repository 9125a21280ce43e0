/*
 * Checks the help pages and the volume page of the options. The fixture writes a string table and
 * loads it into DatModule; read() then builds a page from scene-file text, as the game would from
 * its own files, and puts it into the running scene. The tests tap buttons by their place in the
 * 960 by 640 window and look nodes up by member name. The help's page order comes from a fixed
 * sequence of groups together with the texts that exist, and volumes go through SndModule first
 * and into Settings on closing.
 */
#include "Modules/DatModule.h"
#include "Modules/SndModule.h"
#include "Scenes/Title/Layers/Menus/Options/HelpLayer.h"
#include "Scenes/Title/Layers/Menus/Options/VolumnLayer.h"
#include "support/EngineTest.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Controls/Slider.h"
#include "Engine/Drawing/Image.h"
#include "Engine/SceneFile/SceneFile.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "UIExt/ListLoaders.h"

#include <optional>

namespace {

/// Help texts for: two pages of the first group, one of the second, none for the first page of the third,
/// one page of every other group, and two of the last.
const char* const kStrings = R"({"StringList": {"String": [
    {"id": "tutorail_2003001", "string_sc": "城下町"},
    {"id": "tutorail_2003002", "string_sc": "本丸"},
    {"id": "tutorail_2005001", "string_sc": "民居"},
    {"id": "tutorail_2004001", "string_sc": "武士馆"},
    {"id": "tutorail_2007001", "string_sc": "锻冶屋"},
    {"id": "tutorail_2006001", "string_sc": "道场"},
    {"id": "tutorail_3001001", "string_sc": "阵形"},
    {"id": "tutorail_3003001", "string_sc": "星数"},
    {"id": "tutorail_3002001", "string_sc": "扫荡"},
    {"id": "tutorail_4001001", "string_sc": "国战"},
    {"id": "tutorail_4001002", "string_sc": "同盟"}]}})";

class OptionsTest : public EngineTest {
protected:
    OptionsTest()
    {
        DatModule::sharedDatModule()->setPostfix("_sc");
        writeFile("json/stringlist.json", kStrings);
        writeFile("sound/sfx_click.wav", "");
        // The table has to be written before it is loaded, as the help pages look up their texts
        // there.
        DatModule::sharedDatModule()->loadStringData();
        // Without these loaders the library would not know classes such as HelpLayer that the
        // scene files name.
        MenuRegistry::shared().registerLoaders(*library);
    }

    ~OptionsTest() override
    {
        DatModule::purgeDatModule();
        SndModule::purgeSndModule();
    }

    // Writes the text to a file and reads it back through the real loader. The result is null if
    // the root is not a T, and is then not added to the scene, so callers have to check it.
    template <class T>
    T* read(const std::string& file, const std::string& xml)
    {
        writeFile("ccb_sc/" + file, xml);
        auto* root =
            dynamic_cast<T*>(engine::readSceneFile("ccb_sc/" + file, nullptr, *library, {960, 640}).root);
        if (root)
            scene()->addChild(root);
        return root;
    }

    /// The node that the file names with that member, beneath `root`.
    template <class T>
    static T* find(engine::Node& root, const std::string& member)
    {
        // Searches depth first, starting with the root itself. A node with the right name but
        // another type counts as not found.
        if (root.names().member == member)
            return dynamic_cast<T*>(&root);
        for (const auto& child : root.children())
            if (T* found = find<T>(*child, member))
                return found;
        return nullptr;
    }

    engine::RefPtr<engine::LoaderLibrary> library = engine::LoaderLibrary::create();
};

TEST_F(OptionsTest, HelpPagesTurnWithinAGroupAndThenToTheNextGroupInTheTablesOrder)
{
    // An empty `next` or `previous` marks the end of the pages in that direction.
    struct Case {
        int page;
        std::optional<int> next;
        std::optional<int> previous;
    };
    // The groups do not follow their numbers: 2003 leads to 2005, then 2002, 2004 and 2007. Going
    // back enters a group at its last page, so 2005001 leads to 2003002 and not to 2003001.
    const Case cases[] = {
        {2003001, 2003002, std::nullopt},
        {2003002, 2005001, 2003001},
        // The third group has no text for its first page, and is still entered.
        {2005001, 2002001, 2003002},
        {2002001, 2004001, 2005001},
        {2004001, 2007001, 2002001},
        {4001001, 4001002, 3002001},
        {4001002, std::nullopt, 4001001},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HelpLayer::next(c.page), c.next) << c.page;
        EXPECT_EQ(HelpLayer::previous(c.page), c.previous) << c.page;
    }
}

TEST_F(OptionsTest, HelpShowsTheFirstPageAndItsButtonsFollowThePages)
{
    const std::string picture = engine::Image::filled(8, 8, {200, 40, 40, 255}).encodePng();
    writeFile("arrow.png", picture);
    for (int page : {2003001, 2003002})
        writeFile("ccb_sc/tutorial_item" + std::to_string(page) + ".ccbi",
                  "<Node size=\"100,100\"><Sprite image=\"arrow.png\"/></Node>");
    // Members and selectors are bound by name, so the names in this text have to match those that
    // HelpLayer knows.
    engine::RefPtr<HelpLayer> help =
        read<HelpLayer>("cm_help.ccbi", R"(<Node class="HelpLayer" size="960,640">
  <Layer class="YKVList" member="m_pVList" size="400,200" at="280,200"/>
  <Sprite member="m_pSpriteIllustration" image="arrow.png" at="100,100"/>
  <Label member="m_pLabelDesc" at="480,100"/>
  <Menu size="100%,100%">
    <MenuItemImage member="m_pMenuItemPrevious" selector="onButtonPrevious" normal="arrow.png" at="100,300"/>
    <MenuItemImage member="m_pMenuItemNext" selector="onButtonNext" normal="arrow.png" at="860,300"/>
    <MenuItemImage member="m_pMenuItemCloseForm" selector="onButtonCloseForm" normal="arrow.png" at="900,600"/>
  </Menu>
</Node>)");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->id(), 2003001);
    EXPECT_EQ(find<engine::Label>(*help, "m_pLabelDesc")->text(), "城下町");
    auto items = [&](const char* member) { return find<engine::MenuItem>(*help, member); };
    ASSERT_TRUE(items("m_pMenuItemPrevious"));
    EXPECT_FALSE(items("m_pMenuItemPrevious")->isEnabled());
    EXPECT_TRUE(items("m_pMenuItemNext")->isEnabled());

    // The tap lands on the next button, which the scene file puts at 860,300; moving it there
    // means moving it here.
    tap({860, 300});
    EXPECT_EQ(help->id(), 2003002);
    EXPECT_TRUE(items("m_pMenuItemPrevious")->isEnabled());
    tap({860, 300});
    EXPECT_EQ(help->id(), 2005001);
    takeWarnings(); // this page has no picture file

    // Jumps to the last page of the last group, where there is nothing left to turn to.
    help->setId(4001002);
    takeWarnings();
    EXPECT_FALSE(items("m_pMenuItemNext")->isEnabled());

    tap({900, 600});
    // The page leaves its parent by the end of this frame; the RefPtr keeps it alive so that it
    // can still be asked.
    runFrames(1);
    EXPECT_FALSE(help->parent());
}

TEST_F(OptionsTest, VolumesAreHeardAtOnceButKeptOnlyWhenThePageCloses)
{
    writeFile("ui/programmable.png", engine::Image::filled(80, 40, {200, 160, 60, 255}).encodePng());
    writeFile("ui/programmable.plist", R"(<Sheet texture="programmable.png" scale="1">
        <Frame name="ui__options__main_1.png" rect="0,0,80,20"/>
        <Frame name="ui__options__main_2.png" rect="0,20,20,20"/>
    </Sheet>)");
    engine::Settings& settings = engine::Settings::shared();
    // Only the music volume is stored, and before the page is read, so that one slider shows a
    // stored value and the other the default.
    settings.setFloat("background_music_volumn", 0.5f);
    engine::RefPtr<VolumnLayer> page =
        read<VolumnLayer>("cm_volumn.ccbi", R"(<Layer class="VolumnLayer" size="960,640">
  <Node member="m_pNodeVolumn" size="400,200" at="280,200">
    <Sprite member="m_pSpriteSliderMusic" at="200,150"/>
    <Sprite member="m_pSpriteSliderSound" at="200,50"/>
  </Node>
  <Menu size="100%,100%">
    <MenuItem selector="onButtonCloseForm" size="40,40" at="900,600"/>
  </Menu>
</Layer>)");
    ASSERT_TRUE(page);
    engine::Node* volumes = find<engine::Node>(*page, "m_pNodeVolumn");
    std::vector<engine::Slider*> found;
    // The scene file has no sliders, only two sprites that mark their places. The page adds the
    // sliders itself, music first, so they are found by type and order.
    for (const auto& child : volumes->children())
        if (auto* slider = dynamic_cast<engine::Slider*>(child.get()))
            found.push_back(slider);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_FLOAT_EQ(found[0]->value(), 0.5f) << "music, as stored";
    EXPECT_FLOAT_EQ(found[1]->value(), 1.0f) << "effects, by default";
    // The slider stands exactly where its sprite was placed in the file.
    EXPECT_EQ(found[0]->position(), (engine::Vec2{200, 150}));

    found[0]->setValue(0.25f);
    found[1]->setValue(0.75f);
    EXPECT_FLOAT_EQ(SndModule::sharedSndModule()->getVolSfx(), 0.75f) << "heard at once";
    // The settings still hold 0.5 while the slider stands at 0.25; storing waits for the close
    // button.
    EXPECT_FLOAT_EQ(settings.getFloat("background_music_volumn"), 0.5f) << "not yet kept";

    // Closing stores both volumes at once, before the frame in which the page leaves its parent.
    tap({900, 600});
    EXPECT_FLOAT_EQ(settings.getFloat("background_music_volumn"), 0.25f);
    EXPECT_FLOAT_EQ(settings.getFloat("effect_volumn"), 0.75f);
    runFrames(1);
    EXPECT_FALSE(page->parent());
}

} // namespace
