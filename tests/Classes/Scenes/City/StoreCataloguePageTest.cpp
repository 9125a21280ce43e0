/*
 * Opens the store's catalogue page after a first-run draw and checks what closing it leads to. The
 * fixture writes small stand-alone scenes and a one-row samurai table, then adds a store to the
 * scene. A test sets a tutorial flag, calls the matching show method, lets the delay pass and
 * closes the page. The flags and child tags of the store then tell the result.
 */
#include "CityTest.h"

#include "Engine/Text/Label.h"
#include "Scenes/City/Layers/Menus/Illustration/MIllustrationInfo.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"

using JsonBox::Value;

namespace {

const char* const kPageScene = R"(<Layer class="MIllustrationInfo" size="960,640">
  <Sprite member="m_pSpriteRareBg"/>
  <Layer class="YKUILayer" member="m_pLayerPicClipping" size="200,260"><Sprite member="m_pSpritePic"/></Layer>
  <Sprite member="m_pSpriteRare"/>
  <Label member="m_pLabelName"/><Label member="m_pLabelDefence"/><Label member="m_pLabelPower"/>
  <Label member="m_pLabelIntelligent"/><Label member="m_pLabelHistory"/>
  <Label member="m_pLabelSkill1"/><Label member="m_pLabelSkillDesc1"/>
  <Label member="m_pLabelSkill2"/><Label member="m_pLabelSkillDesc2"/>
  <Label member="m_pLabelSkill3"/><Label member="m_pLabelSkillDesc3"/>
  <Label member="m_plabelCntGot"/><Label member="m_plabelCntOwn"/>
</Layer>)";

/// The store window without its tabs, as the first-run draws leave it while a catalogue page is due.
class StoreCataloguePageTest : public CityTest {
protected:
    StoreCataloguePageTest()
    {
        writeScene("menu_illustration_info.ccbi", kPageScene);
        writeScene("menu_illustration_info_shadow.ccbi", R"(<Node size="10,10"/>)");
        writeScene("menu_store_shadow2.ccbi", R"(<Node size="10,10"/>)");
        // The name's key ends in the data module's current postfix, so the row is written to match
        // the language the page will read.
        const std::string postfix = data.getPostfix();
        data._samuriTable =
            Value::parse(R"({"base":{"base":[{"ID":"1001","Name)" + postfix +
                         R"(":"Sanada","Rare":"3","Skill1":"0","Skill2":"0","Skill3":"0"}]}})");
        // In place before the store joins the scene, so anything it does on entering already sees
        // -1.
        store->_initialTab = -1;
        scene()->addChild(store);
    }

    /// The page that the store opened after its delay, filled with the drawn samurai.
    MIllustrationInfo* pageAfterTheDelay()
    {
        runFor(3.1f);
        // The test's package has no sprite sheets: the page's rarity frames are missing, nothing else.
        for (const std::string& warning : takeWarnings())
            EXPECT_NE(warning.find("no such"), std::string::npos) << warning;
        // The cast gives null when no page opened, and the callers assert on that before they use
        // it.
        auto* page = dynamic_cast<MIllustrationInfo*>(store->childByTag(CMStore::kTagPage));
        if (page) {
            auto* name = dynamic_cast<engine::Label*>(findMember(*page, "m_pLabelName"));
            EXPECT_TRUE(name && name->text() == "Sanada");
        }
        return page;
    }

    // As a member initializer this runs before the constructor's body, so the store exists before
    // the scene files and the table are written.
    engine::RefPtr<CMStore> store = CMStore::create();
};

} // namespace

TEST_F(StoreCataloguePageTest, ThePageOfTheFirstDrawLeadsOnToTheGoldDraw)
{
    store->_tutorialFirstDraw = true;
    store->showIllustrationCoin("1001");
    MIllustrationInfo* page = pageAfterTheDelay();
    ASSERT_TRUE(page);
    page->onButtonCloseForm();
    EXPECT_FALSE(store->childByTag(CMStore::kTagPage));
    EXPECT_FALSE(store->_tutorialFirstDraw);
    EXPECT_TRUE(store->_tutorialSecondDraw);
}

TEST_F(StoreCataloguePageTest, ThePageOfTheSecondDrawPointsToTheCloseButton)
{
    store->_tutorialSecondDraw = true;
    store->showIllustrationGold("1001");
    MIllustrationInfo* page = pageAfterTheDelay();
    ASSERT_TRUE(page);
    // Checked before closing, so that the pointer found afterwards must come from the close.
    EXPECT_FALSE(store->childByTag(CMStore::kTagPointer));
    page->onButtonCloseForm();
    EXPECT_TRUE(store->childByTag(CMStore::kTagPointer));
}
