#pragma once

#include "Engine/Services/PluginProtocols.h"

// What a channel reports back. Results reach these on the main thread. A result code of 0 means success.

using engine::PayResultListener;
using engine::ShareResultListener;

/// Hears how a channel login ended: the code and the channel's account texts.
class LoginResultListener {
public:
    virtual ~LoginResultListener() = default;
    virtual void onLoginResult(int code, const std::string& first, const std::string& second,
                               const std::string& third) = 0;
};

/// Hears that the channel's splash screen has finished.
class SplashListener {
public:
    virtual ~SplashListener() = default;
    virtual void onContinueSplashScene(int code) = 0;
};

/// Hears that the player logged out through the channel.
class LogoutListener {
public:
    virtual ~LogoutListener() = default;
    virtual void onLogoutResult() = 0;
};
