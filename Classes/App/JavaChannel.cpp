/*
 * Turns plugin calls into calls on the channel's Java object, each given by method name and JNI
 * signature. Empty maps are stopped here and never reach Java. A payment stays open from
 * payForProduct until onPayResult finishes it.
 */
#include "App/JavaChannel.h"

#include "App/ChannelJava.h"
#include "Engine/Base/Log.h"

using namespace channel_java;
using engine::javaResult;
using engine::StringMap;

// The payment keeps a reference to `paying`, so the flag must outlive this object.
JavaChannel::JavaChannel(std::string javaClass, bool& paying)
    : ChannelPlugin(std::move(javaClass)), _payment(paying)
{
}

void JavaChannel::configDeveloperInfo(const StringMap& developerInfo)
{
    // The map holds the channel's keys, so none of it goes to the log.
    if (developerInfo.empty())
        return engine::logInfo("The developer info is empty!");
    callJava("configDeveloperInfo", kMap, {developerInfo});
}

void JavaChannel::payForProduct(const StringMap& productInfo)
{
    _payment.start(productInfo, _payListener, [this](const StringMap& product) {
        // An empty optional means that the Java call gave no result, and start then ends the
        // payment as failed.
        return callJava("payForProduct", kMap, {product}).has_value();
    });
}

void JavaChannel::share(const StringMap& shareInfo)
{
    if (shareInfo.empty())
        return engine::logInfo("The share info is empty!");
    callJava("share", kMap, {shareInfo});
}

void JavaChannel::login()
{
    callJava("login", kNoArguments);
}

void JavaChannel::logout()
{
    callJava("logout", kNoArguments);
}

std::string JavaChannel::getSDKVersion()
{
    return javaResult<std::string>(callJava("getSDKVersion", kText));
}

int JavaChannel::getPluginAbility()
{
    // A Java int is 32 bits wide, hence std::int32_t.
    return javaResult<std::int32_t>(callJava("getPluginAbility", kInteger));
}

void JavaChannel::onPayResult(int code, const std::string& message)
{
    // The result goes to the listener that is set now, even if another one was set when the
    // payment began.
    _payment.finish(code, message, _payListener);
}

void JavaChannel::onShareResult(int code, const std::string& message)
{
    if (_shareListener)
        _shareListener->onShareResult(code, message);
}
