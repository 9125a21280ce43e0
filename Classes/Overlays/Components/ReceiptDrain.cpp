/*
 * Works through stored receipts as a loop of callbacks. verifyPurchase takes a receipt and sends
 * shop.place_order, onPlaceOrder follows it with shop.buy_exchange, and onBuyExchange settles the
 * receipt and calls verifyPurchase again. _slot is what ties these steps to one receipt, and a
 * failure at either reply breaks the loop, leaving the rest for the next verifyPurchase.
 */
#include "Overlays/Components/ReceiptDrain.h"

#include "Engine/Services/Clock.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/IapModule.h"
#include "Modules/NetModule.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SceneFileHelper.h"

#include <fmt/core.h>

using JsonBox::Value;

namespace {

const Value& responseOf(void* data)
{
    return (*static_cast<const Value*>(data))["response"];
}

void fileNews(const Value& response)
{
    // The refusal path needs no merge, so this is the standard handling without its alert.
    handleReplyStandard(nullptr, {Value::null(), response}, {.alertOnFailure = false});
}

/// A transport failure, or a receipt that the server has already credited, leaves it for another try.
bool keepsReceipt(const Value& response)
{
    return response["repeat"].getInt() == 1 || response["err"].getInt() == -1;
}

} // namespace

// The scan doesn't stop at a match, so the last of several rows with that product wins.
std::string orderIdOfProduct(const Value& shopTable, const std::string& productId)
{
    std::string id;
    for (const Value& row : shopTable["shop"]["base"].getArray())
        if (row["cost_gold"].getString() == productId)
            id = row["id"].getString();
    return id;
}

void ReceiptDrain::verifyPurchase()
{
    std::string receipt;
    std::string productId;
    _slot = IapModuleUtil::getReceipt(receipt, productId);
    if (_slot == IapModuleUtil::kNoReceipt) {
        removeOverlay();
        if (_onDrained)
            _onDrained();
        return;
    }
    const std::string orderId = orderIdOfProduct(DatModule::sharedDatModule()->_shopPage2Table, productId);
    NetModule* batch = NetModule::create(this, false);
    batch->addRequest(this, &ReceiptDrain::onPlaceOrder, "shop.place_order", {orderId});
    batch->send();
    showOverlay();
}

void ReceiptDrain::onPlaceOrder(engine::Node*, void* data)
{
    const Value& response = responseOf(data);
    fileNews(response);
    if (response["result"].getInt() == 0)
        return fail(response);

    std::string receipt;
    std::string productId;
    // Read again by slot, since no field keeps the receipt's text between the two requests; the
    // transaction_id just received goes out with it.
    IapModuleUtil::getReceiptByIndex(_slot, receipt, productId);
    NetModule* batch = NetModule::create(this, false);
    batch->addRequest(this, &ReceiptDrain::onBuyExchange, "shop.buy_exchange",
                      {Value(JsonBox::Object{{"receipt", receipt},
                                             {"transaction_id", response["transaction_id"].getString()}})});
    batch->send();
}

void ReceiptDrain::onBuyExchange(engine::Node*, void* data)
{
    const Value& response = responseOf(data);
    const bool credited = response["result"].getInt() != 0;
    // The merge comes first, so that the counters show the new gold.
    fileNews(response);
    if (credited && _onCredited)
        _onCredited();
    // Three outcomes: credited settles and goes on; refused settles too, so that the receipt isn't
    // tried again, and then ends in fail; a failed reply with repeat 1 or err -1 keeps the receipt
    // and ends the same way.
    if (credited || !keepsReceipt(response))
        settle(response);
    if (!credited)
        return fail(response);
    // The credited receipt has been erased by now; without that the next round could take it up
    // again.
    verifyPurchase();
}

void ReceiptDrain::settle(const Value&)
{
    // Erasing gives back the product id, which the log entry below needs.
    const std::string productId = IapModuleUtil::eraseReceipt(_slot);
    DatModule& data = *DatModule::sharedDatModule();
    const long now = static_cast<long>(engine::Clock::shared().now());
    data.logEvtPurchase(Value(JsonBox::Object{
        {"uid", data._userDataServer["user"]["uid"].getString()},
        {"svr", fmt::format("{}", data.getServerID())},
        {"pid", productId},
        {"date", DatModuleUtil::getDate(now)},
        {"time", DatModuleUtil::getTime(now)},
    }));
}

void ReceiptDrain::fail(const Value& response)
{
    removeOverlay();
    // The host is held weakly and may have closed while the request was under way, in which case
    // the failure passes without an alert.
    if (engine::Node* host = _host.get(); host && host->isRunning())
        showAlertOn(host, NetModule::getErrorText(response, DatModuleUtil::getString("item_hint_008")), kZAlert,
                    kTagAlert);
}

void ReceiptDrain::showOverlay()
{
    engine::Node* host = _host.get();
    // The overlay stays up between receipts, and verifyPurchase asks for it on each round; the
    // second test keeps it to one.
    if (!host || _overlay)
        return;
    if (LoadingLayer* overlay = LoadingLayer::read(host)) {
        SceneFileHelper::alignCenter(overlay);
        host->addChild(overlay, kZLoading, kTagLoading);
        _overlay = overlay;
    }
}

void ReceiptDrain::removeOverlay()
{
    // By identity: an alert on the host may carry the overlay's tag.
    if (LoadingLayer* overlay = _overlay.get())
        overlay->removeFromParent();
    _overlay = nullptr;
}
