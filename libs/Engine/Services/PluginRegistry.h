#pragma once

#include "Engine/Services/Plugin.h"

#include <functional>

namespace engine {

class Scheduler;

/// Makes plugins by name, keeps them for the run, and relays their results from the Java side.
class PluginRegistry {
public:
    using Factory = std::function<std::unique_ptr<Plugin>()>;

    static PluginRegistry& shared();

    PluginRegistry();

    void add(const std::string& name, Factory factory) { _factories[name] = std::move(factory); }

    /// The one plugin of that name; null when it is unknown, fails its `init` or is not a `Kind`.
    template <class Kind = Plugin>
    Kind* load(const std::string& name)
    {
        return dynamic_cast<Kind*>(findOrCreate(name));
    }

    /// In the next frame, calls `deliver` with the plugin that owns `sender`, if one does and it is a
    /// `Kind`. The only call here that other threads may make.
    template <class Kind>
    void relay(JavaObject sender, std::function<void(Kind&)> deliver)
    {
        postToOwner(sender, [deliver = std::move(deliver)](Plugin& owner) {
            if (auto* plugin = dynamic_cast<Kind*>(&owner))
                deliver(*plugin);
        });
    }

private:
    using Plugins = std::map<std::string, std::unique_ptr<Plugin>>;

    Plugin* findOrCreate(const std::string& name);
    void postToOwner(JavaObject sender, std::function<void(Plugin&)> deliver);

    Scheduler& _scheduler;
    std::map<std::string, Factory> _factories;
    /// Shared, so that a result which is already posted can tell that the registry has gone.
    const std::shared_ptr<Plugins> _plugins = std::make_shared<Plugins>();
};

} // namespace engine
