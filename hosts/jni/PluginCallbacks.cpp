// The results that the channels' Java objects report, on whichever thread their SDK uses.

#include "App/ChannelPlugins.h"
#include "jni/JniHost.h"
#include "jni/JniValues.h"

#include <jni.h>

namespace {

// Finds the number of the channel object that is reporting. None comes back for a null plugin,
// when no host is installed, and for an object that createObject has not registered, which
// includes one still inside its constructor.
engine::JavaObject ownerOf(JNIEnv* env, jobject plugin)
{
    jni::JniHost* host = jni::JniHost::installed();
    return host && plugin ? host->find(env, plugin) : engine::JavaObject::None;
}

} // namespace

extern "C" {

// The code goes on unchanged. A null message, userId or token arrives as an empty string, so the
// receiver cannot tell null from empty.
JNIEXPORT void JNICALL Java_com_morvale_tavrosk_plugin_PluginWrapper_nativeOnLoginResult(
    JNIEnv* env, jclass, jobject plugin, jint code, jstring message, jstring userId, jstring token)
{
    relayChannelLoginResult(ownerOf(env, plugin), code, jni::fromJava(env, message),
                            jni::fromJava(env, userId), jni::fromJava(env, token));
}

// The result is relayed even when the owner is None; nothing is filtered here.
JNIEXPORT void JNICALL Java_com_morvale_tavrosk_plugin_PluginWrapper_nativeOnPayResult(JNIEnv* env, jclass,
                                                                                       jobject plugin,
                                                                                       jint code,
                                                                                       jstring message)
{
    relayChannelPayResult(ownerOf(env, plugin), code, jni::fromJava(env, message));
}

// There is no switch of thread on the way, so relayChannelShareResult is entered on the thread
// that Java called from.
JNIEXPORT void JNICALL Java_com_morvale_tavrosk_plugin_PluginWrapper_nativeOnShareResult(JNIEnv* env, jclass,
                                                                                         jobject plugin,
                                                                                         jint code,
                                                                                         jstring message)
{
    relayChannelShareResult(ownerOf(env, plugin), code, jni::fromJava(env, message));
}

JNIEXPORT void JNICALL Java_com_morvale_tavrosk_plugin_PluginWrapper_nativeOnContinueSplashScene(
    JNIEnv* env, jclass, jobject plugin, jint code)
{
    relayChannelSplashContinue(ownerOf(env, plugin), code);
}

// A logout carries neither code nor text, so the owner's number is all that is relayed.
JNIEXPORT void JNICALL Java_com_morvale_tavrosk_plugin_PluginWrapper_nativeOnLogout(JNIEnv* env, jclass,
                                                                                    jobject plugin)
{
    relayChannelLogout(ownerOf(env, plugin));
}

} // extern "C"
