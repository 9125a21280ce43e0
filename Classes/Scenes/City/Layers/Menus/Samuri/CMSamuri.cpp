/*
 * Adds to the common building menu the number of samurai kept and two buttons that replace the
 * menu with the roster or the stable.
 */
#include "Scenes/City/Layers/Menus/Samuri/CMSamuri.h"

#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"

DECLARE_MENU(CMSamuri);

void CMSamuri::bind(engine::Binder& file)
{
    CMBuilding::bind(file);
    BIND_MEMBER(file, m_pLabelQuaitity);
    file.button("onButtonOpenSamuriList", [this](engine::Node*) {
        playClick();
        replaceWith("menu_samuri_list.ccbi");
    });
    file.button("onButtonHorse", [this](engine::Node*) {
        playClick();
        replaceWith("menu_horse_list.ccbi");
    });
}

void CMSamuri::onLoaded()
{
    const JsonBox::Value& state = DatModule::sharedDatModule()->_userDataServer;
    // Every record counts, on duty or in the formation; the base limits nothing here.
    m_pLabelQuaitity->setText(std::to_string(state["samuri"].size()) + "/" +
                              std::to_string(state["city"]["samuri"]["samurai_max"].getInt()));
    CMBuilding::onLoaded();
}
