#pragma once

#include "App/ChannelListeners.h"

#include <functional>

/// One purchase of a channel protocol at a time: the protocol's class-wide flag, and the product
/// that is being paid for, which goes back to the listener with the result.
class ChannelPayment {
public:
    /// `paying` is the flag that all objects of one protocol share.
    explicit ChannelPayment(bool& paying) : _paying(paying) {}

    /// Refuses while another payment runs and when `productInfo` is empty. `pay` hands the product to
    /// the channel; when it cannot, the payment fails at once rather than blocking every later one.
    void start(const engine::StringMap& productInfo, PayResultListener* listener,
               const std::function<bool(const engine::StringMap&)>& pay);
    void finish(int code, const std::string& message, PayResultListener* listener);

private:
    bool& _paying;
    engine::StringMap _productInfo;
};
