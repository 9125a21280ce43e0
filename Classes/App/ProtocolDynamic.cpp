#include "App/ProtocolDynamic.h"

#include "App/ChannelJava.h"
#include "Engine/Base/Log.h"

using namespace channel_java;
using engine::javaResult;
using engine::StringMap;

bool ProtocolDynamic::m_bPaying = false;

ProtocolDynamic::ProtocolDynamic(std::string javaClass) : ChannelPlugin(std::move(javaClass)) {}

std::string ProtocolDynamic::getPluginVersion()
{
    return "ProtocolDynamic, v0.1.01 , subclass should override this interface!";
}

void ProtocolDynamic::initSDK()
{
    callJava("init", kNoArguments);
}

void ProtocolDynamic::configDeveloperInfo(const StringMap& developerInfo)
{
    // The map holds the channel's keys, so none of it goes to the log.
    if (developerInfo.empty())
        return engine::logInfo("The developer info is empty!");
    callJava("configDeveloperInfo", kMap, {developerInfo});
}

void ProtocolDynamic::payForProduct(const StringMap& productInfo)
{
    _payment.start(productInfo, _payListener, [this](const StringMap& product) {
        return callJava("payForProduct", kMap, {product}).has_value();
    });
}

void ProtocolDynamic::share(const StringMap& shareInfo)
{
    if (shareInfo.empty())
        return engine::logInfo("The share info is empty!");
    callJava("share", kMap, {shareInfo});
}

void ProtocolDynamic::login()
{
    callJava("login", kNoArguments);
}

void ProtocolDynamic::logout()
{
    callJava("logout", kNoArguments);
}

void ProtocolDynamic::enterUserCenter() {}

void ProtocolDynamic::haveEnteredLoginInterface(bool entered)
{
    callJava("haveEnteredLoginInterface", kFlag, {entered});
}

void ProtocolDynamic::showSuspensionFrame(bool shown)
{
    callJava("showSuspensionFrame", kFlag, {shown});
}

std::string ProtocolDynamic::getSDKVersion()
{
    return javaResult<std::string>(callJava("getSDKVersion", kText));
}

int ProtocolDynamic::getPluginAbility()
{
    return javaResult<std::int32_t>(callJava("getPluginAbility", kInteger));
}

bool ProtocolDynamic::isLogined()
{
    return javaResult<bool>(callJava("isLogined", kBoolean));
}

void ProtocolDynamic::onLoginResult(int code, const std::string& first, const std::string& second,
                                    const std::string& third)
{
    if (_loginListener)
        _loginListener->onLoginResult(code, first, second, third);
}

void ProtocolDynamic::onPayResult(int code, const std::string& message)
{
    _payment.finish(code, message, _payListener);
}

void ProtocolDynamic::onShareResult(int code, const std::string& message)
{
    if (_shareListener)
        _shareListener->onShareResult(code, message);
}

void ProtocolDynamic::onContinueSplashScene(int code)
{
    if (_splashListener)
        _splashListener->onContinueSplashScene(code);
}

void ProtocolDynamic::onLogoutResult()
{
    if (_logoutListener)
        _logoutListener->onLogoutResult();
}
