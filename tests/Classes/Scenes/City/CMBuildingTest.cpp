#include "CityTest.h"

#include "Engine/Text/Label.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

using JsonBox::Value;

namespace {

/// A building menu that counts its redraws.
class CMDojo : public CMBuilding {
public:
    static CMDojo* create() { return engine::make<CMDojo>(); }
    explicit CMDojo(int row = 2) { setBuildingRow(row); }
    void onCountdown(float) override { ++redraws; }
    int redraws = 0;
};

class CMBuildingTest : public CityTest {
protected:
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
    dojo->onButtonInfoImpl();
    EXPECT_EQ(dojo->parent(), hud.get());
}

TEST_F(CMBuildingTest, AnUpgradeRefreshesTheBarAndClosesTheMenu)
{
    data._userDataServer.member("city").member("hq").member("lv") = 21;
    dojo->updateCountdown();
    EXPECT_EQ(dojo->redraws, 1);
    dojo->playUpgradeAnimation();
    EXPECT_FALSE(dojo->parent());
    auto* level = dynamic_cast<engine::Label*>(findMember(*hud, "m_pLabelLevel"));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->text(), "21");
}
