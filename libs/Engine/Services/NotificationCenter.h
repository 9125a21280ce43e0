#pragma once

#include "Engine/Base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Passes named events to whoever observes them. An observer that has died is forgotten.
class NotificationCenter {
public:
    static NotificationCenter& shared();

    /// Replaces what the observer had for that name.
    void addObserver(const Ref& observer, std::string_view name, std::function<void()> handler);
    void removeObserver(const Ref& observer, std::string_view name);

    /// Calls the observers at once, oldest first. Their handlers may add and remove observers.
    void post(std::string_view name);

private:
    struct Observation {
        WeakPtr<const Ref> observer;
        std::string name;
        std::function<void()> handler;
    };

    std::vector<std::shared_ptr<Observation>> _observations;
};

} // namespace engine
