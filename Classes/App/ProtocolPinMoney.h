#pragma once

#include "App/JavaChannel.h"

/// A wallet channel's login, payment and store, whose SDK lives on the Java side.
class ProtocolPinMoney : public JavaChannel {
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

    virtual void enterStore();

    // Null clears a listener.
    void setLoginResultListener(LoginResultListener* listener) { _loginListener = listener; }

    // Nothing on the Java side reports the wallet's results yet.
    void onLoginResult(int code, const std::string& first, const std::string& second);

private:
    LoginResultListener* _loginListener = nullptr;
};
