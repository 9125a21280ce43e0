#include "App/ProtocolPinMoney.h"

#include "App/ChannelJava.h"
#include "Engine/Base/Log.h"

using namespace channel_java;
using engine::javaResult;
using engine::StringMap;

bool ProtocolPinMoney::m_bPaying = false;

ProtocolPinMoney::ProtocolPinMoney(std::string javaClass) : ChannelPlugin(std::move(javaClass)) {}

std::string ProtocolPinMoney::getPluginVersion()
{
    return "ProtocolPinMoney, v0.1.01 , subclass should override this interface!";
}

void ProtocolPinMoney::configDeveloperInfo(const StringMap& developerInfo)
{
    // The map holds the channel's keys, so none of it goes to the log.
    if (developerInfo.empty())
        return engine::logInfo("The developer info is empty!");
    callJava("configDeveloperInfo", kMap, {developerInfo});
}

void ProtocolPinMoney::payForProduct(const StringMap& productInfo)
{
    _payment.start(productInfo, _payListener, [this](const StringMap& product) {
        return callJava("payForProduct", kMap, {product}).has_value();
    });
}

void ProtocolPinMoney::share(const StringMap& shareInfo)
{
    if (shareInfo.empty())
        return engine::logInfo("The share info is empty!");
    callJava("share", kMap, {shareInfo});
}

void ProtocolPinMoney::login()
{
    callJava("login", kNoArguments);
}

void ProtocolPinMoney::logout()
{
    callJava("logout", kNoArguments);
}

std::string ProtocolPinMoney::getSDKVersion()
{
    return javaResult<std::string>(callJava("getSDKVersion", kText));
}

int ProtocolPinMoney::getPluginAbility()
{
    return javaResult<std::int32_t>(callJava("getPluginAbility", kInteger));
}

void ProtocolPinMoney::enterStore()
{
    callJava("enterStore", kNoArguments);
}

void ProtocolPinMoney::onLoginResult(int code, const std::string& first, const std::string& second)
{
    if (_loginListener)
        _loginListener->onLoginResult(code, first, second);
}

void ProtocolPinMoney::onPayResult(int code, const std::string& message)
{
    _payment.finish(code, message, _payListener);
}

void ProtocolPinMoney::onShareResult(int code, const std::string& message)
{
    if (_shareListener)
        _shareListener->onShareResult(code, message);
}
