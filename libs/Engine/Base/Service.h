#pragma once

#include <functional>

namespace engine {

/// Runs `release` at the next `releaseServices`, before everything that was registered earlier.
void atServiceRelease(std::function<void()> release);
/// Destroys every service, the newest first. `Director::shutDown` calls it.
void releaseServices();

/// The one `T` of this run of the engine, made on first use. It stands behind each `T::shared()`.
template <class T>
T& service()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        atServiceRelease([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace engine
