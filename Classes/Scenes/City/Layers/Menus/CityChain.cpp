#include "Scenes/City/Layers/Menus/CityChain.h"

#include "Overlays/Components/NUIHud.h"

// The city HUD (CityHud::popup) and its menu bar (CMMain::revalidate, CMMain::updateUserName) answer
// these; until they are in the game the HUD's own refresh stands in and the chain rests.

void continueCityChain(engine::Node*) {}

void refreshCityMenuBar(engine::Node* hud)
{
    if (auto* owner = dynamic_cast<NUIHud*>(hud))
        owner->revalidate();
}

void showNameOnCityMenuBar(engine::Node* hud)
{
    refreshCityMenuBar(hud);
}
