// Native calls through which the JVM test makes the game reach into Java, as the real game would.

#include "App/ChannelPlugins.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Services/PluginRegistry.h"
#include "Modules/DeviceModule.h"
#include "jni/JniValues.h"

#include <fmt/format.h>
#include <jni.h>

namespace {

/// Keeps the last payment result that a store would have heard.
class LastPayment : public PayResultListener {
public:
    void onPayResult(int code, const std::string& message, const engine::StringMap& productInfo) override
    {
        text = fmt::format("{}|{}", code, message);
        for (const auto& [key, value] : productInfo)
            text += fmt::format("|{}={}", key, value);
    }

    std::string text;
};

LastPayment lastPayment;

} // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_morvale_tavrosk_test_Probe_deviceReport(JNIEnv* env, jclass)
{
    DeviceModule::scheduleLocalNotification(3600, "兵营可以收获了 ✓");
    DeviceModule::schedulePushReward(0, "𠮷 reward");
    DeviceModule::openURL("https://example.invalid/");
    const std::string report = fmt::format("{}|{}|{}|{}|{}|{}|{}", DeviceModule::getAppVersion(),
                                           DeviceModule::getMachineName(), DeviceModule::getBatteryLevel(),
                                           DeviceModule::isWiFiActive(), DeviceModule::isAppExists("x"),
                                           DeviceModule::isFromPushReward(), DeviceModule::getLocale());
    return jni::toJava(env, report);
}

/// Enciphers and deciphers through the Java cipher as the request batch does; true when the bytes came
/// back whole and the cipher changed them on the way.
JNIEXPORT jboolean JNICALL Java_com_morvale_tavrosk_test_Probe_cipherRoundTrip(JNIEnv*, jclass)
{
    const engine::JavaBytes key(16, 'k');
    engine::JavaBytes iv(16);
    for (std::size_t i = 0; i < iv.size(); ++i)
        iv[i] = static_cast<std::uint8_t>(i * 15);
    engine::JavaBytes payload;
    for (int i = 0; i < 300; ++i)
        payload.push_back(static_cast<std::uint8_t>(i));
    const auto call = [&](const char* method, const engine::JavaBytes& data) {
        return engine::javaResult<engine::JavaBytes>(engine::JavaBridge::shared().callStatic(
            {"com/morvale/tavrosk/RVCryptor", method, "([B[B[B)[B"}, {data, key, iv}));
    };
    const engine::JavaBytes enciphered = call("encrypt", payload);
    return !enciphered.empty() && enciphered != payload && call("decrypt", enciphered) == payload;
}

JNIEXPORT void JNICALL Java_com_morvale_tavrosk_test_Probe_pay(JNIEnv* env, jclass, jstring plugin,
                                                               jobjectArray pairs)
{
    engine::StringMap product;
    for (jsize i = 0; i + 1 < env->GetArrayLength(pairs); i += 2) {
        auto key = static_cast<jstring>(env->GetObjectArrayElement(pairs, i));
        auto value = static_cast<jstring>(env->GetObjectArrayElement(pairs, i + 1));
        product[jni::fromJava(env, key)] = jni::fromJava(env, value);
        env->DeleteLocalRef(key);
        env->DeleteLocalRef(value);
    }
    auto* channel = engine::PluginRegistry::shared().load<engine::ChannelPlugin>(jni::fromJava(env, plugin));
    if (!channel)
        return;
    channel->setPayResultListener(&lastPayment);
    channel->payForProduct(product);
}

/// Runs a frame's posted tasks, and gives the last result that a listener heard, or the empty text.
JNIEXPORT jstring JNICALL Java_com_morvale_tavrosk_test_Probe_takePayResult(JNIEnv* env, jclass)
{
    engine::Scheduler::shared().update(0);
    return jni::toJava(env, std::exchange(lastPayment.text, {}));
}

JNIEXPORT jboolean JNICALL Java_com_morvale_tavrosk_test_Probe_isPaying(JNIEnv*, jclass)
{
    return ProtocolDynamic::m_bPaying || ProtocolPinMoney::m_bPaying;
}

} // extern "C"
