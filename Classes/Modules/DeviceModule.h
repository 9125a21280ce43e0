#pragma once

#include <string>

/// What only the device knows or can do: its data, links, local notifications and the native text view.
///
/// Every call goes to the application's Java side; none keeps state here. A missing text getter shows
/// the assertion box and gives the empty text; other missing methods give false, 0 or nothing.
class DeviceModule {
public:
    /// The bridge itself; it holds nothing, so every operation is static.
    static DeviceModule* sharedDeviceModule();

    static std::string getDeviceName();
    /// Sent with every game-server request.
    static std::string getAppVersion();
    static std::string getAppName();
    static std::string getMacAddress();
    /// The device model.
    static std::string getMachineName();
    /// The same, or the empty text without the box when the Java side does not say.
    static std::string findMachineName();
    static std::string getLocale();
    static float getBatteryLevel();
    /// The advertising id, which this platform has not: always empty.
    static std::string getIdfa();
    /// Always 1: the device counts as reachable, and a request finds out otherwise.
    static int getReachability();
    static bool isWiFiActive();

    /// Whether a link from a table or a server may be opened: an http(s) address with a host, and
    /// nothing that a shell or a terminal would read as more than one word.
    static bool isWebLink(const std::string& link);
    static void openURL(const std::string& url);
    static bool openApp(const std::string& package);
    static bool isAppExists(const std::string& package);

    /// `delay` in seconds from now.
    static void scheduleLocalNotification(unsigned long delay, const std::string& text);
    static void cancelAllLocalNotifications();
    static void schedulePushReward(unsigned long delay, const std::string& text);
    /// Does nothing: a scheduled reward notification stays.
    static void cancelPushReward();
    /// Whether the player opened the game from the push-reward notification.
    static bool isFromPushReward();
    static void schedulePushVerify(unsigned long delay, const std::string& text);
    /// Does nothing: a scheduled reminder stays.
    static void cancelPushVerify();
    /// Whether the player opened the game from the e-mail verification reminder.
    static bool isFromPushVerify();

    /// The multi-line text view for writing mail, in window pixels.
    static void addTextview(int x, int y, int width, int height);
    static void hideTextview();
    static void removeTextview();
    static std::string getTextviewString();
    static void setTextviewString(const std::string& text);
};
