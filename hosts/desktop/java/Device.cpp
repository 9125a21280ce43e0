/*
 * Answers the game's device class with fixed texts and flags, a stored address, a list of planned
 * notifications and the opening of links. Calls are looked up in a method table whose lambdas work
 * on the one device object. Notifications are recorded and logged, and no timer runs for them
 * here. A link has to pass the check of its form, then the switch for links and the presence of a
 * display, before a child process gets it.
 */
#include "desktop/java/Device.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/Settings.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>

extern char** environ;

using engine::JavaArguments;
using engine::JavaValue;

namespace desktop {
namespace {

constexpr const char* kText = "()Ljava/lang/String;";
constexpr const char* kNotification = "(JLjava/lang/String;)V";
constexpr float kFullBattery = 1;

/// Locally administered (bit 1) and not a group address (bit 0).
constexpr unsigned kLocalUnicast = 0x02;
constexpr unsigned kAddressFlags = 0x03;

// Makes an address only when the settings hold none, or an empty one; after that, the stored
// address is returned, so the device keeps its identity for as long as the setting lasts.
std::string storedMacAddress()
{
    engine::Settings& settings = engine::Settings::shared();
    std::string address = settings.getString(kMacAddressKey);
    if (address.empty()) {
        address = makeMacAddress();
        settings.setString(kMacAddressKey, address);
        settings.flush();
    }
    return address;
}

MethodTable::Answer text(std::string value)
{
    return [value = std::move(value)](const JavaArguments&) { return JavaValue{value}; };
}

bool hasDesktop()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

} // namespace

bool isWebLink(const std::string& url)
{
    std::string scheme = url.substr(0, url.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // One control character anywhere refuses the link. Taking the bytes as unsigned matters: as
    // negative numbers, the bytes of UTF-8 text would count as below 0x20.
    const bool controlled =
        std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 &&
           !controlled;
}

std::string makeMacAddress()
{
    std::random_device device;
    std::uniform_int_distribution<unsigned> byte(0, 255);
    // Clears the two lowest bits, then sets bit 1: 0xff becomes 0xfe, and 0x01 becomes 0x02.
    std::string address = fmt::format("{:02x}", (byte(device) & ~kAddressFlags) | kLocalUnicast);
    for (int i = 1; i < 6; ++i)
        address += fmt::format(":{:02x}", byte(device));
    return address;
}

// The lambdas hold `this` and read the members when they are called, so a launch source or link
// setting changed after construction takes effect at the next call. A copied device would have a
// table that still works on the first one, hence the deleted copy operations.
Device::Device(bool opensLinks)
    : _opensLinks(opensLinks),
      _methods{
          {{"getDeviceName", kText}, text("Tavrosk desktop")},
          {{"getAppVersion", kText}, text(TAVROSK_VERSION)},
          {{"getAppName", kText}, text("Tavrosk")},
          {{"getMacAddress", kText}, [](const JavaArguments&) { return JavaValue{storedMacAddress()}; }},
          {{"getMachineName", kText}, text("desktop")},
          {{"getLocale", kText}, text("zh_CN")},
          {{"getBatteryLevel", "()F"}, [](const JavaArguments&) { return JavaValue{kFullBattery}; }},
          {{"isWiFiActive", "()Z"}, [](const JavaArguments&) { return JavaValue{true}; }},
          {{"openURL", "(Ljava/lang/String;)V"},
           [this](const JavaArguments& arguments) {
               openURL(argument<std::string>(arguments, 0));
               return kVoid;
           }},
          // Other applications of the phone are never on the desktop.
          {{"openApp", "(Ljava/lang/String;)Z"}, [](const JavaArguments&) { return JavaValue{false}; }},
          {{"isAppExist", "(Ljava/lang/String;)I"},
           [](const JavaArguments&) { return JavaValue{std::int32_t{0}}; }},
          {{"scheduleLocalNotification", kNotification}, schedule("notification")},
          {{"schedulePushReward", kNotification}, schedule("push reward")},
          {{"schedulePushVerify", kNotification}, schedule("verification reminder")},
          {{"cancelAllLocalNotifications", "()V"},
           [this](const JavaArguments&) {
               _scheduled.clear();
               engine::logInfo("device: notifications cancelled");
               return kVoid;
           }},
          {{"isFromPushReward", "()Z"},
           [this](const JavaArguments&) { return JavaValue{_launchSource == LaunchSource::PushReward}; }},
          {{"isFromPushVerify", "()Z"},
           [this](const JavaArguments&) { return JavaValue{_launchSource == LaunchSource::PushVerify}; }},
      }
{
}

// `kind` is kept as a pointer until the call, so it has to be a string literal or live as long as
// the table.
MethodTable::Answer Device::schedule(const char* kind)
{
    return [this, kind](const JavaArguments& arguments) {
        ScheduledNotification planned{kind, argument<std::int64_t>(arguments, 0), argument<std::string>(arguments, 1)};
        // Logged first, because the next line moves the text out of `planned`.
        engine::logInfo("device: {} in {} s: {}", planned.kind, planned.seconds, planned.text);
        _scheduled.push_back(std::move(planned));
        return kVoid;
    };
}

void Device::openURL(const std::string& url) const
{
    if (!isWebLink(url))
        return engine::logInfo("device: a link that is not a web link stays closed");
    if (!_opensLinks || !hasDesktop())
        return engine::logInfo("device: link {}", url);

    // The link is one argument of the opener, so no shell ever reads it.
    const char* opener = "xdg-open";
    // The array type asks for pointers to non-const characters, hence the casts; the null pointer
    // ends the list.
    char* const arguments[] = {const_cast<char*>(opener), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    // Zero means only that the opener was started, not that the link was opened.
    if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0)
        return engine::logInfo("device: no program opens {}", url);
    // A child that has ended stays a zombie until it is waited for. A detached thread waits, so
    // the game does not stall, and it holds just the process number, so it may outlast this
    // object.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace desktop
