/*
 * Runs the house menu: it shows the coin yield and the time until the next collection, sends the
 * collection and books the result. Entering draws everything once, and the countdown then
 * refreshes just the timers. A successful reply starts a coin flying to the city bar, updates the
 * player's data and only then has the hud redraw. The flight is decoration: when a node it needs
 * is missing it gives up, and the booking goes on regardless.
 */
#include "Scenes/City/Layers/Menus/House/CMHouse.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Requests.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Building/BuildingRules.h"
#include "Scenes/City/Layers/Menus/Building/Garrison.h"

#include <fmt/core.h>

using JsonBox::Value;

DECLARE_MENU(CMHouse);

namespace {

constexpr const char* kCoinFile = "collect_coin.ccbi";
constexpr int kTagCoinStart = 10;
// The path to the coin counter: child 1 of the city menu bar, then child 10 of that node.
constexpr int kTagBarCoins = 1;
constexpr int kTagBarCoinCounter = 10;
constexpr float kCoinFlight = 0.9f;
constexpr float kCoinEase = 0.7f;

// Returned as a mutable reference, because onHouseCollect writes the gain and the server's patch
// straight into the shared data.
Value& player()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

} // namespace

void CMHouse::bind(engine::Binder& file)
{
    CMBuilding::bind(file);
    BIND_MEMBER(file, m_pLabelCooldownTitle);
    BIND_MEMBER(file, m_pLabelCooldown);
    BIND_MEMBER(file, m_pLabelGainCoin);
    BIND_MEMBER(file, m_pMenuItemStationSamuri);
    BIND_MEMBER(file, mBtnFormation);
    BIND_BUTTON(file, CMHouse, onButtonImpose);
    // One handler serves both button names, so either button opens the garrison for the house.
    const auto station = [this](engine::Node*) {
        playClick();
        garrison::open(*this, "house");
    };
    file.button("onButtonStation", station);
    file.button("onButtonStationSamuri", station);
}

void CMHouse::onEnter()
{
    CMBuilding::onEnter();
    revalidate();
}

// Rereads the house's level from the city entry, so it also serves after the data has changed.
void CMHouse::revalidate()
{
    refreshUpgradeBlock();
    const Value& row = DatModuleUtil::getValueByID(DatModuleUtil::getDataBase("house"), cityEntry()["lv"].getInt());
    const int coin = DatModuleUtil::intOf(row["MoneyProduct"]);
    // The plain yield comes first and the one with the station bonus in brackets, in the form
    // "100(120)".
    m_pLabelGainCoin->setText(
        fmt::format("{}({})", coin, buildings::withBonus(coin, DatModuleUtil::getCurrentStationEffectHouseCollect())));
    showCollectionCountdown();
    if (!garrison::stationedSamurai(cityEntry()).empty())
        m_pMenuItemStationSamuri->setVisible(true);
}

void CMHouse::showCollectionCountdown()
{
    // The time is read anew on each tick, so a new "next_collect_time" shows up without further
    // calls.
    showTimer(m_pLabelCooldownTitle, m_pLabelCooldown, cityEntry()["next_collect_time"].getInt64(), true);
}

void CMHouse::onCountdown(float)
{
    tickUpgradeBlock();
    showCollectionCountdown();
}

// The options go with onHouseCollect, which gets failed replies as well, shows the alert itself
// and merges "base_data" itself.
void CMHouse::onButtonImpose()
{
    SndModule::sharedSndModule()->playEffect("sfx_coin");
    AskOptions options;
    options.overlayZ = 1;
    options.alertOnFailure = false;
    options.handleFailure = true;
    options.handlerTakesPatch = true;
    ask(this, &CMHouse::onHouseCollect, "house.collect", {}, options);
}

void CMHouse::onHouseCollect(const Reply& reply)
{
    // Returns before any data is touched, so a refused collection leaves the coin count alone.
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_075")),
                    kPlaceAlert.z, kPlaceAlert.tag);
        return;
    }
    flyCoin();
    const std::int64_t coin = reply["data"]["coin"].getInt64();
    Value& state = player();
    // The gain is added first, 500 and 120 making 620, and the server's "base_data" is merged
    // after it. The hud is refreshed last, so that it reads the final figures.
    state.member("user").member("coin") = state["user"]["coin"].getInt64() + coin;
    const std::string text = fillText(DatModuleUtil::getString("item_hint_074"), {std::to_string(coin)});
    DatModule::updateUserDataServer(state, reply["base_data"]);
    if (auto* hud = dynamic_cast<NUIHud*>(parent())) {
        hud->showSplashText(text);
        hud->revalidate();
    }
}

void CMHouse::flyCoin()
{
    engine::Node* layer = readMenuFile(kCoinFile, this);
    if (!layer)
        return;
    // Added before any conversion, since converting to and from world coordinates needs the layer
    // to stand in the node tree.
    addChild(layer, 0);
    engine::Node* start = layer->childByTag(kTagCoinStart);
    if (!start || !mBtnFormation || !mBtnFormation->parent())
        return;
    // A node's position is in its parent's space, so the button's parent takes it to the world and
    // the layer brings it into its own space.
    start->setPosition(layer->convertToNode(mBtnFormation->parent()->convertToWorld(mBtnFormation->position())));
    engine::SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    engine::Sprite* coin = engine::Sprite::createWithFrameName("ui__arena__icon_coin.png");
    if (!coin)
        return;
    coin->setAnchor({1, 0.5f});
    coin->setPosition(start->position());
    layer->addChild(coin);
    // Walks down from the hud to the counter, checking each step; without a counter there is no
    // target and no flight.
    engine::Node* bar = parent() ? parent()->childByTag(CityHud::kTagCityMenuBar) : nullptr;
    engine::Node* coins = bar ? bar->childByTag(kTagBarCoins) : nullptr;
    engine::Node* counter = coins ? coins->childByTag(kTagBarCoinCounter) : nullptr;
    if (!counter)
        return;
    // The counter's position is relative to coins, hence the conversion through coins and not
    // through the counter.
    const engine::Vec2 target = layer->convertToNode(coins->convertToWorld(counter->position()));
    // The move takes 0.9 seconds with easing, and the call hides the coin once it has arrived.
    coin->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::MoveTo::create(kCoinFlight, target), engine::Easing::In, kCoinEase),
         engine::Call::createWithTarget([this](engine::Node* flown) { callBackCoinAnim(flown); })}));
}

void CMHouse::callBackCoinAnim(engine::Node* coin)
{
    coin->setVisible(false);
}
