#pragma once

#include "App/ProtocolDynamic.h"
#include "App/ProtocolPinMoney.h"

// The channel plugins of this library, which the hosts register at start-up.

/// A channel that only has a splash screen of its own.
class Dynamic91 : public engine::Plugin {
public:
    Dynamic91();

    std::string getPluginName() override { return "Dynamic91"; }
    std::string getPluginVersion() override;

    void setContinueSplashSceneListener(SplashListener* listener) { _splashListener = listener; }
    void onContinueSplashScene(int code);

private:
    SplashListener* _splashListener = nullptr;
};

/// A channel with its own login and payment.
class DynamicLoginAndPay : public ProtocolDynamic {
public:
    DynamicLoginAndPay();

    std::string getPluginName() override { return "DynamicLoginAndPay"; }
    std::string getPluginVersion() override { return "v0.1.01"; }
    int getPluginAbility() override;
};

/// A wallet channel with its own login, payment and store.
class DynamicLingQianGame : public ProtocolPinMoney {
public:
    DynamicLingQianGame();

    std::string getPluginName() override { return "DynamicLingQianGame"; }
    std::string getPluginVersion() override { return "v0.1.01"; }
    int getPluginAbility() override;
};

/// Lets the plugin registry make each of the plugins above, under its own name, on first request.
void registerChannelPlugins();

// The results that a channel's Java object reports, from any thread. Each reaches the plugin that owns
// `sender` in the next frame, on the main thread; one that no plugin owns is dropped.
void relayChannelLoginResult(engine::JavaObject sender, int code, std::string first, std::string second,
                             std::string third);
void relayChannelPayResult(engine::JavaObject sender, int code, std::string message);
void relayChannelShareResult(engine::JavaObject sender, int code, std::string message);
void relayChannelSplashContinue(engine::JavaObject sender, int code);
void relayChannelLogout(engine::JavaObject sender);
