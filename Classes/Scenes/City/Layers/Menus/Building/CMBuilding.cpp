/*
 * Runs the upgrade block of a building's menu. Loading fixes the table row, fills in level, cost
 * and time left, and starts a one-second countdown if one is needed, which calls the derived
 * class's onCountdown. The upgrade button either opens the speed-up sheet or sends the upgrade
 * request; by default a success plays the building's animation, refreshes the HUD and removes the
 * menu. Level and end time are looked up in the shared player data at each use, so the block
 * follows that data when it changes.
 */
#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

#include "Engine/Base/Log.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Requests.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/City/Layers/BuildingUnit.h"
#include "Scenes/City/Layers/CityCore.h"
#include "Scenes/City/Layers/Menus/Accelerate/MAccelerate.h"
#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"

using JsonBox::Value;

namespace {

constexpr float kCountdownSeconds = 1.0f;
constexpr const char* kCountdown = "building countdown";
/// The cost of a level the coin cannot pay.
constexpr engine::Color kShortOfCoin{255, 0, 0};

DatModule& store()
{
    return *DatModule::sharedDatModule();
}

} // namespace

std::string CMBuilding::buildingId() const
{
    return store()._cityTable["base"]["base"][_buildingRow]["ID"].getString();
}

const Value& CMBuilding::cityEntry() const
{
    return store()._userDataServer["city"][buildingId()];
}

void CMBuilding::bind(engine::Binder& file)
{
    BIND_BUTTON(file, CMBuilding, onButtonCloseForm);
    // A menu made with the default constructor has no upgrade block: its members stay null here,
    // and the null check on m_pLabelLevel later skips the block.
    if (!_upgradable)
        return;
    BIND_MEMBER(file, _labelIntro);
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_MEMBER(file, m_pNodeUpgradeCost);
    BIND_MEMBER(file, m_pLabelUpgradeCost);
    BIND_MEMBER(file, m_pNodeAccelerate);
    BIND_MEMBER(file, m_pLabelUpgradeCooldown);
    BIND_MEMBER(file, m_pMenuItemUpgrade);
    BIND_MEMBER(file, m_pLabelUpgrade);
    file.button("onButtonInfo", [this](engine::Node* sender) { onButtonInfoImpl(sender); });
    BIND_BUTTON(file, CMBuilding, onButtonOpenUpgrade);
}

void CMBuilding::onLoaded()
{
    if (!_upgradable)
        return;
    // The row has to be set before anything below runs, since buildingId, and through it
    // cityEntry, depends on it.
    setBuildingRow(_kind.row);
    const Value& row = store()._cityTable["base"]["base"][_buildingRow];
    if (_labelIntro)
        _labelIntro->setText(DatModuleUtil::localized(row, "intro"));
    const bool upgrading = refreshUpgradeBlock();
    // The _counting flag keeps a second load from scheduling the countdown again.
    if ((upgrading || _kind.alwaysCounting) && !_counting) {
        _counting = true;
        schedule(kCountdown, kCountdownSeconds, [this](float dt) { onCountdown(dt); });
    }
}

long CMBuilding::upgradeDiff() const
{
    return DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long(cityEntry()["estimated"].getInt64()));
}

bool CMBuilding::hasNextLevel() const
{
    // At level 4 this looks for the row with ID 5; a null row means that the building is at its
    // top level.
    return !buildings::nextLevelRow(DatModuleUtil::getDataBase(buildingId()), cityEntry()["lv"].getInt())
                .isNull();
}

bool CMBuilding::refreshUpgradeBlock()
{
    if (!m_pLabelLevel)
        return false;
    const int level = cityEntry()["lv"].getInt();
    m_pLabelLevel->setText(std::to_string(level));
    const Value& next = buildings::nextLevelRow(DatModuleUtil::getDataBase(buildingId()), level);
    // At the top level the cost node is shown with dashes, the speed-up is hidden and the button
    // is disabled, whatever end time the player's entry still holds.
    if (next.isNull()) {
        m_pLabelUpgradeCost->setText(buildings::kTopLevelCost);
        m_pNodeUpgradeCost->setVisible(true);
        m_pNodeAccelerate->setVisible(false);
        m_pMenuItemUpgrade->setEnabled(false);
        return false;
    }
    const std::string& cost = next["Cost"].getString();
    m_pLabelUpgradeCost->setText(cost);
    // The table keeps the cost as text: the label takes it as it stands, while the comparison
    // needs it as a number.
    if (store()._userDataServer["user"]["coin"].getInt64() < DatModuleUtil::intOf(next["Cost"]))
        m_pLabelUpgradeCost->setColor(kShortOfCoin);
    const long diff = upgradeDiff();
    engine::logInfo("ndiff: {}", diff);
    const bool upgrading = diff < 0;
    m_pNodeAccelerate->setVisible(upgrading);
    m_pNodeUpgradeCost->setVisible(!upgrading);
    // A diff of -90 means 90 seconds to go, so the sign is turned before formatting.
    if (upgrading)
        m_pLabelUpgradeCooldown->setText(DatModuleUtil::getTimeString(double(-diff)));
    return upgrading;
}

void CMBuilding::tickUpgradeBlock()
{
    if (!m_pLabelLevel)
        return;
    // The level is checked again at each tick because an upgrade that has ended in the meantime
    // may have brought the building to its top level.
    if (!hasNextLevel()) {
        m_pLabelUpgradeCost->setText(buildings::kTopLevelCost);
        m_pNodeUpgradeCost->setVisible(true);
        m_pNodeAccelerate->setVisible(false);
        m_pMenuItemUpgrade->setEnabled(false);
        return;
    }
    const long diff = upgradeDiff();
    const bool upgrading = diff < 0;
    m_pNodeAccelerate->setVisible(upgrading);
    m_pNodeUpgradeCost->setVisible(!upgrading);
    // Once the time is up, the next tick swaps the speed-up for the cost and enables the button,
    // without a reload of the menu.
    if (upgrading)
        m_pLabelUpgradeCooldown->setText(DatModuleUtil::getTimeString(double(-diff)));
    else
        m_pMenuItemUpgrade->setEnabled(true);
}

void CMBuilding::onButtonOpenUpgrade()
{
    // What the button does follows from what is on screen: a visible speed-up node means that an
    // upgrade is running.
    const bool speedUp = m_pNodeAccelerate && m_pNodeAccelerate->isVisible();
    if (!speedUp || clicksForSpeedUp())
        playClick();
    if (speedUp) {
        if (auto* speedUp = dynamic_cast<MAccelerate*>(readMenuFile("menu_accelerate.ccbi", this))) {
            speedUp->setBuilding(_kind.requestKey);
            showMenu(parent(), speedUp, kPlaceSheet);
        }
        // Returns even if the sheet could not be read, so that no upgrade request goes out while
        // the speed-up is showing.
        return;
    }
    AskOptions options;
    // The general failure alert is turned off and failures come to onHttpUpgradeCompleted instead,
    // which words the alert itself and lets the derived menu place it.
    options.alertOnFailure = false;
    options.handleFailure = true;
    options.overlayZ = 1;
    ask(this, &CMBuilding::onHttpUpgradeCompleted, std::string(_kind.requestKey) + ".upgrade", {}, options);
}

void CMBuilding::onHttpUpgradeCompleted(const Reply& reply)
{
    if (reply.succeeded())
        return onUpgraded(reply);
    engine::Node* alert = showAlertOn(this, errorTextFor(reply.response,
                                                                    DatModuleUtil::getString(upgradeErrorId())),
                                      kPlaceAlert.z, kPlaceAlert.tag);
    if (alert)
        placeUpgradeAlert(alert);
}

void CMBuilding::onUpgraded(const Reply&)
{
    playUpgradeAnimation();
}

engine::Node* CMBuilding::replaceWith(const std::string& file, Place place,
                                      const std::function<void(engine::Node*)>& setUp)
{
    engine::Node* hud = parent();
    if (!hud || !SceneFileHelper::exists(file))
        return nullptr;
    // The parent may hold the last reference to this menu, so one is kept here until the function
    // has returned.
    const engine::RefPtr<CMBuilding> keep(this);
    engine::Node* next = readMenuFile(file, hud);
    if (!next)
        return nullptr;
    // The preparation comes before the new menu is added, so that its onEnter already finds what
    // was set, such as the garrison's key.
    if (setUp)
        setUp(next);
    showMenu(hud, next, place);
    removeFromParent();
    return next;
}

void CMBuilding::showTimer(engine::Node* title, engine::Label* label, std::int64_t ends, bool showAtZero)
{
    const long diff = DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long(ends));
    engine::logInfo("ndiff: {}", diff);
    // With a diff of 0 the timer counts as over unless showAtZero is set; then it stays for that
    // second and shows zero time.
    const bool running = diff < 0 || (showAtZero && diff == 0);
    if (title)
        title->setVisible(running);
    if (!label)
        return;
    label->setVisible(running);
    if (running)
        label->setText(DatModuleUtil::getTimeString(double(-diff)));
}

void CMBuilding::onButtonInfoImpl(engine::Node*)
{
    playClick();
    engine::Node* hud = parent();
    const std::string id = buildingId();
    // An empty id gives an empty file name, which ends the call below with this menu still open.
    const std::string file = id.empty() ? std::string() : fileNameForId("menu_", id, ".ccbi");
    if (!hud || file.empty() || !SceneFileHelper::exists(file))
        return;
    // Removing itself below must not end the menu before this call does.
    const engine::RefPtr<CMBuilding> keep(this);
    openMenuFile(hud, file, {kZInfo, kTagInfo}, hud);
    removeFromParent();
}

void CMBuilding::playUpgradeAnimation()
{
    engine::Node* hud = parent();
    // The town is the parent of this menu's parent. When it isn't a CityCore the animation is
    // skipped, but the menu still closes.
    if (auto* city = dynamic_cast<CityCore*>(hud ? hud->parent() : nullptr)) {
        const std::string id = buildingId();
        for (const engine::RefPtr<BuildingUnit>& unit : city->getUnits())
            if (unit->getUnitKey() == id)
                unit->playUpgradeAnimation();
    }
    // The HUD is reached through parent(), so it has to be refreshed before the menu is removed.
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    const engine::RefPtr<CMBuilding> keep(this);
    removeFromParent();
}
