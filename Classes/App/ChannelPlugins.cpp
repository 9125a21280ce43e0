/*
 * Registers the channel plugins and carries results from the channels' Java objects back to them.
 * Each relay names the plugin type it expects and passes the registry a lambda that calls the
 * matching handler; that handler then tells its listener.
 */
#include "App/ChannelPlugins.h"

#include "App/ChannelJava.h"
#include "Engine/Services/PluginRegistry.h"

using engine::JavaObject;
using engine::PluginRegistry;

namespace {

constexpr int kChannelAbility = 4;

std::string javaClassOf(const char* plugin)
{
    // The package constant ends in a slash, so the bare plugin name can be appended to give JNI's
    // slash-separated class name.
    return std::string(channel_java::kPackage) + plugin;
}

template <class Channel>
void add(const char* name)
{
    PluginRegistry::shared().add(name, [] { return std::make_unique<Channel>(); });
}

} // namespace

Dynamic91::Dynamic91() : Plugin(javaClassOf("Dynamic91")) {}

std::string Dynamic91::getPluginVersion()
{
    return "Dynamic91, v0.1.01 , subclass should override this interface!";
}

void Dynamic91::onContinueSplashScene(int code)
{
    if (_splashListener)
        _splashListener->onContinueSplashScene(code);
}

DynamicLoginAndPay::DynamicLoginAndPay() : ProtocolDynamic(javaClassOf("DynamicLoginAndPay")) {}

int DynamicLoginAndPay::getPluginAbility()
{
    return kChannelAbility;
}

DynamicLingQianGame::DynamicLingQianGame() : ProtocolPinMoney(javaClassOf("DynamicLingQianGame")) {}

int DynamicLingQianGame::getPluginAbility()
{
    return kChannelAbility;
}

void registerChannelPlugins()
{
    // The name is the key that callers later load the plugin by, so it has to stay equal to the
    // text they ask for.
    add<Dynamic91>("Dynamic91");
    add<DynamicLoginAndPay>("DynamicLoginAndPay");
    add<DynamicLingQianGame>("DynamicLingQianGame");
}

void relayChannelLoginResult(JavaObject sender, int code, std::string first, std::string second,
                             std::string third)
{
    // The lambda captures copies of the code and the texts because it runs in a later frame, when
    // this function's parameters are gone.
    PluginRegistry::shared().relay<ProtocolDynamic>(
        sender, [=](ProtocolDynamic& plugin) { plugin.onLoginResult(code, first, second, third); });
}

void relayChannelPayResult(JavaObject sender, int code, std::string message)
{
    PluginRegistry::shared().relay<ProtocolDynamic>(
        sender, [=](ProtocolDynamic& plugin) { plugin.onPayResult(code, message); });
}

void relayChannelShareResult(JavaObject sender, int code, std::string message)
{
    PluginRegistry::shared().relay<ProtocolDynamic>(
        sender, [=](ProtocolDynamic& plugin) { plugin.onShareResult(code, message); });
}

void relayChannelSplashContinue(JavaObject sender, int code)
{
    // Two plugin types can report a splash result, so the relay asks for their common base and the
    // casts pick the handler. A plugin of neither type ignores the result.
    PluginRegistry::shared().relay<engine::Plugin>(sender, [=](engine::Plugin& plugin) {
        if (auto* channel = dynamic_cast<ProtocolDynamic*>(&plugin))
            channel->onContinueSplashScene(code);
        else if (auto* splash = dynamic_cast<Dynamic91*>(&plugin))
            splash->onContinueSplashScene(code);
    });
}

void relayChannelLogout(JavaObject sender)
{
    PluginRegistry::shared().relay<ProtocolDynamic>(sender,
                                                    [](ProtocolDynamic& plugin) { plugin.onLogoutResult(); });
}
