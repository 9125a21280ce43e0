#pragma once

#include "desktop/java/Answers.h"

namespace desktop {

inline constexpr const char* kDeviceClass = "com/morvale/tavrosk/DeviceModule";

/// How the player opened the game: from its icon or from one of its notifications.
enum class LaunchSource { Icon, PushReward, PushVerify };

/// The settings key of the device's address, made up on first use.
inline constexpr const char* kMacAddressKey = "device_mac_address";

/// The device class: made-up device data, links, and notifications that only go to the log.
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

private:
    void openURL(const std::string& url) const;

    bool _opensLinks;
    LaunchSource _launchSource = LaunchSource::Icon;
    MethodTable _methods;
};

/// Whether `url` is a web link, the only kind that the desktop opens.
bool isWebLink(const std::string& url);

/// A locally administered address of six random bytes, such as "02:1f:...".
std::string makeMacAddress();

} // namespace desktop
