/*
 * Extends the CMBuilding menu with a research countdown taken from the city entry's
 * next_research_time, drawn once on load and again at each countdown tick. The technique button
 * replaces the menu with the technique list and hands it this building's type.
 */
#include "Scenes/City/Layers/Menus/Building/ResearchBuilding.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Text/Label.h"
#include "Scenes/City/Layers/Menus/Building/TechListOpener.h"

void ResearchBuilding::bind(engine::Binder& file)
{
    CMBuilding::bind(file);
    BIND_MEMBER(file, m_pLabelTechCooldownTitle);
    BIND_MEMBER(file, m_pLabelTechCooldown);
    BIND_MEMBER(file, m_pMenuItemTech);
    BIND_MEMBER(file, m_pMenuItemInfo);
    BIND_BUTTON(file, ResearchBuilding, onButtonTech);
}

void ResearchBuilding::onLoaded()
{
    CMBuilding::onLoaded();
    showResearchCooldown();
}

void ResearchBuilding::onCountdown(float)
{
    tickUpgradeBlock();
    showResearchCooldown();
}

void ResearchBuilding::showResearchCooldown()
{
    showTimer(m_pLabelTechCooldownTitle, m_pLabelTechCooldown, cityEntry()["next_research_time"].getInt64());
}

void ResearchBuilding::onButtonTech()
{
    playClick();
    replaceWith("menu_tech.ccbi", kPlaceOnMenu, [this](engine::Node* list) {
        // A node that is no TechListKind simply gets no type.
        if (auto* kind = dynamic_cast<TechListKind*>(list))
            kind->setType(_type);
    });
}
