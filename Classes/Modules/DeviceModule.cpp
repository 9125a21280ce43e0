/*
 * Turns questions and commands for the device into static Java calls, each named by class, method
 * and JNI signature. A call yields an optional: texts that must exist go through requiredText,
 * which asserts the result, other answers go through javaResult, and most commands ignore it. The
 * text view methods address the activity class, the rest the device class. A few answers are
 * settled here without Java, among them the web link check and the reachability.
 */
#include "Modules/DeviceModule.h"

#include "Engine/Services/Assert.h"
#include "Engine/Services/JavaBridge.h"

#include <algorithm>
#include <cctype>

using engine::JavaArguments;
using engine::JavaBridge;
using engine::javaResult;
using engine::JavaValue;

namespace {

constexpr const char* kDeviceClass = "com/morvale/tavrosk/DeviceModule";
constexpr const char* kActivityClass = "com/morvale/tavrosk/tavrosk";
// A JNI descriptor: no arguments, and a String as the result. It has to match the Java method
// exactly, since the lookup goes by name and signature together.
constexpr const char* kTextSignature = "()Ljava/lang/String;";
// J is a Java long and V a void result, so the arguments must come as the delay and then the text.
constexpr const char* kNotificationSignature = "(JLjava/lang/String;)V";
constexpr int kReachable = 1;

std::optional<JavaValue> callJava(const char* className, const char* name, const char* signature,
                                  const JavaArguments& arguments = {})
{
    return JavaBridge::shared().callStatic({className, name, signature}, arguments);
}

std::optional<JavaValue> callDevice(const char* name, const char* signature,
                                    const JavaArguments& arguments = {})
{
    return callJava(kDeviceClass, name, signature, arguments);
}

/// The menus that show these texts cannot do without them, so a missing one is worth the box.
std::string requiredText(const char* className, const char* name)
{
    const auto result = callJava(className, name, kTextSignature);
    ENGINE_ASSERT(result);
    return javaResult<std::string>(result);
}

void scheduleNotification(const char* name, unsigned long delay, const std::string& text)
{
    // The J in the signature is 64 bits wide, while unsigned long has 32 bits on 32-bit Android,
    // so the cast fixes the width.
    callDevice(name, kNotificationSignature, {static_cast<std::int64_t>(delay), text});
}

} // namespace

DeviceModule* DeviceModule::sharedDeviceModule()
{
    // Built on the first call and kept until the process ends, so callers may hold the pointer but
    // must not delete it.
    static DeviceModule bridge;
    return &bridge;
}

std::string DeviceModule::getDeviceName()
{
    return requiredText(kDeviceClass, "getDeviceName");
}

std::string DeviceModule::getAppVersion()
{
    return requiredText(kDeviceClass, "getAppVersion");
}

std::string DeviceModule::getAppName()
{
    return requiredText(kDeviceClass, "getAppName");
}

std::string DeviceModule::getMacAddress()
{
    return requiredText(kDeviceClass, "getMacAddress");
}

std::string DeviceModule::getMachineName()
{
    return requiredText(kDeviceClass, "getMachineName");
}

std::string DeviceModule::findMachineName()
{
    return javaResult<std::string>(callDevice("getMachineName", kTextSignature));
}

std::string DeviceModule::getLocale()
{
    return requiredText(kDeviceClass, "getLocale");
}

float DeviceModule::getBatteryLevel()
{
    return javaResult<float>(callDevice("getBatteryLevel", "()F"));
}

std::string DeviceModule::getIdfa()
{
    return {};
}

int DeviceModule::getReachability()
{
    return kReachable;
}

bool DeviceModule::isWiFiActive()
{
    return javaResult<bool>(callDevice("isWiFiActive", "()Z"));
}

bool DeviceModule::isWebLink(const std::string& link)
{
    std::string scheme = link.substr(0, std::min(link.find("://"), link.size()));
    // Schemes ignore case, so "HTTPS" has to compare equal to "https". The parameter is an
    // unsigned char because std::tolower is undefined for negative values, which a plain char may
    // hold.
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (scheme != "http" && scheme != "https")
        return false;
    const std::string rest = link.substr(scheme.size() + 3);
    return !rest.empty() && rest.front() != '/' &&
           std::ranges::none_of(link, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void DeviceModule::openURL(const std::string& url)
{
    callDevice("openURL", "(Ljava/lang/String;)V", {url});
}

bool DeviceModule::openApp(const std::string& package)
{
    return javaResult<bool>(callDevice("openApp", "(Ljava/lang/String;)Z", {package}));
}

bool DeviceModule::isAppExists(const std::string& package)
{
    // The Java method is spelled without the final s and returns an int, not a boolean, so the
    // value is read as 32 bits and compared with zero.
    return javaResult<std::int32_t>(callDevice("isAppExist", "(Ljava/lang/String;)I", {package})) != 0;
}

void DeviceModule::scheduleLocalNotification(unsigned long delay, const std::string& text)
{
    scheduleNotification("scheduleLocalNotification", delay, text);
}

void DeviceModule::cancelAllLocalNotifications()
{
    // An absent result trips the assertion here, whereas the scheduling calls ignore one.
    ENGINE_ASSERT(callDevice("cancelAllLocalNotifications", "()V"));
}

void DeviceModule::schedulePushReward(unsigned long delay, const std::string& text)
{
    // The three scheduling methods share one signature and differ only in the Java method that
    // they name.
    scheduleNotification("schedulePushReward", delay, text);
}

void DeviceModule::cancelPushReward() {}

bool DeviceModule::isFromPushReward()
{
    return javaResult<bool>(callDevice("isFromPushReward", "()Z"));
}

void DeviceModule::schedulePushVerify(unsigned long delay, const std::string& text)
{
    scheduleNotification("schedulePushVerify", delay, text);
}

void DeviceModule::cancelPushVerify() {}

bool DeviceModule::isFromPushVerify()
{
    return javaResult<bool>(callDevice("isFromPushVerify", "()Z"));
}

void DeviceModule::addTextview(int x, int y, int width, int height)
{
    // The Java name has a capital V here, unlike the "Textview" of the methods below. Names are
    // matched exactly, so the spellings must not be made uniform on this side alone.
    callJava(kActivityClass, "addTextView", "(IIII)V", {x, y, width, height});
}

void DeviceModule::hideTextview()
{
    callJava(kActivityClass, "hideTextview", "()V");
}

void DeviceModule::removeTextview()
{
    callJava(kActivityClass, "removeTextview", "()V");
}

std::string DeviceModule::getTextviewString()
{
    // Asserts its result like the device texts, but asks the activity class, which owns the view.
    return requiredText(kActivityClass, "getTextviewString");
}

void DeviceModule::setTextviewString(const std::string& text)
{
    callJava(kActivityClass, "setTextviewString", "(Ljava/lang/String;)V", {text});
}
