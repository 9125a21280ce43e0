/*
 * Tests the behaviour that building menus share, through two small subclasses placed on a real
 * city HUD. One counts how often it is asked to redraw; the other is read from a scene file and
 * carries the full upgrade block. The tests write levels, coins and end times into the shared
 * store first, then open or tick the menu and read its labels, nodes and parent. A menu that has
 * closed is recognised by having no parent.
 */
#include "CityTest.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Services/Clock.h"
#include "Engine/Text/Label.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

using JsonBox::Value;

namespace {

/// A building menu that counts its redraws.
class CMDojo : public CMBuilding {
public:
    static CMDojo* create() { return engine::make<CMDojo>(); }
    // Row 2 is the third entry of the fixture's table, the dojo.
    explicit CMDojo(int row = 2) { setBuildingRow(row); }
    void onCountdown(float) override { ++redraws; }
    int redraws = 0;
};

class CMBuildingTest : public CityTest {
protected:
    // The HUD and the menu are member initialisers, so both exist before this body runs. The menu
    // therefore receives its row number before this table is in place.
    CMBuildingTest()
    {
        data._cityTable = Value::parse(R"({"base":{"base":[{"ID":"temple"},{"ID":"church"},{"ID":"dojo"}]}})");
        scene()->addChild(hud);
        hud->addChild(dojo, CityHud::kZCityMenu, CityHud::kTagBuildingMenu);
    }

    engine::RefPtr<CityHud> hud = CityHud::create();
    engine::RefPtr<CMDojo> dojo = CMDojo::create();
};

} // namespace

TEST_F(CMBuildingTest, TheInformationButtonOpensTheBuildingsViewInPlaceOfTheMenu)
{
    // The view's file name follows from the building's ID in the table: dojo gives menu_dojo.ccbi.
    writeScene("menu_dojo.ccbi", R"(<Layer size="960,640"/>)");
    dojo->onButtonInfoImpl();
    EXPECT_FALSE(dojo->parent());
    engine::Node* info = hud->childByTag(CMBuilding::kTagInfo);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->names().file, "menu_dojo.ccbi");
    EXPECT_EQ(info->zOrder(), CMBuilding::kZInfo);
}

TEST_F(CMBuildingTest, AnInformationViewThatTheGameLacksLeavesTheMenuOpen)
{
    // No scene file was written in this test, so there is nothing to open and the menu must keep
    // its place on the HUD.
    dojo->onButtonInfoImpl();
    EXPECT_EQ(dojo->parent(), hud.get());
}

TEST_F(CMBuildingTest, AnUpgradeRefreshesTheBarAndClosesTheMenu)
{
    // The new level goes into the store alone; the bar's label has to pick it up from there.
    data._userDataServer.member("city").member("hq").member("lv") = 21;
    dojo->updateCountdown();
    EXPECT_EQ(dojo->redraws, 1);
    dojo->playUpgradeAnimation();
    EXPECT_FALSE(dojo->parent());
    auto* level = dynamic_cast<engine::Label*>(findMember(*hud, "m_pLabelLevel"));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->text(), "21");
}

namespace {

/// A building menu with the whole upgrade block, counting from the start.
class CMTower : public CMBuilding {
public:
    static CMTower* create() { return engine::make<CMTower>(); }
    // Row and key must agree with the fixture's table, where dict maps dojo to row 2.
    CMTower() : CMBuilding(BuildingKind{2, "dojo", true}) {}
    void onCountdown(float) override { tickUpgradeBlock(); }
};

// The class name selects the registered loader, and the member names are those by which the tests
// find the nodes.
const char* const kTowerScene = R"(<Layer class="CMTower" size="960,640">
  <Label member="_labelIntro"/><Label member="m_pLabelLevel"/>
  <Node member="m_pNodeUpgradeCost"><Label member="m_pLabelUpgradeCost"/></Node>
  <Node member="m_pNodeAccelerate"><Label member="m_pLabelUpgradeCooldown"/></Node>
  <Menu><MenuItem member="m_pMenuItemUpgrade" selector="onButtonOpenUpgrade"/>
        <MenuItem selector="onButtonInfo"/><MenuItem selector="onButtonCloseForm"/></Menu>
  <Label member="m_pLabelUpgrade"/>
</Layer>)";

class UpgradeBlockTest : public CMBuildingTest {
protected:
    UpgradeBlockTest()
    {
        // The level rows stand out of order.
        data._cityTable = Value::parse(R"({"base":{"base":[{"ID":"temple"},{"ID":"church"},
          {"ID":"dojo","intro_sc":"修行之所","base":[{"ID":"1","Cost":"0"},{"ID":"3","Cost":"900"},
          {"ID":"2","Cost":"400"}]}]},"dict":{"dojo":2}})");
        // The loader must be known before open() reads the scene, or the root would not come back
        // as a CMTower.
        engine::LoaderLibrary::shared().registerLoader("CMTower", engine::LoaderFor<CMTower>::loader());
        writeScene("menu_tower.ccbi", kTowerScene);
    }

    // Fills the store before reading the scene, because the menu takes its first texts and states
    // from it. A negative secondsLeft stands for an upgrade that is already over. The HUD holds
    // the returned menu, so a test that closes it must keep a reference of its own.
    CMTower* open(int level, std::int64_t coin, long secondsLeft)
    {
        data._userDataServer.member("city").member("dojo").member("lv") = level;
        data._userDataServer.member("city").member("dojo").member("estimated") =
            std::int64_t(engine::Clock::shared().now() + secondsLeft);
        data._userDataServer.member("user").member("coin") = coin;
        auto* tower = dynamic_cast<CMTower*>(
            SceneFileHelper::readNodeGraphFromFile("menu_tower.ccbi", hud, engine::LoaderLibrary::shared()));
        hud->addChild(tower);
        return tower;
    }

    std::string text(CMTower* tower, const char* member)
    {
        return dynamic_cast<engine::Label*>(findMember(*tower, member))->text();
    }
    bool visible(CMTower* tower, const char* member) { return findMember(*tower, member)->isVisible(); }
};

} // namespace

TEST_F(UpgradeBlockTest, TheBlockShowsTheNextLevelByItsIdAndItsThreeStates)
{
    // Level 2 costs 400 although it is the last row; taking the row by position would give 900.
    // With 300 coins the cost shows in red.
    CMTower* idle = open(1, 300, -5);
    EXPECT_EQ(text(idle, "_labelIntro"), "修行之所");
    EXPECT_EQ(text(idle, "m_pLabelUpgradeCost"), "400");
    EXPECT_EQ(findMember(*idle, "m_pLabelUpgradeCost")->color(), (engine::Color{255, 0, 0}));
    EXPECT_TRUE(visible(idle, "m_pNodeUpgradeCost"));
    EXPECT_FALSE(visible(idle, "m_pNodeAccelerate"));

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    CMTower* upgrading = open(2, 5000, 3725);
    EXPECT_EQ(text(upgrading, "m_pLabelUpgradeCost"), "900");
    EXPECT_NE(findMember(*upgrading, "m_pLabelUpgradeCost")->color(), (engine::Color{255, 0, 0}));
    EXPECT_TRUE(visible(upgrading, "m_pNodeAccelerate"));
    EXPECT_FALSE(visible(upgrading, "m_pNodeUpgradeCost"));
    EXPECT_EQ(text(upgrading, "m_pLabelUpgradeCooldown"), "01:02:05");

    // No row has the ID 4, so the cost is dashes and the button is off. The cost shows even though
    // the end time still lies ahead.
    CMTower* top = open(3, 5000, 3725);
    EXPECT_EQ(text(top, "m_pLabelUpgradeCost"), "﹣﹣﹣");
    EXPECT_TRUE(visible(top, "m_pNodeUpgradeCost"));
    EXPECT_FALSE(visible(top, "m_pNodeAccelerate"));
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(findMember(*top, "m_pMenuItemUpgrade"))->isEnabled());
}

TEST_F(UpgradeBlockTest, AnUpgradeThatEndsEnablesTheButtonAtTheNextTickWithTheOldCost)
{
    CMTower* tower = open(1, 300, 100);
    // Switched off by hand, so that finding it enabled later proves the tick did it.
    dynamic_cast<engine::MenuItem*>(findMember(*tower, "m_pMenuItemUpgrade"))->setEnabled(false);
    data._userDataServer.member("city").member("dojo").member("estimated") = 0;
    data._userDataServer.member("user").member("coin") = 5000;
    tower->updateCountdown();
    EXPECT_TRUE(visible(tower, "m_pNodeUpgradeCost"));
    EXPECT_FALSE(visible(tower, "m_pNodeAccelerate"));
    EXPECT_TRUE(dynamic_cast<engine::MenuItem*>(findMember(*tower, "m_pMenuItemUpgrade"))->isEnabled());
    // 5000 coins would now cover the cost of 400, but the tick changes only the state and leaves
    // the label as it was drawn with 300 coins.
    EXPECT_EQ(findMember(*tower, "m_pLabelUpgradeCost")->color(), (engine::Color{255, 0, 0}));
}

TEST_F(UpgradeBlockTest, TheUpgradeButtonAsksTheServerAndTheSuccessClosesTheMenu)
{
    // This reference keeps the menu alive after the HUD lets go of it, so its parent can still be
    // asked for.
    const engine::RefPtr<CMTower> idle(open(1, 5000, -5));
    idle->onButtonOpenUpgrade();
    settle();
    EXPECT_EQ(requestNames(), std::vector<std::string>{"dojo.upgrade"});
    EXPECT_FALSE(idle->parent()) << "the upgrade closes the menu";
}
