/*
 * Shows the barrack's troop figures and raises troops in two ways, a free levy and a purchase
 * sized by a slider. Both send barrack.collect and end in onBarrackCollect(), which merges the
 * reply into the shared player state, redraws through revalidate() and announces the gain. Limits
 * and prices are looked up in the building tables by current level on each use, so they follow an
 * upgrade without being stored here. Between redraws onCountdown() moves only the timers.
 */
#include "Scenes/City/Layers/Menus/Barrack/CMBarrack.h"

#include "Engine/Base/Log.h"
#include <fmt/core.h>
#include "Engine/Controls/MenuItem.h"
#include "Engine/Controls/Slider.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"
#include "Scenes/City/Layers/Menus/Building/Garrison.h"

using JsonBox::Value;

DECLARE_MENU(CMBarrack);

namespace {

constexpr const char* kTrack = "ui/ctrl/ui__barrack__main_1.png";
constexpr const char* kFill = "ui/ctrl/ui__barrack__main_2.png";
constexpr const char* kThumb = "ui/ctrl/ui__barrack__main_3.png";

const Value& player()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

// Finds the table row whose ID is the building's current level: a headquarters at level 5 reads
// row 5 of the "hq" table.
const Value& levelRow(const char* building)
{
    return DatModuleUtil::getValueByID(DatModuleUtil::getDataBase(building),
                                       player()["city"][building]["lv"].getInt());
}

// The ceiling on population comes from the headquarters' level, not the barrack's.
int troopLimit()
{
    return DatModuleUtil::intOf(levelRow("hq")["TroopersLimit"]);
}

AskOptions collectOptions()
{
    AskOptions options;
    options.overlayZ = 1;
    options.alertOnFailure = false;
    options.handleFailure = true;
    // onBarrackCollect() merges the patch itself, because it needs the population from before the
    // merge to work out the gain.
    options.handlerTakesPatch = true;
    return options;
}

// Does nothing when the parent is not a NUIHud.
void splash(engine::Node* parent, const std::string& text)
{
    if (auto* hud = dynamic_cast<NUIHud*>(parent))
        hud->showSplashText(text);
}

} // namespace

void CMBarrack::bind(engine::Binder& file)
{
    CMBuilding::bind(file);
    BIND_MEMBER(file, m_pLabelPopulation);
    BIND_MEMBER(file, m_pLabelCooldownTitle);
    BIND_MEMBER(file, m_pLabelCooldown);
    BIND_MEMBER(file, m_pLabelFreeArmyQuantity);
    BIND_MEMBER(file, m_pLabelBuyTroopersQuantity);
    BIND_MEMBER(file, m_pLabelBuyTroopersCost);
    BIND_MEMBER(file, m_pSladerAvater);
    BIND_MEMBER(file, m_pMenuItemFreeArmy);
    BIND_MEMBER(file, m_pMenuItemBuyArmy);
    BIND_MEMBER(file, m_pMenuItemStation);
    BIND_MEMBER(file, m_pMenuItemStationSamuri);
    BIND_MEMBER(file, m_pNodeBuyArmy);
    BIND_BUTTON(file, CMBarrack, onButtonFreeArmy);
    BIND_BUTTON(file, CMBarrack, onButtonToggleBuyArmyInterface);
    BIND_BUTTON(file, CMBarrack, onButtonBuyArmy);
    BIND_BUTTON(file, CMBarrack, onButtonStation);
    // Registered by hand because its name in the layout differs from the method's: both station
    // buttons share one handler.
    file.button("onButtonStationSamuri", &CMBarrack::onButtonStation);
}

void CMBarrack::onLoaded()
{
    // The slider is built in code; m_pSladerAvater only marks its place and supplies the parent.
    // It starts disabled until the purchase panel is opened, and its handler is attached before
    // revalidate() sets a value, so that change can reach the labels too.
    _slider = engine::Slider::create(engine::Sprite::create(kTrack), engine::Sprite::create(kFill),
                                     engine::Sprite::create(kThumb));
    if (_slider && m_pSladerAvater && m_pSladerAvater->parent()) {
        _slider->setEnabled(false);
        _slider->addHandler(engine::ControlEvent::ValueChanged, "onUpdateTroopersQuantityAndCost",
                            [this](engine::Node* sender) { onUpdateTroopersQuantityAndCost(sender); });
        m_pSladerAvater->parent()->addChild(_slider, 1, kTagSlider);
    }
    CMBuilding::onLoaded();
    revalidate();
}

// The slider's maximum and the displayed cost both use this price, so a change to it reaches both.
double CMBarrack::unitPrice() const
{
    return buildings::troopPrice(DatModuleUtil::intOf(levelRow("barrack")["TroopersCost"]),
                                 DatModuleUtil::getCurrentStationEffectBarrackArmyCost());
}

// Reaching the limit already counts as full: with a limit of 500, 499 still leaves room and 500
// does not.
bool CMBarrack::populationFull() const
{
    return player()["user"]["population"].getInt64() >= troopLimit();
}

void CMBarrack::revalidate()
{
    refreshUpgradeBlock();
    const std::int64_t population = player()["user"]["population"].getInt64();
    if (_slider) {
        // The most that may be bought depends on the limit, the population, the coin and the
        // price, so the range is worked out anew here. The slider is then put at that maximum,
        // which discards any quantity the player had chosen.
        const int most = buildings::troopsOnSale(troopLimit(), population, player()["user"]["coin"].getInt64(),
                                                 unitPrice());
        _slider->setMinimum(0);
        _slider->setMaximum(float(most));
        _slider->setPosition(m_pSladerAvater->position());
        _slider->setTouchPriority(kSliderPriority);
        _slider->setValue(float(most));
    }
    m_pLabelPopulation->setText(std::to_string(population) + "/" + levelRow("hq")["TroopersLimit"].getString());
    const int free = DatModuleUtil::intOf(levelRow("barrack")["TrooperFree"]);
    // Shows the base levy with the bonus result in brackets: 100 from the table and 120 from
    // withBonus() read "100(120)".
    m_pLabelFreeArmyQuantity->setText(
        fmt::format("{}({})", free, buildings::withBonus(free, DatModuleUtil::getCurrentStationEffectBarrackCollect())));
    showCollectionCountdown();
    if (!garrison::stationedSamurai(cityEntry()).empty())
        m_pMenuItemStationSamuri->setVisible(true);
}

void CMBarrack::showCollectionCountdown()
{
    showTimer(m_pLabelCooldownTitle, m_pLabelCooldown, cityEntry()["next_collect_time"].getInt64(), true);
}

// Calls the timer parts rather than revalidate(), which would push the slider back to its maximum
// on every tick while the player is choosing.
void CMBarrack::onCountdown(float)
{
    tickUpgradeBlock();
    showCollectionCountdown();
}

void CMBarrack::onUpdateTroopersQuantityAndCost(engine::Node*)
{
    if (!_slider)
        return;
    // The fraction is cut off, so 12.7 counts as 12. onButtonBuyArmy() converts in the same way,
    // which keeps the quantity shown equal to the one sent.
    const int quantity = int(_slider->value());
    m_pLabelBuyTroopersQuantity->setText(std::to_string(quantity));
    m_pLabelBuyTroopersCost->setText(std::to_string(buildings::troopsCost(quantity, unitPrice())));
}

void CMBarrack::onButtonFreeArmy()
{
    if (populationFull())
        return splash(parent(), DatModuleUtil::getString("sys_error3012"));
    playClick();
    ask(this, &CMBarrack::onBarrackCollect, "barrack.collect", {Value("free")}, collectOptions());
}

void CMBarrack::onButtonToggleBuyArmyInterface()
{
    // A full population blocks only opening the panel; an open one can still be closed.
    if (!m_pNodeBuyArmy->isVisible() && populationFull())
        return splash(parent(), DatModuleUtil::getString("sys_error3012"));
    playClick();
    m_pNodeBuyArmy->setVisible(!m_pNodeBuyArmy->isVisible());
    if (_slider)
        _slider->setEnabled(m_pNodeBuyArmy->isVisible());
}

void CMBarrack::onButtonBuyArmy()
{
    playClick();
    // A missing slider counts as quantity 0, and 0 sends no request.
    const int quantity = _slider ? int(_slider->value()) : 0;
    if (quantity == 0)
        return;
    ask(this, &CMBarrack::onBarrackCollect, "barrack.collect", {Value("cost"), Value(quantity)}, collectOptions());
}

void CMBarrack::onBarrackCollect(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceAlert.z, kPlaceAlert.tag);
        return;
    }
    Value& state = DatModule::sharedDatModule()->_userDataServer;
    // Must be read before the merge below: state is a reference to the live data, so afterwards it
    // holds the new figure. Going from 480 to 530 gives a gain of 50.
    const std::int64_t before = state["user"]["population"].getInt64();
    m_pNodeBuyArmy->setVisible(false);
    if (_slider)
        _slider->setEnabled(false);
    DatModule::updateUserDataServer(state, reply["base_data"]);
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    revalidate();
    const std::int64_t gained = state["user"]["population"].getInt64() - before;
    if (gained >= 1)
        splash(parent(), fillText(DatModuleUtil::getString("item_hint_123"), {std::to_string(gained)}));
    else
        engine::logInfo("ERROR: buy army free error");
    // The server's task progress comes beside the patch and joins the state at its top.
    DatModule::updateUserDataServer(state, reply["task"]);
}

void CMBarrack::onButtonStation()
{
    playClick();
    garrison::open(*this, "barrack");
}
