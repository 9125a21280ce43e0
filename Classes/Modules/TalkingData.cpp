/*
 * Passes analytics events to static methods of the Android main activity over the Java bridge.
 * Each call names its method and signature as text, which must match the Java side exactly, as the
 * C++ compiler can't check them.
 */
#include "Modules/TalkingData.h"

#include "Engine/Services/JavaBridge.h"

namespace {

constexpr const char* kActivityClass = "com/morvale/tavrosk/tavrosk";

void callActivity(const char* name, const char* signature, const engine::JavaArguments& arguments)
{
    engine::JavaBridge::shared().callStatic({kActivityClass, name, signature}, arguments);
}

// Building a std::string from a null pointer is undefined, so null is sent as an empty string.
std::string textOf(const char* text)
{
    return text ? text : "";
}

} // namespace

void TalkingData::activiatedWithAppKey(const char* channelId)
{
    callActivity("activiatedWithAppKey", "(Ljava/lang/String;)V", {textOf(channelId)});
}

void TalkingData::loginWithAccount(const char* account)
{
    // The activity's method for a login has this name.
    callActivity("convertedWithAppKey", "(Ljava/lang/String;)V", {textOf(account)});
}

void TalkingData::registerWithAccount(const char* account)
{
    callActivity("registerWithAccount", "(Ljava/lang/String;)V", {textOf(account)});
}

void TalkingData::onCustEvent(int eventId)
{
    // The 32-bit type matches the "I" in the signature.
    callActivity("onCustEvent", "(I)V", {std::int32_t{eventId}});
}

void TalkingData::onPay(const char*, const char*, int, const char*) {}
