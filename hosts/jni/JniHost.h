#pragma once

#include "Engine/Services/JavaBridge.h"

#include <jni.h>

#include <map>
#include <mutex>

namespace jni {

/// The application's Java side, reached through the Java VM that loaded the library.
class JniHost : public engine::JavaHost {
public:
    explicit JniHost(JavaVM* vm) : _vm(vm) {}
    ~JniHost() override;

    /// The host that the bridge has now; null before the library is loaded.
    static JniHost* installed();
    static void install(JavaVM* vm);

    std::optional<engine::JavaValue> call(engine::JavaObject object, const engine::JavaMethod& method,
                                          const engine::JavaArguments& arguments) override;
    engine::JavaObject createObject(const std::string& className) override;
    void releaseObject(engine::JavaObject object) override;

    /// Our number for a Java object that we made; `None` for any other. Any thread may ask.
    engine::JavaObject find(JNIEnv* env, jobject object);

    /// The calling thread's environment, attaching the thread when it is new to the VM.
    JNIEnv* environment();

private:
    JavaVM* _vm;
    std::mutex _mutex;
    std::map<engine::JavaObject, jobject> _objects;
    int _lastObject = 0;
};

} // namespace jni
