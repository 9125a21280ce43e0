#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using StringMap = std::map<std::string, std::string>;
using JavaBytes = std::vector<std::uint8_t>;

/// What crosses the bridge: void or null, boolean, int, long, float, String, byte[] and Hashtable.
using JavaValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, JavaBytes, StringMap>;
using JavaArguments = std::vector<JavaValue>;

/// The host's number for a Java object that it keeps alive for us.
enum class JavaObject : int { None };

/// A method as JNI names it, such as {"java/lang/Math", "abs", "(I)I"}.
struct JavaMethod {
    std::string className;
    std::string name;
    std::string signature;
};

/// The Java side of the application, or whatever answers for it on this host.
class JavaHost {
public:
    virtual ~JavaHost() = default;

    /// Calls a method of `object`, or a static one when that is `None`. Nothing: no such method.
    virtual std::optional<JavaValue> call(JavaObject object, const JavaMethod& method,
                                          const JavaArguments& arguments) = 0;
    /// `None` when there is no such class.
    virtual JavaObject createObject(const std::string& className) = 0;
    virtual void releaseObject(JavaObject object) = 0;
};

/// Calls Java methods by class, name and signature. Without a host, every method is missing.
class JavaBridge {
public:
    static JavaBridge& shared();

    void setHost(std::unique_ptr<JavaHost> host) { _host = std::move(host); }

    /// Gives nothing, and logs a line, when the method is missing; the caller knows how bad that is.
    /// Arguments that do not fit the signature are a fault of the code and never reach the host.
    std::optional<JavaValue> call(JavaObject object, const JavaMethod& method,
                                  const JavaArguments& arguments = {});
    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaArguments& arguments = {});

    JavaObject createObject(const std::string& className);
    void releaseObject(JavaObject object);

private:
    std::unique_ptr<JavaHost> _host;
};

/// The result of a call as a `T`: empty, 0 or false when the method was missing or gave null.
template <class T>
T javaResult(const std::optional<JavaValue>& result)
{
    const T* value = result ? std::get_if<T>(&*result) : nullptr;
    return value ? *value : T{};
}

} // namespace engine
