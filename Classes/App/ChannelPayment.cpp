/*
 * Lets one payment run at a time: start raises the shared flag and keeps the product, and finish
 * lowers the flag and hands the product back with the result. A start that comes in between is
 * only logged, so its listener hears nothing.
 */
#include "App/ChannelPayment.h"

#include "Engine/Base/Log.h"

#include <utility>

namespace {

constexpr int kPayFailed = 1;

} // namespace

void ChannelPayment::start(const engine::StringMap& productInfo, PayResultListener* listener,
                           const std::function<bool(const engine::StringMap&)>& pay)
{
    if (_paying) {
        engine::logInfo("Now is paying");
        return;
    }
    if (productInfo.empty()) {
        if (listener)
            listener->onPayResult(kPayFailed, "Product info error", productInfo);
        engine::logInfo("The product info is empty!");
        return;
    }
    _paying = true;
    _productInfo = productInfo;
    if (!pay(_productInfo))
        finish(kPayFailed, "The channel cannot take payments", listener);
}

void ChannelPayment::finish(int code, const std::string& message, PayResultListener* listener)
{
    _paying = false;
    // The flag is lowered and the product moved out before the listener runs, so a listener may
    // start the next payment from inside its callback.
    const engine::StringMap productInfo = std::exchange(_productInfo, {});
    if (listener)
        listener->onPayResult(code, message, productInfo);
}
