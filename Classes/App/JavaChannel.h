#pragma once

#include "App/ChannelPayment.h"

/// A channel plugin whose SDK lives on the Java side: its keys, login, payment and sharing go to the
/// channel's Java object, and the results of payments and shares come back to their listeners.
class JavaChannel : public engine::ChannelPlugin {
public:
    void configDeveloperInfo(const engine::StringMap& developerInfo) override;
    void payForProduct(const engine::StringMap& productInfo) override;
    void share(const engine::StringMap& shareInfo) override;
    void login() override;
    void logout() override;
    virtual std::string getSDKVersion();
    virtual int getPluginAbility();

    // Null clears a listener.
    void setPayResultListener(PayResultListener* listener) override { _payListener = listener; }
    void setShareResultListener(ShareResultListener* listener) override { _shareListener = listener; }

    void onPayResult(int code, const std::string& message);
    void onShareResult(int code, const std::string& message);

protected:
    /// `paying` is the flag of one payment at a time that all plugins of one protocol share.
    JavaChannel(std::string javaClass, bool& paying);

private:
    ChannelPayment _payment;
    PayResultListener* _payListener = nullptr;
    ShareResultListener* _shareListener = nullptr;
};
