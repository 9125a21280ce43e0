/*
 * Ties the lifetime of a Java object to its native plugin: init creates it, callJava addresses it
 * and the destructor releases it through the shared bridge.
 */
#include "Engine/Services/Plugin.h"

namespace engine {

Plugin::~Plugin()
{
    if (_javaObject != JavaObject::None)
        JavaBridge::shared().releaseObject(_javaObject);
}

bool Plugin::init()
{
    // A second init keeps the existing object, while one after a failure tries again.
    if (_javaObject == JavaObject::None)
        _javaObject = JavaBridge::shared().createObject(_javaClass);
    return _javaObject != JavaObject::None;
}

std::string Plugin::getPluginName()
{
    return javaResult<std::string>(callJava("getPluginName", "()Ljava/lang/String;"));
}

void Plugin::setDebugMode(bool debug)
{
    callJava("setDebugMode", "(Z)V", {debug});
}

std::optional<JavaValue> Plugin::callJava(std::string name, std::string signature,
                                          const JavaArguments& arguments)
{
    // The bridge would take None as a request for a static method.
    if (_javaObject == JavaObject::None)
        return std::nullopt;
    return JavaBridge::shared().call(_javaObject, {_javaClass, std::move(name), std::move(signature)},
                                     arguments);
}

} // namespace engine
