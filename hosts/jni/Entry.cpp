// The entry points through which the application's Java side starts and drives the game.

#include "App/ChannelPlugins.h"
#include "App/GameApplication.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "jni/JniHost.h"

#include <EGL/egl.h>
#include <jni.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace engine;

namespace {

/// After a stall, animations carry on from where they were and do not leap.
constexpr float kLongestFrame = 0.25f;

/// The game, once the renderer has started it.
struct Game {
    GameApplication application;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
};

std::unique_ptr<Game> game;

/// Nothing can draw, or be drawn for, without the renderer's context.
bool hasContext()
{
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

std::vector<TouchPoint> touchesOf(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys)
{
    const jsize count =
        std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<jint> id(count);
    std::vector<jfloat> x(count), y(count);
    env->GetIntArrayRegion(ids, 0, count, id.data());
    env->GetFloatArrayRegion(xs, 0, count, x.data());
    env->GetFloatArrayRegion(ys, 0, count, y.data());
    std::vector<TouchPoint> points;
    for (jsize i = 0; i < count; ++i)
        points.push_back({id[i], Director::shared().pixelToWorld({x[i], y[i]})});
    return points;
}

TouchPoint touchOf(jint id, jfloat x, jfloat y)
{
    return {id, Director::shared().pixelToWorld({x, y})};
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    jni::JniHost::install(vm);
    registerChannelPlugins();
    return JNI_VERSION_1_4;
}

/// Starts the game in the renderer's new surface; a later surface finds it running. False when there
/// is no context to draw with or the game refused to start.
JNIEXPORT jboolean JNICALL Java_com_morvale_tavrosk_TavroskRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                               jint height)
{
    if (game)
        return JNI_TRUE;
    if (!hasContext()) {
        logWarning("the renderer has no GL context, so the game cannot start");
        return JNI_FALSE;
    }
    Director::shared().setFrameSize({float(width), float(height)});
    game = std::make_unique<Game>();
    if (Director::shared().launch(game->application))
        return JNI_TRUE;
    game.reset();
    return JNI_FALSE;
}

/// Draws a frame; false, drawing nothing, before the game runs.
JNIEXPORT jboolean JNICALL Java_com_morvale_tavrosk_TavroskRenderer_nativeRender(JNIEnv*, jclass)
{
    if (!game || !hasContext())
        return JNI_FALSE;
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::min(std::chrono::duration<float>(now - std::exchange(game->lastFrame, now)).count(),
                              kLongestFrame);
    Director& director = Director::shared();
    if (director.isAnimating()) {
        director.tick(dt);
        director.render();
    }
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_morvale_tavrosk_TavroskRenderer_nativeOnPause(JNIEnv*, jclass)
{
    if (game)
        Director::shared().enterBackground();
}

JNIEXPORT void JNICALL Java_com_morvale_tavrosk_TavroskRenderer_nativeOnResume(JNIEnv*, jclass)
{
    if (game) {
        game->lastFrame = std::chrono::steady_clock::now();
        Director::shared().enterForeground();
    }
}

JNIEXPORT void JNICALL Java_com_morvale_tavrosk_TavroskRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                                   jfloat x, jfloat y)
{
    if (game) {
        const TouchPoint point = touchOf(id, x, y);
        TouchDispatcher::shared().began({&point, 1});
    }
}

JNIEXPORT void JNICALL Java_com_morvale_tavrosk_TavroskRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                                 jfloat x, jfloat y)
{
    if (game) {
        const TouchPoint point = touchOf(id, x, y);
        TouchDispatcher::shared().ended({&point, 1});
    }
}

JNIEXPORT void JNICALL Java_com_morvale_tavrosk_TavroskRenderer_nativeTouchesMove(JNIEnv* env, jclass,
                                                                                  jintArray ids,
                                                                                  jfloatArray xs,
                                                                                  jfloatArray ys)
{
    if (game)
        TouchDispatcher::shared().moved(touchesOf(env, ids, xs, ys));
}

JNIEXPORT void JNICALL Java_com_morvale_tavrosk_TavroskRenderer_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                                    jintArray ids,
                                                                                    jfloatArray xs,
                                                                                    jfloatArray ys)
{
    if (game)
        TouchDispatcher::shared().cancelled(touchesOf(env, ids, xs, ys));
}

/// The back key; true when the game used it.
JNIEXPORT jboolean JNICALL Java_com_morvale_tavrosk_TavroskRenderer_nativeKeyBack(JNIEnv*, jclass)
{
    return game && TouchDispatcher::shared().pressBack() ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"
