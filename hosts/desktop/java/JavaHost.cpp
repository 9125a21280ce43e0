/*
 * Routes the engine's Java calls to the C++ code that answers them: by handle when there is an
 * object, otherwise by class name. Handles come from `createObject` and lead to an instance until
 * `releaseObject`. The bridge owns the installed host, and a plain pointer beside it lets the free
 * functions reach that host until its destructor clears the pointer.
 */
#include "desktop/java/JavaHost.h"

#include "App/ChannelPlugins.h"
#include "Engine/Services/PluginRegistry.h"
#include "desktop/java/Cipher.h"
#include "desktop/java/LogAnalytics.h"
#include "desktop/java/PracticeChannel.h"

using engine::JavaArguments;
using engine::JavaMethod;
using engine::JavaObject;

namespace desktop {
namespace {

/// The host of this run of the engine, which the bridge owns.
DesktopJavaHost* installed = nullptr;

// Holds a reference, so the answerer must outlive the result. Here both are members of one host,
// and the table is declared later, so it is destroyed first.
template <class Answerer>
JavaAnswerer answererOf(Answerer& answerer)
{
    return [&answerer](const JavaMethod& method, const JavaArguments& arguments) {
        return answerer.answer(method, arguments);
    };
}

} // namespace

DesktopJavaHost::DesktopJavaHost(bool opensLinks) : _device(opensLinks)
{
    _classes = {
        {kDeviceClass, answererOf(_device)}, {kActivityClass, answererOf(_activity)},
        {kCipherClass, answerCipher},
    };
    _objectClasses = {
        {kPracticeChannelClass, [](JavaObject self) { return std::make_unique<PracticeChannel>(self); }},
    };
}

DesktopJavaHost::~DesktopJavaHost()
{
    // The end of a host that is not the installed one must leave the pointer alone.
    if (installed == this)
        installed = nullptr;
}

std::optional<engine::JavaValue> DesktopJavaHost::call(JavaObject object, const JavaMethod& method,
                                                       const JavaArguments& arguments)
{
    // For an object the class name plays no part; a released or unknown handle gets the same empty
    // answer as an unknown class.
    if (object != JavaObject::None) {
        const auto instance = _objects.find(object);
        return instance == _objects.end() ? std::nullopt : instance->second->answer(method, arguments);
    }
    const auto answerer = _classes.find(method.className);
    return answerer == _classes.end() ? std::nullopt : answerer->second(method, arguments);
}

JavaObject DesktopJavaHost::createObject(const std::string& className)
{
    const auto factory = _objectClasses.find(className);
    if (factory == _objectClasses.end())
        return JavaObject::None;
    // Counting up before use makes the first handle 1, and a released number is not given out
    // again. The instance receives its own handle, but calls by that handle find it only once its
    // constructor has returned and it is in the map.
    const auto object = JavaObject{++_lastObject};
    _objects.emplace(object, factory->second(object));
    return object;
}

void DesktopJavaHost::releaseObject(JavaObject object)
{
    _objects.erase(object);
}

void installJavaHost()
{
    auto host = std::make_unique<DesktopJavaHost>();
    DesktopJavaHost* const current = host.get();
    engine::JavaBridge::shared().setHost(std::move(host));
    // Set after `setHost`: should that call destroy an earlier host, its destructor clears the
    // pointer before the new value goes in.
    installed = current;

    registerChannelPlugins();
    engine::PluginRegistry::shared().add(kAnalyticsPluginName,
                                         [] { return std::make_unique<LogAnalytics>(); });
}

void setLaunchSource(LaunchSource source)
{
    if (installed)
        installed->device().setLaunchSource(source);
}

std::vector<ScheduledNotification> scheduledNotifications()
{
    return installed ? installed->device().scheduled() : std::vector<ScheduledNotification>{};
}

void setOpensLinks(bool opensLinks)
{
    if (installed)
        installed->device().setOpensLinks(opensLinks);
}

} // namespace desktop
