/*
 * Lets the player pick one of the speed-up tickets and either spends it on the building's upgrade
 * or buys it. revalidate() redraws the slots from the stored player data and chooses one,
 * setSelected() marks it, and onCountDown() shows the time left now and after the ticket.
 * onButtonUse() then sends one of two requests, whose replies come back to onItemUseCompleted() or
 * onPurchaseTicket(). The owner has to call setBuilding() for the countdown to follow the right
 * upgrade.
 */
#include "Scenes/City/Layers/Menus/Accelerate/MAccelerate.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIHud.h"
#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

#include <fmt/core.h>

using JsonBox::Value;

DECLARE_MENU(MAccelerate);

namespace {

constexpr float kCountdownSeconds = 1.0f;
// One beat lasts half a second: a quarter to grow by a tenth and a quarter to shrink back.
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseScale = 1.1f;
/// The HUD's child that is the building menu opened from the town.

const Value& shopRows()
{
    return dataStore()._shopPage1Table["shop"]["base"];
}

// Looked up in the store at each call, so the next redraw sees what a reply has changed.
const Value& playerItems()
{
    return dataStore()._userDataServer["item"];
}

// The strings are made once, so the reference given out stays valid. The slot must lie in 0 to
// kSlots - 1; it is not checked.
const std::string& itemIdOf(int slot)
{
    static const std::array<std::string, speedup::kSlots> ids = {
        speedup::kTickets[0], speedup::kTickets[1], speedup::kTickets[2]};
    return ids[std::size_t(slot)];
}

/// The building menu's countdown follows the shortened upgrade at once.
void refreshBuildingMenu(engine::Node* hud)
{
    // Does nothing without a HUD or when no building menu stands on it.
    if (auto* menu = hud ? hud->childByTag<CMBuilding>(kPlaceBuildingMenu.tag) : nullptr)
        menu->updateCountdown();
}

} // namespace

void MAccelerate::bind(engine::Binder& file)
{
    for (int slot = 0; slot < speedup::kSlots; ++slot) {
        // Slots count from 0 here and from 1 in the file: slot 0 is bound to m_pSelectedIcon1 and
        // onButtonSelect1. The handler captures the slot by value, because the loop variable is
        // gone when the button is pressed.
        const int shown = slot + 1;
        file.member(fmt::format("m_pSelectedIcon{}", shown), m_pSelectedIcon[std::size_t(slot)]);
        file.member(fmt::format("m_pLabelNum{}", shown), m_pLabelNum[std::size_t(slot)]);
        file.member(fmt::format("m_pSpriteCoin{}", shown), m_pSpriteCoin[std::size_t(slot)]);
        file.member(fmt::format("m_pLabelCoin{}", shown), m_pLabelCoin[std::size_t(slot)]);
        file.button(fmt::format("onButtonSelect{}", shown),
                    [this, slot](engine::Node*) { onButtonSelect(slot); });
    }
    BIND_MEMBER(file, m_pLabelCDCurr);
    BIND_MEMBER(file, m_pLabelCDAfterUsingItem);
    BIND_MEMBER(file, m_pLabelBigButton);
    file.button("onDoNothing", [](engine::Node*) {});
    BIND_BUTTON(file, MAccelerate, onButtonUse);
    file.button("onButtonCloseForm", &MAccelerate::onButtonClose);
}

void MAccelerate::onLoaded()
{
    revalidate();
    schedule("countdown", kCountdownSeconds, [this](float dt) { onCountDown(dt); });
    // Every mark pulses from the start, hidden or not, so setSelected() has only to switch their
    // visibility.
    for (const auto& mark : m_pSelectedIcon) {
        if (mark)
            mark->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                          engine::ScaleTo::create(kPulseSeconds, 1.0f)})));
    }
}

void MAccelerate::onButtonClose()
{
    closeMenu(this, false);
}

void MAccelerate::setBuilding(const std::string& key)
{
    _building = key;
    // Shows the building's time at once instead of at the next tick, up to a second later.
    onCountDown(0);
}

// Null when the popup's parent is not a NUIHud, so callers check it before use.
NUIHud* MAccelerate::hud() const
{
    return dynamic_cast<NUIHud*>(parent());
}

// Shows the count on slots that the player owns and the price on the others, then selects the
// first owned one. With counts 0, 2 and 1, slot 1 is selected and slot 0 shows its price; with
// none owned, slot 0 is selected for buying. A choice made by tapping is replaced.
void MAccelerate::revalidate()
{
    int firstOwned = -1;
    for (int slot = 0; slot < speedup::kSlots; ++slot) {
        const std::size_t at = std::size_t(slot);
        const int owned = speedup::ownedCount(playerItems(), itemIdOf(slot));
        const bool has = owned >= 1;
        if (has && firstOwned < 0)
            firstOwned = slot;
        if (m_pLabelNum[at]) {
            m_pLabelNum[at]->setVisible(has);
            m_pLabelNum[at]->setText(std::to_string(owned));
        }
        if (m_pSpriteCoin[at])
            m_pSpriteCoin[at]->setVisible(!has);
        if (m_pLabelCoin[at]) {
            m_pLabelCoin[at]->setVisible(!has);
            m_pLabelCoin[at]->setText(std::to_string(speedup::priceOf(shopRows(), itemIdOf(slot))));
        }
    }
    setSelected(firstOwned >= 0 ? firstOwned : 0, firstOwned >= 0);
}

// The flag only picks the button's caption; onButtonUse() looks for a stack again when it is
// pressed.
void MAccelerate::setSelected(int slot, bool owned)
{
    _selected = slot;
    if (m_pLabelBigButton)
        m_pLabelBigButton->setText(DatModuleUtil::getString(owned ? "item_hint_070" : "item_hint_071"));
    for (int other = 0; other < speedup::kSlots; ++other)
        if (const auto& mark = m_pSelectedIcon[std::size_t(other)])
            mark->setVisible(other == slot);
    onCountDown(0);
}

void MAccelerate::onButtonSelect(int slot)
{
    setSelected(slot, speedup::ownedCount(playerItems(), itemIdOf(slot)) > 0);
}

long MAccelerate::remainingSeconds() const
{
    const Value& city = dataStore()._userDataServer["city"];
    const Value& building = city[speedup::cityKeyOf(_building, city)];
    // The difference is negative while the end lies ahead: 90 seconds to go come as -90 and are
    // given as 90, while an end already past gives 0.
    const long diff = DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long(building["estimated"].getInt()));
    return diff <= 0 ? -diff : 0;
}

void MAccelerate::onCountDown(float)
{
    const long remaining = remainingSeconds();
    if (m_pLabelCDCurr)
        m_pLabelCDCurr->setText(DatModuleUtil::getTimeString(double(remaining)));
    if (m_pLabelCDAfterUsingItem)
        m_pLabelCDAfterUsingItem->setText(
            DatModuleUtil::getTimeString(double(speedup::remainingAfter(
                DatModuleUtil::getValueByID(dataStore()._itemTable["base"]["base"], itemIdOf(_selected)),
                remaining))));
}

void MAccelerate::onButtonUse()
{
    if (_busy)
        return;
    _busy = true;
    playClick();
    const std::string& ticket = itemIdOf(_selected);
    const std::string stack = speedup::firstStackOf(playerItems(), ticket);
    // This path leaves _busy set, so further presses are ignored until onItemUseCompleted() clears
    // it, on success and refusal alike.
    if (!stack.empty())
        return useTicket(stack);
    buyTicket(speedup::priceOf(shopRows(), ticket));
    _busy = false;
}

void MAccelerate::useTicket(const std::string& stack)
{
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    options.alertOnFailure = false;
    // A refusal has to reach the handler, which clears _busy and shows the alert itself.
    options.handleFailure = true;
    options.beforeMerge = dropUsedStack;
    ask(this, &MAccelerate::onItemUseCompleted, "backpack.use_item",
        {Value(stack), Value(JsonBox::Object{{"building_name", Value(_building)}})}, options);
}

void MAccelerate::buyTicket(int price)
{
    // Gold equal to the price is enough: 60 against 60 leaves 0 and passes, 50 leaves -10 and is
    // refused without a request.
    if (dataStore()._userDataServer["user"]["gold"].getInt() - price < 0) {
        if (NUIHud* owner = hud()) {
            owner->revalidate();
            owner->showSplashText(DatModuleUtil::getString("item_hint_030"));
        }
        return;
    }
    const std::string goods = speedup::goodsIdOf(shopRows(), itemIdOf(_selected));
    std::vector<Value> args;
    if (!goods.empty())
        args.emplace_back(goods);
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MAccelerate::onPurchaseTicket, "shop.buy_normal", std::move(args), options);
}

void MAccelerate::onItemUseCompleted(const Reply& reply)
{
    _busy = false;
    // The overlay went by identity: this refusal's alert shares its tag.
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceUseAlert);
        return;
    }
    // The parent is read here because closeIfUpgradeOver() may take the popup off it.
    refreshBuildingMenu(parent());
    closeIfUpgradeOver();
}

void MAccelerate::closeIfUpgradeOver()
{
    if (remainingSeconds() > 0)
        revalidate();
    else
        removeFromParent();
}

void MAccelerate::onPurchaseTicket(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlacePurchaseAlert);
        return;
    }
    if (NUIHud* owner = hud()) {
        owner->revalidate();
        // The row is found by the id that was sent, not by the selected slot, which may have
        // changed while the reply was on its way.
        const Value& row = DatModuleUtil::getValueByID(shopRows(), reply.request[1].getString());
        const Value& item =
            DatModuleUtil::getValueByID(dataStore()._itemTable["base"]["base"], row["uuid"].getString());
        owner->showSplashText(DatModuleUtil::localized(item, "name") +
                              DatModuleUtil::getString("item_hint_100"));
    }
    // The purchase does not spend the ticket; the redraw shows it as owned, and the next press
    // uses it.
    revalidate();
}
