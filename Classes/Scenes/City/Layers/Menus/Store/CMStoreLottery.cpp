/*
 * Lists the recharge products and pays for the marked one through whichever payment plugins can be
 * loaded. A purchase first asks the server to place an order; the reply is turned into a parameter
 * map for each loaded plugin, an alert goes up and the plugin is told to pay. Two paths lead on
 * from there: the alert's button asks the server to check the order, and a plugin that is listened
 * to reports its result, which is moved to the main thread. The alert and its order key link these
 * steps and are set and cleared together. Plugins outlive the tab, so the ones it listens to are
 * recorded and released when it leaves.
 */
#include "Scenes/City/Layers/Menus/Store/CMStoreLottery.h"

#include "App/ProtocolDynamic.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Services/Assert.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/PluginRegistry.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/GameAnalytics.h"
#include "Modules/IapModule.h"
#include "Overlays/Components/ItemGrid.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/ReceiptDrain.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "Scenes/City/Layers/Menus/Store/RechargeRules.h"
#include "UIExt/YKVList.h"

#include <algorithm>
#include <memory>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMStoreLottery);

namespace {

// Asks the player to close the alert once the payment is done; its button is what starts the order
// check.
constexpr const char* kOrderText = "支付完成后请关闭本窗口";
constexpr const char* kClose = "关闭";
constexpr int kTagHot = 7;
constexpr int kTagNew = 8;
constexpr int kTagSaleFirst = 9;

const Value& rechargeRows()
{
    return dataStore()._shopPage2Table["shop"]["base"];
}

// Gives a reference into the data store's table, or the null value for an unknown id. Don't keep
// it past a change of that table.
const Value& rowOf(const std::string& id)
{
    for (const Value& row : rechargeRows().getArray())
        if (row["id"].getString() == id)
            return row;
    return Value::null();
}

// A flag is off when empty or "0"; other text turns it on.
bool isSet(const Value& row, const char* field)
{
    const std::string& flag = row[field].getString();
    return !flag.empty() && flag != "0";
}

/// A plugin of the kind that pays: the channel protocol or the framework's in-app purchase.
enum class Kind { Dynamic, InApp };

/// Pays through a plugin that the registry makes under that name, when it is of that kind.
Plugin* load(const std::string& name, Kind kind)
{
    // The router's name can come out empty; that counts as no plugin and the registry is not
    // asked.
    if (name.empty())
        return nullptr;
    PluginRegistry& registry = PluginRegistry::shared();
    // The casts give both arms of the conditional the same type.
    return kind == Kind::Dynamic ? static_cast<Plugin*>(registry.load<ProtocolDynamic>(name))
                                 : static_cast<Plugin*>(registry.load<PurchasePlugin>(name));
}

void pay(Plugin* plugin, const StringMap& info)
{
    // The two plugin kinds share no payment call, so the actual type picks one. A null plugin, or
    // one of neither type, is passed over.
    if (auto* channel = dynamic_cast<ChannelPlugin*>(plugin))
        channel->payForProduct(info);
    else if (auto* purchase = dynamic_cast<PurchasePlugin*>(plugin))
        purchase->payForProduct(info);
}

/// The router's plugin: the protocol that the router script names, or else its channel.
std::string routerPlugin()
{
    const std::string protocol = DatModuleUtil::getProtocolType();
    return protocol.empty() ? DatModuleUtil::getChannelType() : protocol;
}

/// What a branch of the payment knows of the order.
struct Order {
    // The row, item and reply below are references, so an Order must not outlive the reply handler
    // that builds it, nor be kept by a plugin callback.
    std::string productId;
    const Value& row;
    const Value& item;
    const Value& reply;
    // The whole number at the start of the row's price text, read with atoi: "30" gives 30, "12.5"
    // gives 12, and text with no leading number gives 0.
    int rmb;
    std::string name;
};

// Reports that a charge has begun. doPayResult later reports success under the alert's key, so the
// id given here has to be the one that the branch's keyIsOrderId selects; otherwise the two
// reports do not match up.
void notifyTalkingData(const std::string& orderId, const Order& order)
{
    TDCCVirtualCurrency::onChargeRequest(orderId, order.name, recharge::getnumfromstr(order.row["rmb"].getString()),
                                         "CNY",
                                         recharge::getnumfromstr(DatModuleUtil::localized(order.item, "itemdesc")),
                                         DatModuleUtil::getTalkingDataChannelID());
}

// Converts yuan to fen, a hundredth of a yuan: 6 becomes "600". Some branches below send fen and
// others whole yuan, so check which one a plugin takes before copying a map.
std::string fen(int rmb)
{
    return std::to_string(rmb * 100);
}

/// One way of paying an order, tried in the order of the table below.
struct Branch {
    // The name given to the registry; a branch whose plugin does not load is passed over.
    std::string plugin;
    Kind kind;
    /// Builds the map, does what comes before paying, and gives false to skip the payment.
    std::function<bool(const Order&, StringMap&, Plugin&)> prepare;
    // Whether the tab takes the plugin's result. Without it no result arrives, and only the
    // alert's button leads on.
    bool listens;
    // Gives the alert the accept text instead of the close text, and also places it at the origin.
    bool buttonAccept;
    // Which id the alert keeps for the later check: the order id inside order_data when true, the
    // reply's transaction_id when false.
    bool keyIsOrderId;
};

// Built afresh for each order, so the router's plugin name is the current one. A plugin added here
// needs its name in anyChannelPlugin() too, or no order is placed for it.
std::vector<Branch> branches()
{
    // The lambdas below capture this by value, because they are returned in the table and outlive
    // this function's locals.
    auto orderId = [](const Order& order) { return order.reply["order_data"]["order_id"].getString(); };
    return {
        {"DynamicWdjPay", Kind::Dynamic,
         [orderId](const Order& o, StringMap& map, Plugin& plugin) {
             map = {{"productDesc", o.row["ConversionRatio"].getString()},
                    {"productPrice", fen(o.rmb)},
                    {"WdjPayOutOrderNo", orderId(o)},
                    {"productName", o.name}};
             plugin.setDebugMode(true);
             return true;
         },
         false, false, false},
        {"IAPGrlpay", Kind::InApp,
         [](const Order& o, StringMap& map, Plugin&) {
             // The private data joins server, player and transaction with underscores: server 3,
             // uid 42 and transaction T9 give "3_42_T9". The price goes in fen.
             map = {{"GlrPayConversionRatio", o.row["ConversionRatio"].getString()},
                    {"GlrPayPromptMessage", o.row["PromptMessage"].getString()},
                    {"GlrPayPrivateData", std::to_string(dataStore().getServerID()) + "_" +
                                              dataStore()._loginData["data"]["player_data"]["uid"].getString() + "_" +
                                              o.reply["transaction_id"].getString()},
                    {"GlrPayPaymoney", fen(o.rmb)}};
             return true;
         },
         false, false, false},
        {"IAPAlipay", Kind::InApp,
         [orderId](const Order& o, StringMap& map, Plugin&) {
             // The price here is in whole yuan, unlike the branches that call fen(): an order of
             // 30 is sent as "30".
             map = {{"productDesc", o.row["ConversionRatio"].getString()},
                    {"productName", o.row["PromptMessage"].getString()},
                    {"alipayOutTradeNo", orderId(o)},
                    {"productPrice", std::to_string(o.rmb)}};
             // Uses the order id, in step with keyIsOrderId being true for this branch.
             notifyTalkingData(orderId(o), o);
             return true;
         },
         true, false, true},
        {routerPlugin(), Kind::Dynamic,
         [orderId](const Order& o, StringMap& map, Plugin& plugin) {
             // The ware is looked up by the row's price text, not by the product id, so products
             // of equal price get the same ware.
             const auto ware = recharge::wareOf(o.row["rmb"].getString());
             // A price the channel does not sell cannot be paid for.
             ENGINE_ASSERT(ware.has_value());
             // If the assertion lets the run go on, false makes the caller leave out both the
             // alert and the payment for this branch.
             if (!ware)
                 return false;
             const Value& user = dataStore()._userDataServer["user"];
             map = {{"order_id", orderId(o)},
                    {"submit_time", o.reply["order_data"]["submit_time"].getString()},
                    {"productCPParam", o.reply["order_data"]["cpparam"].getString()},
                    {"loginServer", dataStore()._routerData["url"].getString()},
                    {"productPrice", std::to_string(o.rmb)},
                    {"productId", o.productId},
                    {"productName", o.name},
                    {"productDesc", o.row["ConversionRatio"].getString()},
                    {"productConsumeCode", o.row["ConsumeCode"].getString()},
                    {"waresid", ware->waresid},
                    {"exchangrate", std::to_string(ware->exchangrate)},
                    {"roleId", user["uid"].getString()},
                    {"roleName", user["username"].getString()},
                    {"roleLevel", std::to_string(dataStore()._userDataServer["city"]["hq"]["lv"].getInt())},
                    {"zoneId", std::to_string(dataStore()._selectedServer["server_id"].getInt())},
                    {"zoneName", dataStore()._selectedServer["server_name"].getString()}};
             notifyTalkingData(orderId(o), o);
             plugin.setDebugMode(true);
             // A static member, so this clears it for the whole class rather than for this one
             // plugin; it happens before pay() is reached.
             ProtocolDynamic::m_bPaying = false;
             return true;
         },
         true, true, true},
        {"IAPChinaMobile", Kind::InApp,
         [](const Order& o, StringMap& map, Plugin& plugin) {
             map = {{"productDesc", o.row["ConversionRatio"].getString()},
                    {"productConsumeCode", o.row["ConsumeCode"].getString()},
                    {"productCPParam", o.reply["order_data"]["cpparam"].getString()},
                    {"productPrice", fen(o.rmb)},
                    {"productName", o.name}};
             plugin.setDebugMode(true);
             return true;
         },
         false, false, false},
        {"IAPGooglePlay", Kind::InApp,
         [](const Order& o, StringMap& map, Plugin& plugin) {
             const Value& sku = o.row["sku"];
             // A row without a sku is sold as "premium".
             map = {{"productDesc", o.row["ConversionRatio"].getString()},
                    {"productSku", sku.isNull() ? "premium" : sku.getString()},
                    {"account", Settings::shared().getString("username")},
                    {"productPrice", fen(o.rmb)},
                    {"productName", o.name}};
             // This branch has keyIsOrderId false, so the charge is reported under the transaction
             // id, the same key that the alert keeps.
             notifyTalkingData(o.reply["transaction_id"].getString(), o);
             plugin.setDebugMode(true);
             return true;
         },
         true, false, false},
        {"DynamicQihooPay", Kind::Dynamic,
         [orderId](const Order& o, StringMap& map, Plugin& plugin) {
             const Value& user = dataStore()._userDataServer["user"];
             map = {{"productPrice", fen(o.rmb)},
                    {"productId", o.productId},
                    {"productName", o.name},
                    {"order_id", orderId(o)},
                    {"appName", DeviceModule::getAppName()},
                    {"appUserName", user["username"].getString()},
                    {"appUserId", user["uid"].getString()}};
             plugin.setDebugMode(true);
             return true;
         },
         true, false, true},
        {"DynamicDJGame", Kind::Dynamic,
         [orderId](const Order& o, StringMap& map, Plugin&) {
             // The price goes in whole yuan, and the key is spelled orderId here where other maps
             // use order_id.
             map = {{"productPrice", std::to_string(o.rmb)}, {"orderId", orderId(o)}};
             return true;
         },
         true, true, true},
    };
}

/// The plugins that pay before an order is placed, in the order they are tried.
bool anyChannelPlugin()
{
    // Together with the three names below, this covers the same plugins as branches(). Keep the
    // two in step: a name found only here would place an order that no branch pays. The order does
    // not matter for the answer, which is just whether one of them loads.
    static const std::array<std::pair<const char*, Kind>, 5> kFirst = {{{"IAPGrlpay", Kind::InApp},
                                                                        {"IAPAlipay", Kind::InApp},
                                                                        {"IAPChinaMobile", Kind::InApp},
                                                                        {"DynamicWdjPay", Kind::Dynamic},
                                                                        {"IAPGooglePlay", Kind::InApp}}};
    for (const auto& [name, kind] : kFirst)
        if (load(name, kind))
            return true;
    // The router's name is read on each call; in the static table above it would be fixed at its
    // first value.
    return load("DynamicQihooPay", Kind::Dynamic) || load(routerPlugin(), Kind::Dynamic) ||
           load("DynamicDJGame", Kind::Dynamic);
}

void setListener(Plugin* plugin, PayResultListener* listener)
{
    // Picks the call by the plugin's actual type, as pay() does. A null listener ends the
    // listening.
    if (auto* channel = dynamic_cast<ChannelPlugin*>(plugin))
        channel->setPayResultListener(listener);
    else if (auto* purchase = dynamic_cast<PurchasePlugin*>(plugin))
        purchase->setPayResultListener(listener);
}

} // namespace

CMStoreLottery::~CMStoreLottery()
{
    // Covers a tab that is destroyed while still listening. After onExit the list is empty and
    // nothing happens here.
    for (Plugin* plugin : _listenedPlugins)
        setListener(plugin, nullptr);
}

void CMStoreLottery::bind(Binder& file)
{
    BIND_MEMBER(file, m_pLabelBasePropName);
    BIND_MEMBER(file, m_pItemList);
    BIND_MEMBER(file, m_pLabelAdvancedProp);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pLabelBasePropValue);
}

void CMStoreLottery::onLoaded()
{
    if (auto* list = childByTag<YKVList>(1)) {
        list->setIsClippingEnabled(true);
        list->setKnobImage(nullptr);
    }
}

NUIHud* CMStoreLottery::hud() const
{
    return CMStore::hudAboveTab(*this);
}

void CMStoreLottery::onEnter()
{
    Layer::onEnter();
    revalidate();
    Value& rows = dataStore()._shopPage2Table.member("shop").member("base");
    // Adds the display text that the cards read: an rmb of "6" gives a _price of "6元". Null rows
    // are passed over.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].isNull())
            rows.element(i).member("_price") = rows[i]["rmb"].getString() + "元";
    // The cards take their text when they are built, so they have to be built again now that
    // _price is in place.
    revalidate();
}

void CMStoreLottery::onExit()
{
    // The plugins outlive the tab: none may call it once it has gone.
    for (Plugin* plugin : std::exchange(_listenedPlugins, {}))
        setListener(plugin, nullptr);
    Layer::onExit();
}

// Rebuilds the whole list from the data store. Clearing it drops the marks as well, so the choice
// goes back to the first product.
void CMStoreLottery::revalidate()
{
    if (!m_pItemList)
        return;
    m_pItemList->clear();
    SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    const JsonBox::Array& rows = rechargeRows().getArray();
    Node* row = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Each fourth product opens a new row: products 0 to 3 share the first and product 4
        // begins the second. If the row file cannot be read, the build stops, since the next cards
        // would have no row to go in.
        if (i % 4 == 0) {
            row = readMenuFile(kRowFile, this);
            if (!row)
                return;
            row->setPosition({});
            m_pItemList->appendChild(row);
        }
        Node* card = itemgrid::card(*row, int(i % 4));
        if (!card)
            continue;
        const Value& product = rows[i];
        const Value& item = itemgrid::itemTemplate(product["uuid"].getString());
        if (auto* name = card->childByTag<Label>(itemgrid::kTagName))
            name->setText(DatModuleUtil::localized(item, "name"));
        if (auto* price = card->childByTag<Label>(3))
            price->setText(product["_price"].getString());
        itemgrid::setCardId(*card, product["id"].getString(), [this](Node* sender) { onButtonItemSelected(sender); });
        if (Node* hot = card->childByTag(kTagHot))
            hot->setVisible(isSet(product, "ishot"));
        if (Node* fresh = card->childByTag(kTagNew))
            fresh->setVisible(isSet(product, "isnew"));
        // The value picks one of five badges with neighbouring tags, counted from 1: "3" shows tag
        // 9 + 2 = 11 and hides the other four. A value outside "1" to "5" hides them all.
        const std::string& sale = product["issale"].getString();
        for (int k = 0; k < 5; ++k)
            if (Node* badge = card->childByTag(kTagSaleFirst + k))
                badge->setVisible(sale == std::to_string(k + 1));
        // Marks the first product, so that there is a choice before any tap.
        if (i == 0) {
            itemgrid::setMarked(*card, true);
            setCurrentDisplayingItem(product["uuid"].getString());
        }
        itemgrid::setItemPicture(*card, item);
    }
}

void CMStoreLottery::onButtonItemSelected(Node* sender)
{
    playClick();
    Node* card = itemgrid::cardOfButton(sender);
    if (!card || !m_pItemList)
        return;
    itemgrid::forEachCard(*m_pItemList, [](Node& each) { itemgrid::setMarked(each, false); });
    itemgrid::setMarked(*card, true);
    // The card holds only the product's id, so the template to show is found through its row.
    setCurrentDisplayingItem(rowOf(itemgrid::cardId(*card))["uuid"].getString());
}

// Reads the choice back from the marks on the cards. Gives an empty string when there is no list
// or no marked card.
std::string CMStoreLottery::getCurrentItemID() const
{
    std::string id;
    bool found = false;
    if (m_pItemList)
        itemgrid::forEachCard(*m_pItemList, [&](Node& card) {
            // The walk goes on over the remaining cards after a match, so the flag keeps the first
            // one found.
            if (!found && itemgrid::isMarked(card)) {
                id = itemgrid::cardId(card);
                found = true;
            }
        });
    return id;
}

void CMStoreLottery::setCurrentDisplayingItem(const std::string& templateId)
{
    if (m_pLabelDesc)
        m_pLabelDesc->setText(DatModuleUtil::localized(itemgrid::itemTemplate(templateId), "itemdesc"));
}

void CMStoreLottery::alertOnStore(const std::string& text)
{
    if (CMStore* store = _storeRef.get())
        showAlertOn(store, text, kPlaceOnMenu.z, kPlaceOnMenu.tag);
}

void CMStoreLottery::onButtonPurchase()
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    const std::string id = getCurrentItemID();
    // With a payment plugin present, the server places the order first; nothing is paid until
    // onPlaceOrderServerCallback has the order's ids.
    if (anyChannelPlugin()) {
        // Failed replies are passed to the handler, which shows its own alert and takes the
        // loading overlay down.
        store->askForTab("shop.place_order", {Value(id), Value(DatModuleUtil::getChannelType())},
                         callback(this, &CMStoreLottery::onPlaceOrderServerCallback),
                         {.alertOnFailure = false, .handleFailure = true, .requireResultOne = true});
        return;
    }
    if (id.empty())
        return;
    // The platform's store here takes no purchase and never calls back, so nothing is left waiting.
    alertOnStore(DatModuleUtil::getString("item_hint_008"));
}

void CMStoreLottery::listenTo(Plugin* plugin)
{
    setListener(plugin, this);
    // Setting the listener again is harmless, but a plugin is recorded once even after several
    // orders, so that it is released once.
    if (std::ranges::find(_listenedPlugins, plugin) == _listenedPlugins.end())
        _listenedPlugins.push_back(plugin);
}

void CMStoreLottery::onPlaceOrderServerCallback(const Reply& reply)
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    if (!reply.succeeded()) {
        alertOnStore(errorTextOr("", reply.response));
        store->removeLoading();
        return;
    }
    // Taken from the request, so the order is built for the product that was asked for even if the
    // mark has moved.
    const std::string productId = reply.request[1].getString();
    const Value& row = rowOf(productId);
    const Value& item = itemgrid::itemTemplate(row["uuid"].getString());
    const Order order{productId, row, item, reply.response, std::atoi(row["rmb"].getString().c_str()),
                      DatModuleUtil::localized(item, "name")};
    bool paid = false;
    for (const Branch& branch : branches()) {
        Plugin* plugin = load(branch.plugin, branch.kind);
        if (!plugin)
            continue;
        StringMap map;
        // Told before paying, so that a result which comes at once is heard.
        if (branch.listens)
            listenTo(plugin);
        // A branch that declines leaves no alert and does not count as paid.
        if (!branch.prepare(order, map, *plugin))
            continue;
        // Must name the same id that the branch gave to notifyTalkingData, and is the one later
        // sent to check the order.
        const std::string key = branch.keyIsOrderId ? reply["order_data"]["order_id"].getString()
                                                    : reply["transaction_id"].getString();
        // The alert goes up before pay(), because doPayResult reports a success only if it finds
        // both the alert and its key.
        showOrderAlert(key, branch.buttonAccept ? DatModuleUtil::getString("globe_accpect") : kClose,
                       branch.buttonAccept);
        pay(plugin, map);
        paid = true;
    }
    // After a payment, showOrderAlert has dealt with the overlay. With no branch paid, nothing
    // else would remove it, so it goes here.
    if (!paid)
        store->removeLoading();
}

// Puts up the alert that waits for the player and remembers the order it belongs to. Without a
// window or an alert, it returns and leaves the earlier alert and key alone.
void CMStoreLottery::showOrderAlert(const std::string& orderKey, const std::string& buttonText, bool atOrigin)
{
    CMStore* store = _storeRef.get();
    NUIAlert* alert = store ? NUIAlert::createWithText(store, kOrderText, buttonText) : nullptr;
    if (!alert)
        return;
    alert->setTarget(this, &CMStoreLottery::onButtonCheckFinishedOrder);
    if (atOrigin)
        alert->setPosition({});
    // The wait for the server is over, so the overlay gives way to the alert.
    store->removeLoading();
    // One order alert at a time: a newer one takes the old one's place, and the stored key changes
    // with it.
    if (Node* old = _orderAlert.get())
        old->removeFromParent();
    store->addChild(alert, kZOrderAlert, CMStore::kTagPointer);
    _orderAlert = alert;
    _orderKey = orderKey;
}

// Code 0 is success and other codes are failures. The message is copied into the posted task,
// because the reference may no longer be valid when that task runs.
void CMStoreLottery::onPayResult(int code, const std::string& message, const StringMap&)
{
    // The plugin may call from its own thread: the tab is touched on the main thread only, if it lasts.
    Scheduler::shared().post(whileAlive(this, [this, success = code == 0, message] { doPayResult(success, message); }));
}

// Runs on the main thread. A success leaves the order alert up, since the player's button press is
// what asks the server to check the order; a failure replaces it.
void CMStoreLottery::doPayResult(bool success, const std::string& message)
{
    m_bPaySuccess = success;
    _payMessage = message;
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    if (success) {
        // The charge is reported only while an order is waiting, under the key the alert was
        // opened with. Once the button has been pressed or a failure shown, both are cleared and
        // nothing is reported.
        if (_orderAlert.get() && !_orderKey.empty())
            TDCCVirtualCurrency::onChargeSuccess(_orderKey);
        return;
    }
    // This alert gets no target, so closing it does not send an order check. It is made before the
    // old one is removed; if it cannot be made, the order alert and its key stay as they are.
    NUIAlert* alert = NUIAlert::createWithText(store, _payMessage, DatModuleUtil::getString("globe_accpect"));
    if (!alert)
        return;
    alert->setPosition({});
    if (Node* old = _orderAlert.get())
        old->removeFromParent();
    _orderAlert = nullptr;
    _orderKey.clear();
    store->addChild(alert, kZOrderAlert, CMStore::kTagPointer);
}

void CMStoreLottery::onButtonCheckFinishedOrder(NUIAlert*)
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    // Takes the key and clears it in one step, so the order is no longer waiting when the request
    // goes out.
    const std::string key = std::exchange(_orderKey, {});
    _orderAlert = nullptr;
    store->askForTab("shop.check_finished_order", {Value(key)}, callback(this, &CMStoreLottery::onCheckFinishedOrder));
}

void CMStoreLottery::onCheckFinishedOrder(const Reply& reply)
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    // The HUD is refreshed only when the server confirms the order; the overlay from askForTab is
    // removed after either outcome.
    if (reply.succeeded()) {
        if (NUIHud* parentHud = hud())
            parentHud->revalidate();
    } else {
        alertOnStore(errorTextOr("", reply.response));
    }
    store->removeLoading();
}

void CMStoreLottery::onPurchaseCompleted(void*)
{
    verifyPurchase();
}

void CMStoreLottery::verifyPurchase()
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    _drain = ReceiptDrain::create(store);
    ReceiptDrain* drain = _drain.get();
    // The callback is set before the check starts, so that a credit which comes at once is not
    // missed. It runs only while the tab lasts, and looks the HUD up at that time.
    drain->setOnCredited(whileAlive(this, [this] {
        if (NUIHud* parentHud = hud())
            parentHud->revalidate();
    }));
    drain->verifyPurchase();
}
