#include "Scenes/Title/Layers/Menus/LoginPhase.h"

#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"

void endLoginStep(engine::Node* menu, const std::string& textId)
{
    endLoginStepWithText(menu, DatModuleUtil::getString(textId));
}

void endLoginStepWithText(engine::Node* menu, const std::string& text)
{
    if (engine::Node* scene = titleSceneOf(menu)) {
        showAlertOn(scene, text, kZLoginMenu, kTagLoginMenu);
        backToTitle(scene);
    }
    menu->removeFromParent();
}
