#pragma once

#include "App/JavaChannel.h"

/// A channel's login, payment, sharing, user centre and splash, whose SDK lives on the Java side.
class ProtocolDynamic : public JavaChannel {
public:
    /// One payment at a time across every plugin of this protocol.
    static bool m_bPaying;

    explicit ProtocolDynamic(std::string javaClass);

    std::string getPluginVersion() override;

    virtual void initSDK();
    /// The channels of this build have no user centre.
    virtual void enterUserCenter();
    virtual void haveEnteredLoginInterface(bool entered);
    virtual void showSuspensionFrame(bool shown);
    virtual bool isLogined();

    // Null clears a listener.
    void setLoginResultListener(LoginResultListener* listener) { _loginListener = listener; }
    void setContinueSplashSceneListener(SplashListener* listener) { _splashListener = listener; }
    void setLogoutResultListener(LogoutListener* listener) { _logoutListener = listener; }

    // The results that the Java side reports, on the main thread.
    void onLoginResult(int code, const std::string& first, const std::string& second,
                       const std::string& third);
    void onContinueSplashScene(int code);
    void onLogoutResult();

private:
    LoginResultListener* _loginListener = nullptr;
    SplashListener* _splashListener = nullptr;
    LogoutListener* _logoutListener = nullptr;
};
