#pragma once

#include "desktop/java/Activity.h"
#include "desktop/java/Device.h"

#include <memory>

namespace desktop {

/// Stands in for the application's Java side: each class that the game calls is answered in C++.
class DesktopJavaHost : public engine::JavaHost {
public:
    explicit DesktopJavaHost(bool opensLinks = false);
    DesktopJavaHost(const DesktopJavaHost&) = delete;
    DesktopJavaHost& operator=(const DesktopJavaHost&) = delete;
    ~DesktopJavaHost() override;

    std::optional<engine::JavaValue> call(engine::JavaObject object, const engine::JavaMethod& method,
                                          const engine::JavaArguments& arguments) override;
    engine::JavaObject createObject(const std::string& className) override;
    void releaseObject(engine::JavaObject object) override;

    Device& device() { return _device; }

private:
    using Factory = std::function<std::unique_ptr<JavaInstance>(engine::JavaObject)>;

    Device _device;
    Activity _activity;
    std::map<std::string, JavaAnswerer> _classes;
    std::map<std::string, Factory> _objectClasses;
    std::map<engine::JavaObject, std::unique_ptr<JavaInstance>> _objects;
    int _lastObject = 0;
};

/// For this run of the engine: makes the desktop answer for the Java side, and registers the plugins
/// that the game and the desktop bring. Links stay closed until `setOpensLinks`.
void installJavaHost();

// These change the host that `installJavaHost` installed; before that they do nothing.

/// How the next return to the game says that the player opened it. A journey sets it.
void setLaunchSource(LaunchSource source);
/// The notifications that the game has scheduled and not cancelled.
std::vector<ScheduledNotification> scheduledNotifications();
/// Whether links open in the desktop's browser: for the game in a window, not for a journey.
void setOpensLinks(bool opensLinks);

} // namespace desktop
