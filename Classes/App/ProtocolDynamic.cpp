/*
 * Adds SDK start-up, login state and the login, splash and logout results to a Java channel.
 * Requests go out through callJava; results come in through the on... methods, which drop them
 * when no listener is set.
 */
#include "App/ProtocolDynamic.h"

#include "App/ChannelJava.h"

using namespace channel_java;
using engine::javaResult;

// Static, so it outlives the plugins whose payments hold a reference to it.
bool ProtocolDynamic::m_bPaying = false;

ProtocolDynamic::ProtocolDynamic(std::string javaClass) : JavaChannel(std::move(javaClass), m_bPaying) {}

std::string ProtocolDynamic::getPluginVersion()
{
    return "ProtocolDynamic, v0.1.01 , subclass should override this interface!";
}

void ProtocolDynamic::initSDK()
{
    // The Java method is named init, unlike the other calls here, whose names are the same on both
    // sides.
    callJava("init", kNoArguments);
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
