#pragma once

namespace engine {

/// The game as its host sees it. `Director::launch` starts it.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the engine up and shows the first scene; false ends the run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

} // namespace engine
