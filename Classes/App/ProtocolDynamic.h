#pragma once

#include "App/ChannelPayment.h"

/// A channel's login, payment, sharing, user centre and splash, whose SDK lives on the Java side.
class ProtocolDynamic : public engine::ChannelPlugin {
public:
    /// One payment at a time across every plugin of this protocol.
    static bool m_bPaying;

    explicit ProtocolDynamic(std::string javaClass);

    std::string getPluginVersion() override;

    virtual void initSDK();
    void configDeveloperInfo(const engine::StringMap& developerInfo) override;
    void payForProduct(const engine::StringMap& productInfo) override;
    void share(const engine::StringMap& shareInfo) override;
    void login() override;
    void logout() override;
    /// The channels of this build have no user centre.
    virtual void enterUserCenter();
    virtual void haveEnteredLoginInterface(bool entered);
    virtual void showSuspensionFrame(bool shown);
    virtual std::string getSDKVersion();
    virtual int getPluginAbility();
    virtual bool isLogined();

    // Null clears a listener.
    void setLoginResultListener(LoginResultListener* listener) { _loginListener = listener; }
    void setPayResultListener(PayResultListener* listener) override { _payListener = listener; }
    void setShareResultListener(ShareResultListener* listener) override { _shareListener = listener; }
    void setContinueSplashSceneListener(SplashListener* listener) { _splashListener = listener; }
    void setLogoutResultListener(LogoutListener* listener) { _logoutListener = listener; }

    // The results that the Java side reports, on the main thread.
    void onLoginResult(int code, const std::string& first, const std::string& second,
                       const std::string& third);
    void onPayResult(int code, const std::string& message);
    void onShareResult(int code, const std::string& message);
    void onContinueSplashScene(int code);
    void onLogoutResult();

private:
    ChannelPayment _payment{m_bPaying};
    LoginResultListener* _loginListener = nullptr;
    PayResultListener* _payListener = nullptr;
    ShareResultListener* _shareListener = nullptr;
    SplashListener* _splashListener = nullptr;
    LogoutListener* _logoutListener = nullptr;
};
