/*
 * Lets the engine create Java objects, call their methods and release them, naming each by a
 * number instead of a JNI reference. A map pairs each number with a global reference, and one
 * mutex guards the map and the counter. The lock is not held while a Java constructor or method
 * runs, because that code may come back through find on the same thread and the mutex is not
 * recursive. Java exceptions are cleared here and reach the engine as an empty result or None.
 */
#include "jni/JniHost.h"

#include "Engine/Base/Log.h"
#include "jni/JniValues.h"

namespace jni {
namespace {

JniHost* current = nullptr;

/// The class as a local reference, or null with no exception pending.
jclass findClass(JNIEnv* env, const std::string& name)
{
    jclass type = env->FindClass(name.c_str());
    clearException(env);
    return type;
}

} // namespace

JniHost::~JniHost()
{
    if (current == this)
        current = nullptr;
    JNIEnv* env = environment();
    for (const auto& [number, object] : _objects)
        env->DeleteGlobalRef(object);
}

JniHost* JniHost::installed()
{
    return current;
}

void JniHost::install(JavaVM* vm)
{
    auto host = std::make_unique<JniHost>(vm);
    JniHost* const made = host.get();
    engine::JavaBridge::shared().setHost(std::move(host));
    current = made;
}

JNIEnv* JniHost::environment()
{
    void* env = nullptr;
    if (_vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED)
        _vm->AttachCurrentThread(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

std::optional<engine::JavaValue> JniHost::call(engine::JavaObject object, const engine::JavaMethod& method,
                                               const engine::JavaArguments& arguments)
{
    JNIEnv* env = environment();
    jobject instance = nullptr;
    if (object != engine::JavaObject::None) {
        std::lock_guard lock(_mutex);
        const auto found = _objects.find(object);
        if (found == _objects.end())
            return std::nullopt;
        instance = found->second;
    }
    // An object is looked up by its own runtime class, so method.className counts only for static
    // calls.
    jclass type = instance ? env->GetObjectClass(instance) : findClass(env, method.className);
    if (!type)
        return std::nullopt;
    jmethodID id = instance ? env->GetMethodID(type, method.name.c_str(), method.signature.c_str())
                            : env->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str());
    std::optional<engine::JavaValue> result;
    // The exception test comes first, so that a failed lookup is cleared even though it left id
    // null.
    if (!clearException(env) && id)
        result = invoke(env, instance, type, id, method.signature, arguments);
    env->DeleteLocalRef(type);
    return result;
}

engine::JavaObject JniHost::createObject(const std::string& className)
{
    JNIEnv* env = environment();
    jclass type = findClass(env, className);
    if (!type)
        return engine::JavaObject::None;
    jobject made = nullptr;
    if (jmethodID constructor = env->GetMethodID(type, "<init>", "()V"); !clearException(env) && constructor)
        made = env->NewObject(type, constructor);
    env->DeleteLocalRef(type);
    // Deleting a local reference is allowed while an exception is pending, so this one test covers
    // the constructor too.
    if (clearException(env) || !made)
        return engine::JavaObject::None;

    std::lock_guard lock(_mutex);
    const auto number = engine::JavaObject{++_lastObject};
    // The local reference is good only on this thread and for this native call; the global one
    // lasts until it is deleted.
    _objects.emplace(number, env->NewGlobalRef(made));
    env->DeleteLocalRef(made);
    return number;
}

void JniHost::releaseObject(engine::JavaObject object)
{
    std::lock_guard lock(_mutex);
    if (const auto found = _objects.find(object); found != _objects.end()) {
        environment()->DeleteGlobalRef(found->second);
        _objects.erase(found);
    }
}

engine::JavaObject JniHost::find(JNIEnv* env, jobject object)
{
    std::lock_guard lock(_mutex);
    for (const auto& [number, known] : _objects) {
        // Two references to one object can differ in value, so the VM has to compare them.
        if (env->IsSameObject(known, object))
            return number;
    }
    return engine::JavaObject::None;
}

} // namespace jni
