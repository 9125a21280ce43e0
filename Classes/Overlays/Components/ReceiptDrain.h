#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Scene/Node.h"
#include "Json/Value.h"

#include <functional>
#include <string>

class LoadingLayer;

/// Credits the purchases that were paid but are not yet in the player's account: each stored receipt
/// is placed as an order and exchanged for its gold, one after the other, until none is left.
///
/// The city runs it on every entry and the store's recharge tab after a purchase through the platform's
/// store, so a purchase that was cut off by a crash or a lost connection is credited at the next chance,
/// and only once.
class ReceiptDrain : public engine::Ref {
public:
    /// The overlay and the alerts go on `host`.
    static ReceiptDrain* create(engine::Node* host) { return engine::make<ReceiptDrain>(host); }
    explicit ReceiptDrain(engine::Node* host) : _host(host) {}

    /// Called once no receipt is left; a failure ends the drain without it.
    void setOnDrained(std::function<void()> handler) { _onDrained = std::move(handler); }
    /// Called after each receipt whose gold has been credited.
    void setOnCredited(std::function<void()> handler) { _onCredited = std::move(handler); }

    /// Takes the first stored receipt, or reports the drain finished.
    void verifyPurchase();

    static constexpr int kZLoading = 1;
    static constexpr int kZAlert = 1;
    static constexpr int kTagAlert = 1;

private:
    void onPlaceOrder(engine::Node* sender, void* data);
    void onBuyExchange(engine::Node* sender, void* data);
    void fail(const JsonBox::Value& response);
    void settle(const JsonBox::Value& response);
    void showOverlay();
    void removeOverlay();

    engine::WeakPtr<engine::Node> _host;
    engine::WeakPtr<LoadingLayer> _overlay;
    int _slot = -1;
    std::function<void()> _onDrained;
    std::function<void()> _onCredited;
};

/// The shop row whose "cost_gold" names the product: its "id", or empty when none does.
std::string orderIdOfProduct(const JsonBox::Value& shopTable, const std::string& productId);
