#pragma once

#include <string>

/// The analytics calls that the main activity forwards to its analytics service.
///
/// A missing method only leaves a line in the log: analytics never stops the game.
class TalkingData {
public:
    /// At launch, with the channel id of the router script.
    static void activiatedWithAppKey(const char* channelId);
    static void loginWithAccount(const char* account);
    static void registerWithAccount(const char* account);
    static void onCustEvent(int eventId);
    /// Does nothing: purchases are reported by the store's own analytics.
    static void onPay(const char* account, const char* orderId, int amount, const char* currency);
};
