/*
 * Keeps one flat list of observations in order of registration and walks a copy of it on each
 * post. Removal also clears the shared observation, so a post already under way skips it.
 */
#include "Engine/Services/NotificationCenter.h"

#include "Engine/Base/Service.h"

namespace engine {

NotificationCenter& NotificationCenter::shared()
{
    return service<NotificationCenter>();
}

void NotificationCenter::addObserver(const Ref& observer, std::string_view name,
                                     std::function<void()> handler)
{
    removeObserver(observer, name);
    _observations.push_back(
        std::make_shared<Observation>(Observation{&observer, std::string(name), std::move(handler)}));
}

void NotificationCenter::removeObserver(const Ref& observer, std::string_view name)
{
    // The handlers die with this copy, once the list is in order: one may own another observer.
    const auto former = _observations;
    for (const auto& observation : former) {
        if (observation->observer == &observer && observation->name == name)
            observation->observer = nullptr;
    }
    // This also sweeps out observations, under any name, whose weak pointer has become null.
    std::erase_if(_observations, [](const auto& observation) { return !observation->observer; });
}

void NotificationCenter::post(std::string_view name)
{
    // Observers added by a handler wait for the next post. The copy also keeps a handler alive
    // while it removes itself.
    for (const auto& observation : std::vector(_observations)) {
        if (observation->name != name)
            continue;
        if (const RefPtr<const Ref> alive = observation->observer.get())
            observation->handler();
    }
}

} // namespace engine
