/*
 * Runs the blacksmith's menu: it shows the upgrade and forge timers and replaces itself with the
 * produce, evolution or family mark menu. revalidate() sets everything from the player state,
 * while onCountdown() refreshes just the running timers. The family mark button needs a high
 * enough headquarters to be enabled, and its handler then checks that the player owns something to
 * show.
 */
#include "Scenes/City/Layers/Menus/Blacksmith/CMBlacksmith.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Services/Clock.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MFamilyMarkCompose.h"

#include <algorithm>

DECLARE_MENU(CMBlacksmith);

namespace {

const JsonBox::Value& player()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

// Null, an array or an empty object all count as having nothing.
bool hasMembers(const JsonBox::Value& value)
{
    return value.isObject() && value.size() > 0;
}

} // namespace

void CMBlacksmith::bind(engine::Binder& file)
{
    CMBuilding::bind(file);
    BIND_MEMBER(file, m_pLabelCooldown);
    BIND_MEMBER(file, m_pLabelProduceCooldown);
    BIND_MEMBER(file, m_pLabelProduceCooldownTitle);
    BIND_MEMBER(file, m_pMenuItemProduce);
    BIND_MEMBER(file, m_pMenuItemFamilyMark);
    BIND_BUTTON(file, CMBlacksmith, onButtonProduce);
    BIND_BUTTON(file, CMBlacksmith, onButtonEvolution);
    BIND_BUTTON(file, CMBlacksmith, onButtonFamilyMark);
}

void CMBlacksmith::onLoaded()
{
    CMBuilding::onLoaded();
    revalidate();
}

void CMBlacksmith::revalidate()
{
    // At headquarters level 19 the button is disabled; at 20 it is enabled.
    if (m_pMenuItemFamilyMark)
        m_pMenuItemFamilyMark->setEnabled(player()["city"]["hq"]["lv"].getInt() >= kFamilyMarkLevel);
    refreshUpgradeBlock();
    // By the device's clock alone, as the menu always has shown it.
    const std::int64_t left = buildings::secondsUntil(cityEntry()["estimated"].getInt64(),
                                                      std::int64_t(engine::Clock::shared().now()));
    // An end time already past is shown as zero, not as a negative time.
    m_pLabelCooldown->setText(DatModuleUtil::getTimeString(double(std::max<std::int64_t>(left, 0))));
    showForgeCooldown();
}

void CMBlacksmith::onCountdown(float)
{
    tickUpgradeBlock();
    showForgeCooldown();
}

void CMBlacksmith::showForgeCooldown()
{
    const std::int64_t remaining = buildings::forgeRemaining(cityEntry());
    m_pLabelProduceCooldownTitle->setVisible(remaining > 0);
    m_pLabelProduceCooldown->setVisible(remaining > 0);
    // At zero both labels are hidden, so the old text can stay until the next forging.
    if (remaining > 0)
        m_pLabelProduceCooldown->setText(DatModuleUtil::getTimeString(double(remaining)));
}

void CMBlacksmith::onButtonProduce()
{
    playClick();
    replaceWith("menu_produce.ccbi");
}

void CMBlacksmith::onButtonEvolution()
{
    playClick();
    replaceWith("menu_produce_evolution.ccbi");
}

void CMBlacksmith::onButtonFamilyMark()
{
    playClick();
    // Either pieces or finished entries are enough to open the menu. With neither, an alert goes
    // on the parent and this menu stays open.
    if (hasMembers(player()["family_piece"]) || hasMembers(player()["family"])) {
        // The callback hands the new menu the timelines of its own node; a node of another type is
        // left as it is.
        replaceWith(MFamilyMarkCompose::kMenu.file, kPlaceSheet, [](engine::Node* compose) {
            if (auto* menu = dynamic_cast<MFamilyMarkCompose*>(compose))
                menu->setAnimationManager(engine::Timelines::of(compose));
        });
        return;
    }
    showAlertOn(parent(), DatModuleUtil::getString("family_title002"), kPlaceSheet.z, kPlaceSheet.tag);
}
