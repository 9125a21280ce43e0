/*
 * Forwards calls by class, name and signature to the installed host, after checking that the
 * arguments spell the parameter list of the signature. A mismatch, an absent host and an unknown
 * method all come back as no value, each with a log line.
 */
#include "Engine/Services/JavaBridge.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"

namespace engine {
namespace {

// In the order of JavaValue.
constexpr const char* kTypeCodes[] = {
    "V", "Z", "I", "J", "F", "Ljava/lang/String;", "[B", "Ljava/util/Hashtable;"};
// Catches a type added to one list only; a different order would still compile.
static_assert(std::size(kTypeCodes) == std::variant_size_v<JavaValue>);

// An int and a boolean give "(IZ)". The closing bracket makes the prefix test in call exact: "(I)"
// does not match "(II)V".
std::string parameterList(const JavaArguments& arguments)
{
    std::string list = "(";
    for (const JavaValue& argument : arguments)
        list += kTypeCodes[argument.index()];
    return list + ")";
}

} // namespace

JavaBridge& JavaBridge::shared()
{
    return service<JavaBridge>();
}

std::optional<JavaValue> JavaBridge::call(JavaObject object, const JavaMethod& method,
                                          const JavaArguments& arguments)
{
    // JNI checks nothing itself: it would read the arguments as the signature says and crash.
    if (const std::string given = parameterList(arguments); !method.signature.starts_with(given)) {
        logWarning("{}.{}{}: called with {}", method.className, method.name, method.signature, given);
        return std::nullopt;
    }
    auto result = _host ? _host->call(object, method, arguments) : std::nullopt;
    // A void or null result is a value holding monostate, so it does not count as missing.
    if (!result)
        logInfo("{}.{}{}: no such Java method", method.className, method.name, method.signature);
    return result;
}

std::optional<JavaValue> JavaBridge::callStatic(const JavaMethod& method, const JavaArguments& arguments)
{
    return call(JavaObject::None, method, arguments);
}

JavaObject JavaBridge::createObject(const std::string& className)
{
    const JavaObject object = _host ? _host->createObject(className) : JavaObject::None;
    if (object == JavaObject::None)
        logInfo("{}: no such Java class", className);
    return object;
}

void JavaBridge::releaseObject(JavaObject object)
{
    if (_host && object != JavaObject::None)
        _host->releaseObject(object);
}

} // namespace engine
