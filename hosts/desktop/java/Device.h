#pragma once

#include "desktop/java/Answers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

inline constexpr const char* kDeviceClass = "com/morvale/tavrosk/DeviceModule";

/// How the player opened the game: from its icon or from one of its notifications.
enum class LaunchSource { Icon, PushReward, PushVerify };

/// A notification that the device is to show later.
struct ScheduledNotification {
    /// "notification", "push reward" or "verification reminder".
    std::string kind;
    std::int64_t seconds = 0;
    std::string text;
};

/// The settings key of the device's address, made up on first use.
inline constexpr const char* kMacAddressKey = "device_mac_address";

/// The device class: made-up device data, links, and notifications that go to the log and are kept
/// until they are cancelled.
class Device {
public:
    /// Links open in the desktop's browser only when `opensLinks`; otherwise they go to the log.
    explicit Device(bool opensLinks);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    std::optional<engine::JavaValue> answer(const engine::JavaMethod& method,
                                            const engine::JavaArguments& arguments)
    {
        return _methods.answer(method, arguments);
    }

    void setLaunchSource(LaunchSource source) { _launchSource = source; }
    void setOpensLinks(bool opensLinks) { _opensLinks = opensLinks; }
    /// In the order in which they were scheduled.
    const std::vector<ScheduledNotification>& scheduled() const { return _scheduled; }

private:
    void openURL(const std::string& url) const;
    MethodTable::Answer schedule(const char* kind);

    bool _opensLinks;
    LaunchSource _launchSource = LaunchSource::Icon;
    std::vector<ScheduledNotification> _scheduled;
    MethodTable _methods;
};

/// Whether `url` is a web link, the only kind that the desktop opens.
bool isWebLink(const std::string& url);

/// A locally administered address of six random bytes, such as "02:1f:...".
std::string makeMacAddress();

} // namespace desktop
