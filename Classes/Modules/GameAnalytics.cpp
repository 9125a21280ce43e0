/*
 * Writes each analytics event as one readable line to the log. The public methods put their
 * arguments into a fixed sentence and hand it to record, which adds the common prefix. The account
 * object alone keeps state, namely the id that its later lines repeat; currency, item and mission
 * events stand by themselves and do not name the account.
 */
#include "Modules/GameAnalytics.h"

#include "Engine/Base/Log.h"

namespace {

template <class... Args>
void record(fmt::format_string<Args...> format, Args&&... args)
{
    // Formats the event first and passes the finished text as an argument, so braces inside a name
    // or reason are not read as placeholders again.
    engine::logInfo("analytics: {}", fmt::format(format, std::forward<Args>(args)...));
}

} // namespace

TDCCAccount* TDCCAccount::setAccount(const std::string& accountId)
{
    // One object serves every call, so setting another account also changes the id behind pointers
    // handed out earlier.
    static TDCCAccount account;
    account._accountId = accountId;
    record("account {}", accountId);
    return &account;
}

void TDCCAccount::setAccountType(int type)
{
    record("account {} type {}", _accountId, type);
}

void TDCCAccount::setAccountName(const std::string& name)
{
    record("account {} name {}", _accountId, name);
}

void TDCCAccount::setLevel(int level)
{
    record("account {} level {}", _accountId, level);
}

void TDCCAccount::setGameServer(const std::string& serverName)
{
    record("account {} server {}", _accountId, serverName);
}

void TDCCVirtualCurrency::onReward(double amount, const std::string& reason)
{
    record("reward {} gold for {}", amount, reason);
}

void TDCCVirtualCurrency::onChargeRequest(const std::string& orderId, const std::string& item, double price,
                                          const std::string& currency, double gold,
                                          const std::string& paymentType)
{
    record("charge {} asked: {} for {} {}, {} gold, by {}", orderId, item, price, currency, gold, paymentType);
}

void TDCCVirtualCurrency::onChargeSuccess(const std::string& orderId)
{
    // Carries the order id alone; the price and the gold are in the request line with the same id.
    record("charge {} paid", orderId);
}

void TDCCItem::onPurchase(const std::string& item, int count, double value)
{
    record("purchase {} x{} for {}", item, count, value);
}

void TDCCMission::onBegin(const std::string& mission)
{
    record("mission {} begun", mission);
}

void TDCCMission::onCompleted(const std::string& mission)
{
    record("mission {} completed", mission);
}

void TDCCMission::onFailed(const std::string& mission, const std::string& cause)
{
    record("mission {} failed: {}", mission, cause);
}
