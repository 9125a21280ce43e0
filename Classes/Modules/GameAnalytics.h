#pragma once

#include <string>

// The game analytics service: who plays, what gold comes and goes, and how stages end. This build
// has no service behind it, so every record goes to the log, where a journey can read it.

/// The player's account, as the service knows it.
class TDCCAccount {
public:
    enum AccountType { kAccountAnonymous = 0, kAccountRegistered = 1 };

    /// Starts reporting for this account; the one record it returns lives for the run.
    static TDCCAccount* setAccount(const std::string& accountId);

    void setAccountType(int type);
    void setAccountName(const std::string& name);
    void setLevel(int level);
    void setGameServer(const std::string& serverName);

private:
    std::string _accountId;
};

/// Gold that the player is given.
class TDCCVirtualCurrency {
public:
    static void onReward(double amount, const std::string& reason);
    /// A recharge ordered: the order, what it buys, its price in real money and the gold it brings.
    static void onChargeRequest(const std::string& orderId, const std::string& item, double price,
                                const std::string& currency, double gold, const std::string& paymentType);
    static void onChargeSuccess(const std::string& orderId);
};

/// What the player spends gold on.
class TDCCItem {
public:
    static void onPurchase(const std::string& item, int count, double value);
};

/// One try at a stage.
class TDCCMission {
public:
    static void onBegin(const std::string& mission);
    static void onCompleted(const std::string& mission);
    static void onFailed(const std::string& mission, const std::string& cause);
};
