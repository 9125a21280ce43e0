/*
 * Lets the player look at the temple and the church in turn and sends the chosen one to the
 * server. showBranch switches the highlight, the menus and the hint text, and the highlight itself
 * is the state that onButtonChoose reads. The reply comes to onChosen, which starts the building's
 * animation in the city and closes the menu. When the menu closes on its own, onExit lets the city
 * go on with its popups.
 */
#include "Scenes/City/Layers/Menus/HQ/MHqChooseTech.h"

#include "Engine/Controls/Menu.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/BuildingUnit.h"
#include "Scenes/City/Layers/CityCore.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Building/FeatureHelp.h"

DECLARE_MENU(MHqChooseTech);

namespace {

constexpr const char* kTemple = "temple";
constexpr const char* kChurch = "church";

} // namespace

void MHqChooseTech::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pSpriteChurchOn);
    BIND_MEMBER(file, m_pMenuChurch);
    BIND_MEMBER(file, m_pSpriteTempleOn);
    BIND_MEMBER(file, m_pMenuTemple);
    BIND_MEMBER(file, m_pLabelInfo);
    BIND_BUTTON(file, MHqChooseTech, onButtonShowInfoTemple);
    BIND_BUTTON(file, MHqChooseTech, onButtonShowInfoChurch);
    BIND_BUTTON(file, MHqChooseTech, onButtonChoose);
    BIND_BUTTON(file, MHqChooseTech, onButtonClose);
}

void MHqChooseTech::onLoaded()
{
    // The temple's text, the same that showBranch(true) sets; the branch highlighted at first
    // comes from the scene file.
    if (m_pLabelInfo)
        m_pLabelInfo->setText(DatModuleUtil::getString("item_hint_076"));
}

void MHqChooseTech::onEnter()
{
    engine::Layer::onEnter();
    openFeatureHelp(parent(), "templechurch");
}

// Shows the "on" sprite of the given branch and the menu of the other one, so that the visible
// menu leads to the branch not highlighted. For the temple, m_pSpriteTempleOn and m_pMenuChurch
// show.
void MHqChooseTech::showBranch(bool temple)
{
    m_pSpriteChurchOn->setVisible(!temple);
    m_pMenuChurch->setVisible(temple);
    m_pSpriteTempleOn->setVisible(temple);
    m_pMenuTemple->setVisible(!temple);
    m_pLabelInfo->setText(DatModuleUtil::getString(temple ? "item_hint_076" : "item_hint_077"));
}

void MHqChooseTech::onButtonShowInfoTemple()
{
    showBranch(true);
}

void MHqChooseTech::onButtonShowInfoChurch()
{
    showBranch(false);
}

void MHqChooseTech::onButtonChoose()
{
    playClick();
    // The choice is kept in no field: a change to this sprite's visibility changes what is sent.
    const char* branch = m_pSpriteTempleOn->isVisible() ? kTemple : kChurch;
    AskOptions options;
    options.overlayZ = 1;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MHqChooseTech::onChosen, "templechurch.set_templechurch_type", {JsonBox::Value(branch)}, options);
}

void MHqChooseTech::onButtonClose()
{
    closeMenu(this);
}

void MHqChooseTech::onChosen(const Reply& reply)
{
    engine::Node* hud = parent();
    if (!reply.succeeded()) {
        // The alert goes on the parent, because this menu closes right after and would take an
        // alert of its own with it.
        showAlertOn(hud, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceSheet.z, kPlaceSheet.tag);
        return closeMenu(this, false);
    }
    if (auto* bar = dynamic_cast<NUIHud*>(hud))
        bar->revalidate();
    // The branch is read from the request that was sent, so it is the one the server accepted even
    // if the highlight has changed since.
    const std::string branch = reply.request[1].getString();
    if (auto* town = dynamic_cast<CityCore*>(hud ? hud->parent() : nullptr))
        for (const engine::RefPtr<BuildingUnit>& unit : town->getUnits()) {
            if (!unit)
                break;
            if (unit->getUnitKey() == branch)
                unit->playConstructionAnimation();
        }
    closeMenu(this, false);
}

void MHqChooseTech::onExit()
{
    engine::Node* hud = parent();
    // When the parent itself is leaving the scene, the city must not open another popup, so this
    // is settled before the base class handles the exit.
    const bool closedItself = !isLeavingWithParent(*this);
    engine::Layer::onExit();
    removeAllChildren();
    if (closedItself)
        if (auto* city = dynamic_cast<CityHud*>(hud))
            city->popup();
}
