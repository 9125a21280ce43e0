/*
 * Gives the lab's menu an inert button and places its upgrade alert at the origin.
 */
#include "Scenes/City/Layers/Menus/Lab/CMLab.h"

DECLARE_MENU(CMLab);

void CMLab::bind(engine::Binder& file)
{
    ResearchBuilding::bind(file);
    file.button("onDoNothing", [](engine::Node*) {});
}

void CMLab::placeUpgradeAlert(engine::Node* alert)
{
    alert->setPosition({0, 0});
}
