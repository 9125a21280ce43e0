#pragma once

#include "Engine/Services/JavaBridge.h"

namespace engine {

/// The native half of a third party's SDK, whose other half is a Java object.
class Plugin {
public:
    /// `javaClass` is the full name of the class that `init` instantiates.
    explicit Plugin(std::string javaClass) : _javaClass(std::move(javaClass)) {}
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
    virtual ~Plugin();

    /// Creates the Java object; false when the application lacks its class.
    virtual bool init();

    virtual std::string getPluginName();
    virtual std::string getPluginVersion() = 0;
    virtual void setDebugMode(bool debug);

    JavaObject javaObject() const { return _javaObject; }

protected:
    /// Calls a method of the Java object; nothing when either is missing.
    std::optional<JavaValue> callJava(std::string name, std::string signature,
                                      const JavaArguments& arguments = {});

private:
    std::string _javaClass;
    JavaObject _javaObject = JavaObject::None;
};

} // namespace engine
