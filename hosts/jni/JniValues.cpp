/*
 * Carries values between the engine and Java and makes the calls themselves. For a call, invoke
 * opens a local frame, turns each argument into a jvalue, lets callAndRead pick the JNI function
 * by the return type, and closes the frame once the result is a C++ value. Text goes through code
 * points in both directions, because one side is UTF-8 and the other UTF-16. An empty optional
 * means that the call failed, while an optional holding JavaValue{} means void or a Java null.
 */
#include "jni/JniValues.h"

#include "Engine/Base/Log.h"

#include <vector>

namespace jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr jint kLocalFrame = 32;

/// The code point at `at`, which moves past it.
char32_t decodeUtf8(const std::string& text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The top bits of the first byte tell how many more follow: 0xE2 >> 4 is 0xE, so two. A
    // continuation byte such as 0x82 fits no pattern and gives -1.
    int extra = lead < 0x80 ? 0 : lead >> 5 == 0x6 ? 1 : lead >> 4 == 0xE ? 2 : lead >> 3 == 0x1E ? 3 : -1;
    if (extra < 0)
        return kReplacement;
    // The mask drops the length bits: 0x0F for two extra bytes. So E2 82 AC starts as 0x2, grows
    // to 0x82 and ends as 0x20AC.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra, ++at) {
        // The byte that breaks the sequence is not consumed, so it is read again as a first byte:
        // E2 41 gives U+FFFD and then the letter A.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    // Surrogate values are refused here, as they mean something in UTF-16 only as halves of a
    // pair.
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? kReplacement : code;
}

void encodeUtf8(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // For U+00E9 the upper bits give 0xC0 | 0x3 = 0xC3 and the lower six give 0x80 | 0x29 =
        // 0xA9.
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

jobject toHashtable(JNIEnv* env, const engine::StringMap& map)
{
    jclass type = env->FindClass("java/util/Hashtable");
    jobject table = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    jmethodID put = env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    for (const auto& [key, value] : map) {
        jstring javaKey = toJava(env, key);
        jstring javaValue = toJava(env, value);
        // What put returns is a local reference as well. Dropping all three in each round keeps a
        // large map from filling the local frame.
        env->DeleteLocalRef(env->CallObjectMethod(table, put, javaKey, javaValue));
        env->DeleteLocalRef(javaKey);
        env->DeleteLocalRef(javaValue);
        // The caller clears what this left pending.
        if (env->ExceptionCheck())
            break;
    }
    return table;
}

jvalue valueOf(JNIEnv* env, const engine::JavaValue& value)
{
    jvalue java{};
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                java.z = v ? JNI_TRUE : JNI_FALSE;
            else if constexpr (std::is_same_v<T, std::int32_t>)
                java.i = v;
            else if constexpr (std::is_same_v<T, std::int64_t>)
                java.j = v;
            else if constexpr (std::is_same_v<T, float>)
                java.f = v;
            else if constexpr (std::is_same_v<T, std::string>)
                java.l = toJava(env, v);
            else if constexpr (std::is_same_v<T, engine::JavaBytes>) {
                // JNI copies the bytes into the new array, so the Java side does not share memory
                // with v.
                jbyteArray bytes = env->NewByteArray(static_cast<jsize>(v.size()));
                env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(v.size()),
                                        reinterpret_cast<const jbyte*>(v.data()));
                java.l = bytes;
            } else if constexpr (std::is_same_v<T, engine::StringMap>)
                java.l = toHashtable(env, v);
        },
        value);
    return java;
}

std::optional<engine::JavaValue> callAndRead(JNIEnv* env, jobject object, jclass type, jmethodID method,
                                             const std::string& returned, const jvalue* arguments)
{
    // Picks the instance or the static form of one JNI function. A null object means a static call
    // on type.
    const auto call = [&](auto instance, auto statically) {
        return object ? (env->*instance)(object, method, arguments)
                      : (env->*statically)(type, method, arguments);
    };
    using engine::JavaValue;
    std::optional<JavaValue> result;
    if (returned == "V") {
        call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        // A void method still yields a value, which tells success apart from an exception.
        result = JavaValue{};
    } else if (returned == "Z") {
        result = JavaValue{call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) == JNI_TRUE};
    } else if (returned == "I") {
        result = JavaValue{std::int32_t{call(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA)}};
    } else if (returned == "J") {
        result = JavaValue{std::int64_t{call(&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA)}};
    } else if (returned == "F") {
        result = JavaValue{float{call(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA)}};
    } else if (returned == "Ljava/lang/String;" || returned == "[B") {
        jobject out = call(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        // The exception is checked before the reference is used, since a method that threw has no
        // result to read.
        if (clearException(env))
            return std::nullopt;
        // A null string or array is a proper answer and not a failure. The test also keeps null
        // away from the byte array conversion, which does not check for it.
        if (!out)
            return JavaValue{};
        if (returned == "[B")
            return JavaValue{fromJava(env, static_cast<jbyteArray>(out))};
        return JavaValue{fromJava(env, static_cast<jstring>(out))};
    } else {
        // The method has not been called at this point, so it has had no effect on the Java side.
        engine::logWarning("a Java method that returns {} cannot be called", returned);
        return std::nullopt;
    }
    // After an exception the number that was read means nothing and is dropped.
    return clearException(env) ? std::nullopt : result;
}

} // namespace

bool clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

// Builds UTF-16 itself because JNI's NewStringUTF expects modified UTF-8, which writes characters
// above U+FFFF differently.
jstring toJava(JNIEnv* env, const std::string& text)
{
    std::u16string units;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = decodeUtf8(text, at);
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // Splits the twenty bits above 0x10000 into two halves: U+1F600 leaves 0xF600, which
            // gives 0xD83D and 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // The bound is tested before the next unit is read, so a high half at the very end counts
        // as unpaired.
        const bool paired = code >= 0xD800 && code < 0xDC00 && i + 1 < units.size() &&
                            units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
        // The increment consumes the low half. 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200,
        // which is U+1F600 again.
        if (paired)
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (code >= 0xD800 && code < 0xE000)
            code = kReplacement;
        encodeUtf8(code, out);
    }
    return out;
}

jvalue toJava(JNIEnv* env, const engine::JavaValue& value)
{
    return valueOf(env, value);
}

// The array must not be null, as its length is asked for at once.
engine::JavaBytes fromJava(JNIEnv* env, jbyteArray bytes)
{
    engine::JavaBytes out(static_cast<std::size_t>(env->GetArrayLength(bytes)));
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    return out;
}

std::optional<engine::JavaValue> invoke(JNIEnv* env, jobject object, jclass type, jmethodID method,
                                        const std::string& signature, const engine::JavaArguments& arguments)
{
    // Asks for room that grows with the arguments: three of them make 32 + 12 = 44 references. A
    // frame that could not be pushed must not be popped, hence the early return.
    if (env->PushLocalFrame(kLocalFrame + static_cast<jint>(arguments.size()) * 4) != JNI_OK) {
        clearException(env);
        return std::nullopt;
    }
    std::vector<jvalue> values;
    for (const engine::JavaValue& argument : arguments)
        values.push_back(valueOf(env, argument));
    // Keeps what follows the parameter list: "(I)J" gives "J".
    const std::string returned = signature.substr(signature.find(')') + 1);
    // An argument that could not be converted leaves an exception, and then the method is not
    // called at all.
    auto result =
        clearException(env) ? std::nullopt : callAndRead(env, object, type, method, returned, values.data());
    // The result holds no Java reference by now, so the frame can take every local one with it.
    env->PopLocalFrame(nullptr);
    return result;
}

} // namespace jni
