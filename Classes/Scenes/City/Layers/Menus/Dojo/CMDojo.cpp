/*
 * Adds the training slots to the common building menu. Both station buttons share one handler,
 * which replaces the menu with the slot list. On entry the dojo's help opens as long as its
 * tutorial counter is 0.
 */
#include "Scenes/City/Layers/Menus/Dojo/CMDojo.h"

#include "Engine/Controls/MenuItem.h"
#include "Modules/DatModule.h"
#include "Scenes/City/Layers/Menus/Building/FeatureHelp.h"

DECLARE_MENU(CMDojo);

void CMDojo::bind(engine::Binder& file)
{
    CMBuilding::bind(file);
    BIND_MEMBER(file, m_pMenuItemStationSamuri);
    BIND_MEMBER(file, m_pMenuItemStation);
    BIND_BUTTON(file, CMDojo, onButtonStation);
    file.button("onButtonStationSamuri", &CMDojo::onButtonStation);
}

void CMDojo::onLoaded()
{
    CMBuilding::onLoaded();
    // The first slot alone decides: with an empty sid the item stays as the scene file set it.
    const JsonBox::Value& first = cityEntry()["props"][0];
    if (!first["sid"].getString().empty())
        m_pMenuItemStationSamuri->setVisible(true);
}

void CMDojo::onEnter()
{
    CMBuilding::onEnter();
    if (DatModule::sharedDatModule()->_userDataServer["tutorial"]["dojo"].getInt() == 0)
        openFeatureHelp(parent(), "dojo");
}

void CMDojo::onButtonStation()
{
    playClick();
    replaceWith("menu_station_dojo.ccbi");
}
