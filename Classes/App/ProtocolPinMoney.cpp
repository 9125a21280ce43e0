/*
 * Links a wallet channel to its Java side: opening the store is a call into Java without
 * arguments, and a login result goes to the listener set at that moment, or is dropped without
 * one.
 */
#include "App/ProtocolPinMoney.h"

#include "App/ChannelJava.h"

using namespace channel_java;

bool ProtocolPinMoney::m_bPaying = false;

ProtocolPinMoney::ProtocolPinMoney(std::string javaClass) : JavaChannel(std::move(javaClass), m_bPaying) {}

std::string ProtocolPinMoney::getPluginVersion()
{
    return "ProtocolPinMoney, v0.1.01 , subclass should override this interface!";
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
