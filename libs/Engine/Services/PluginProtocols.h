#pragma once

#include "Engine/Services/Plugin.h"

// The kinds of plugin that a caller can ask the registry for. A result code of 0 means success.
// Plugins do not own their listeners: a listener clears itself, with null, before it dies.

namespace engine {

/// Hears how a payment ended.
class PayResultListener {
public:
    virtual ~PayResultListener() = default;
    virtual void onPayResult(int code, const std::string& message, const StringMap& productInfo) = 0;
};

/// Hears how sharing ended.
class ShareResultListener {
public:
    virtual ~ShareResultListener() = default;
    virtual void onShareResult(int code, const std::string& message) = 0;
};

/// Reports sessions and events to an analytics service.
class AnalyticsPlugin : public Plugin {
public:
    using Plugin::Plugin;

    virtual void startSession(const std::string& appKey) = 0;
    virtual void logEvent(const std::string& event, const StringMap& parameters) = 0;
    virtual void logTimedEvent(const std::string& event, std::int64_t milliseconds,
                               const StringMap& parameters) = 0;
};

/// Takes payments through a store.
class PurchasePlugin : public Plugin {
public:
    using Plugin::Plugin;

    virtual void configDeveloperInfo(const StringMap& developerInfo) = 0;
    virtual void payForProduct(const StringMap& productInfo) = 0;
    virtual void setPayResultListener(PayResultListener* listener) = 0;
};

/// Posts to a social network.
class SocialPlugin : public Plugin {
public:
    using Plugin::Plugin;

    virtual void configDeveloperInfo(const StringMap& developerInfo) = 0;
    virtual void share(const StringMap& shareInfo) = 0;
    virtual void setShareResultListener(ShareResultListener* listener) = 0;
};

/// A distribution channel, which has accounts of its own besides payment and sharing.
class ChannelPlugin : public Plugin {
public:
    using Plugin::Plugin;

    virtual void configDeveloperInfo(const StringMap& developerInfo) = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void payForProduct(const StringMap& productInfo) = 0;
    virtual void share(const StringMap& shareInfo) = 0;
    virtual void setPayResultListener(PayResultListener* listener) = 0;
    virtual void setShareResultListener(ShareResultListener* listener) = 0;
};

} // namespace engine
