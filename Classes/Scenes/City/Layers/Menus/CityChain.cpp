/*
 * Lets the entry popups reach the HUD beneath them without knowing its classes. Each call checks
 * the node first, so a null HUD or a missing menu bar makes it do nothing.
 */
#include "Scenes/City/Layers/Menus/CityChain.h"

#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"

namespace {

CMMain* menuBarOf(engine::Node* hud)
{
    return hud ? hud->childByTag<CMMain>(CityHud::kTagCityMenuBar) : nullptr;
}

} // namespace

void continueCityChain(engine::Node* hud)
{
    if (auto* city = dynamic_cast<CityHud*>(hud))
        city->popup();
}

void refreshCityMenuBar(engine::Node* hud)
{
    if (CMMain* bar = menuBarOf(hud))
        bar->revalidate(false);
}

void showNameOnCityMenuBar(engine::Node* hud)
{
    if (CMMain* bar = menuBarOf(hud))
        bar->updateUserName();
}
