/*
 * Checks how menus are declared, opened and closed, how a sheet hides the menu that opened it, and
 * which ids may become file names. A small sheet class is registered like the game's own menus and
 * read from a scene file that the fixture writes. Opening can be done in one call, or as readMenu
 * followed by showMenu when the opener has to be set in between. The id checks need no engine and
 * run without the fixture.
 */
#include "Engine/Controls/MenuItem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Modules/UpgradablePath.h"
#include "OverlayTest.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"

namespace {

/// A menu of the test's own, declared as every menu of the game is.
class MTestSheet : public NUIForm {
public:
    // Names the scene file and the place, a z order and a tag, that openMenu uses for this class.
    static constexpr MenuSpec kMenu{"menu_test_sheet.ccbi", kPlaceSheet};
    static MTestSheet* create() { return engine::make<MTestSheet>(); }

    void onExit() override
    {
        // restore() decides whether the opener comes back and returns it, or null if it stays
        // hidden. The result is kept so that a test can tell the two exits apart.
        shownAgain = _opener.restore(*this);
        NUIForm::onExit();
    }

    MenuOpener _opener;
    engine::Node* shownAgain = nullptr;
};
// Registers the class under its own name, the name that the scene file gives in its class
// attribute and the test looks up in the registry.
DECLARE_MENU(MTestSheet);

class MenusTest : public OverlayTest {
protected:
    MenusTest() { writeScene("menu_test_sheet.ccbi", R"(<Layer class="MTestSheet" size="960,640"/>)"); }
};

TEST_F(MenusTest, ADeclaredMenuOpensAtItsPlaceAndClosesOnce)
{
    const MenuRegistry::Entry* entry = MenuRegistry::shared().find("MTestSheet");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->file, "menu_test_sheet.ccbi");

    MTestSheet* sheet = openMenu<MTestSheet>(scene());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->parent(), scene());
    // openMenu was told nothing but the parent, so z order and tag can come only from the
    // declaration.
    EXPECT_EQ(sheet->zOrder(), kPlaceSheet.z);
    EXPECT_EQ(sheet->tag(), kPlaceSheet.tag);

    closeMenu(sheet);
    EXPECT_FALSE(scene()->childByTag(kPlaceSheet.tag));
}

TEST_F(MenusTest, AHiddenOpenerTakesNoTouchesAndShowsAgainOnlyWhenItsSheetIsClosed)
{
    auto* list = engine::make<NUIForm>();
    scene()->addChild(list, kPlaceMenu.z, kPlaceMenu.tag);
    // A help page with the sheet's tag must not be mistaken for the list.
    scene()->addChild(engine::Layer::create(), kPlaceSheet.z, kPlaceSheet.tag);

    // readMenu builds the sheet without adding it to the scene, which leaves time to name the
    // opener before showMenu.
    MTestSheet* sheet = readMenu<MTestSheet>(scene());
    ASSERT_TRUE(sheet);
    sheet->_opener.hold(list);
    showMenu(scene(), sheet);
    EXPECT_FALSE(list->isVisible());
    // Being hidden isn't enough for the list: it must also decline the touch, or it would take
    // touches unseen.
    EXPECT_FALSE(list->onTouchBegan({}));

    closeMenu(sheet);
    EXPECT_EQ(sheet->shownAgain, list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(list->onTouchBegan({}));

    // When the whole scene goes, the list is not shown again from the sheet's exit.
    MTestSheet* second = readMenu<MTestSheet>(scene());
    second->_opener.hold(list);
    auto* holder = engine::Layer::create();
    scene()->addChild(holder);
    showMenu(holder, second);
    // Here the sheet leaves along with its parent and not through closeMenu, so restore() gives
    // null and the list stays hidden.
    holder->removeFromParent();
    EXPECT_EQ(second->shownAgain, nullptr);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(MenusTest, AFileThatCannotBeReadOpensNothing)
{
    // A failed read gives null and adds no child. The one trace is a warning that names the file.
    EXPECT_FALSE(openMenuFile(scene(), "menu_missing.ccbi", kPlaceMenu));
    EXPECT_FALSE(scene()->childByTag(kPlaceMenu.tag));
    const auto warnings = takeWarnings();
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("menu_missing.ccbi"), std::string::npos);
}

TEST_F(MenusTest, AHandlerSetInCodeAnswersToItsSelectorsName)
{
    auto* button = engine::MenuItem::create();
    int taps = 0;
    // Setting a handler in code also records the selector's name, so the button can be found by it
    // like one read from a scene file.
    button->setHandler("onButtonSelected", [&](engine::Node*) { ++taps; });
    EXPECT_EQ(button->names().selector, "onButtonSelected");
    button->activate();
    EXPECT_EQ(taps, 1);
}

TEST(FileIds, OnlyPlainIdsBecomeFileNames)
{
    struct Case {
        const char* id;
        bool safe;
    };
    // Letters, digits and an underscore pass. An empty id is refused, and so are ids with dots,
    // slashes, a backslash, a colon or a line break.
    for (const Case& c : {Case{"1001", true}, Case{"b101", true}, Case{"2001_a", true}, Case{"", false},
                          Case{"..", false}, Case{"../../x", false}, Case{"/etc/passwd", false},
                          Case{"a/b", false}, Case{"a\\b", false}, Case{"c:x", false}, Case{"x\ny", false}}) {
        EXPECT_EQ(isSafeFileId(c.id), c.safe) << c.id;
        // A refused id gives an empty name, so callers can test the result instead of checking the
        // id first.
        EXPECT_EQ(fileNameForId("char/", c.id, ".png").empty(), !c.safe) << c.id;
    }
    EXPECT_EQ(fileNameForId("char/", "1001", "_sa.png"), "char/1001_sa.png");
    EXPECT_EQ(getUpgradablePathFromRelativePath("../x"), "");
    EXPECT_EQ(upgradablePathForId("level/", "../../x", "/icon.png"), "");
    // Just the ending is compared, as the leading directory depends on where the test runs.
    EXPECT_TRUE(upgradablePathForId("level/", "3", "/icon.png").ends_with("download/level/3/icon.png"));
    EXPECT_EQ(getUpdatedOrPackagedPath("/etc/passwd"), "");
}

} // namespace
