#pragma once

#include "Engine/Services/JavaBridge.h"

#include <jni.h>

#include <optional>

namespace jni {

/// Java strings are UTF-16, ours UTF-8; a byte that is not UTF-8 becomes U+FFFD.
jstring toJava(JNIEnv* env, const std::string& text);
std::string fromJava(JNIEnv* env, jstring text);

/// A local reference to a new byte[] or Hashtable; other kinds travel as JNI's plain values.
jvalue toJava(JNIEnv* env, const engine::JavaValue& value);
engine::JavaBytes fromJava(JNIEnv* env, jbyteArray bytes);

/// Calls a method whose class and id are known, reading its result as the signature says. Nothing when
/// it threw or returns a kind that does not cross; local references are gone when it returns.
std::optional<engine::JavaValue> invoke(JNIEnv* env, jobject object, jclass type, jmethodID method,
                                        const std::string& signature, const engine::JavaArguments& arguments);

/// Clears a pending exception, and says whether there was one.
bool clearException(JNIEnv* env);

} // namespace jni
