#pragma once

#include "App/ChannelPayment.h"

/// A wallet channel's login, payment and store, whose SDK lives on the Java side.
class ProtocolPinMoney : public engine::ChannelPlugin {
public:
    /// Hears how a login ended: the code and the wallet's two account texts.
    class LoginResultListener {
    public:
        virtual ~LoginResultListener() = default;
        virtual void onLoginResult(int code, const std::string& first, const std::string& second) = 0;
    };

    /// One payment at a time across every plugin of this protocol.
    static bool m_bPaying;

    explicit ProtocolPinMoney(std::string javaClass);

    std::string getPluginVersion() override;

    void configDeveloperInfo(const engine::StringMap& developerInfo) override;
    void payForProduct(const engine::StringMap& productInfo) override;
    void share(const engine::StringMap& shareInfo) override;
    void login() override;
    void logout() override;
    virtual std::string getSDKVersion();
    virtual int getPluginAbility();
    virtual void enterStore();

    // Null clears a listener.
    void setLoginResultListener(LoginResultListener* listener) { _loginListener = listener; }
    void setPayResultListener(PayResultListener* listener) override { _payListener = listener; }
    void setShareResultListener(ShareResultListener* listener) override { _shareListener = listener; }

    // The results of the wallet. Nothing on the Java side reports them yet.
    void onLoginResult(int code, const std::string& first, const std::string& second);
    void onPayResult(int code, const std::string& message);
    void onShareResult(int code, const std::string& message);

private:
    ChannelPayment _payment{m_bPaying};
    LoginResultListener* _loginListener = nullptr;
    PayResultListener* _payListener = nullptr;
    ShareResultListener* _shareListener = nullptr;
};
