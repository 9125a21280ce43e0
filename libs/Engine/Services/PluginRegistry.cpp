/*
 * Creates plugins on first use and hands results from the Java side to the plugin that owns the
 * sending object. Delivery goes through the scheduler, so the plugin map is searched in the posted
 * task and not by the thread that reports the result.
 */
#include "Engine/Services/PluginRegistry.h"

#include "Engine/Base/Service.h"
#include "Engine/Scene/Scheduler.h"

namespace engine {

PluginRegistry& PluginRegistry::shared()
{
    return service<PluginRegistry>();
}

PluginRegistry::PluginRegistry() : _scheduler(Scheduler::shared())
{
    // Made first, the bridge is still there when the plugins let go of their Java objects.
    JavaBridge::shared();
}

Plugin* PluginRegistry::findOrCreate(const std::string& name)
{
    if (const auto loaded = _plugins->find(name); loaded != _plugins->end())
        return loaded->second.get();
    const auto factory = _factories.find(name);
    auto plugin = factory == _factories.end() ? nullptr : factory->second();
    // A plugin that fails is not stored, so the next load runs the factory again.
    if (!plugin || !plugin->init())
        return nullptr;
    return _plugins->emplace(name, std::move(plugin)).first->second.get();
}

void PluginRegistry::postToOwner(JavaObject sender, std::function<void(Plugin&)> deliver)
{
    // None would match any plugin without a Java object.
    if (sender == JavaObject::None)
        return;
    _scheduler.post([weak = std::weak_ptr(_plugins), sender, deliver = std::move(deliver)] {
        const auto plugins = weak.lock();
        if (!plugins)
            return;
        for (const auto& [name, plugin] : *plugins) {
            if (plugin->javaObject() == sender)
                return deliver(*plugin);
        }
    });
}

} // namespace engine
