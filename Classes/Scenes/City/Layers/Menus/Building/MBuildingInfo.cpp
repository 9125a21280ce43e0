/*
 * Closes a building's information page when its close button is tapped.
 */
#include "Scenes/City/Layers/Menus/Building/MBuildingInfo.h"

DECLARE_MENU(MBuildingInfo);

void MBuildingInfo::bind(engine::Binder& file)
{
    file.button("onButtonCloseForm", [this](engine::Node*) { closeMenu(this); });
}
