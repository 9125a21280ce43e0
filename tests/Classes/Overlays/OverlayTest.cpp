/*
 * Sets up what overlay tests have in common: the language postfix, a click sound, and scene files
 * written into the folder of that language. DatModule is shared, so it is purged again after each
 * test.
 */
#include "OverlayTest.h"

#include "Modules/DatModule.h"

OverlayTest::OverlayTest()
{
    // The same postfix ends the folder name used in writeScene; if the two differ, the game looks
    // for its scenes elsewhere.
    DatModule::sharedDatModule()->setPostfix("_sc");
    writeFile("sound/sfx_click.wav", "");
}

OverlayTest::~OverlayTest()
{
    DatModule::purgeDatModule();
}

void OverlayTest::writeScene(const std::string& name, const std::string& xml) const
{
    writeFile("ccb_sc/" + name, xml);
}

void OverlayTest::writeAlertScenes() const
{
    // The label comes first among the children, and tests read the alert's text from child 0.
    writeScene("alert.ccbi", R"(<Layer class="NUIAlert" size="960,640" modal="true">
  <Label member="m_pLabelText" at="480,400"/>
  <Menu size="100%,100%">
    <MenuItemImage member="m_pMenuItemButtonOK" size="160,56" at="600,200">
      <Label member="m_pLabelButtonOKText" at="80,28"/>
    </MenuItemImage>
  </Menu>
</Layer>)");
    writeScene("alert_view.ccbi", R"(<Layer class="NUIAlertView" size="960,640" modal="true">
  <Node member="_textContents" at="280,300" size="400,120"/>
  <Menu size="100%,100%">
    <MenuItemImage selector="onButtonCancel" size="160,56" at="360,200">
      <Label member="_labelNo" text="取消" at="80,28"/>
    </MenuItemImage>
    <MenuItemImage selector="onButtonOk" size="160,56" at="600,200">
      <Label member="_labelOk" text="确定" at="80,28"/>
    </MenuItemImage>
  </Menu>
</Layer>)");
}
