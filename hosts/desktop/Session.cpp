#include "desktop/Session.h"

#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Settings.h"
#include "desktop/Folders.h"
#include "desktop/Window.h"
#include "desktop/java/JavaHost.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

using namespace engine;

namespace desktop {
namespace {

constexpr const char* kAnalyticsKeyVariable = "TAVROSK_ANALYTICS_KEY";

/// The environment's key, or a made-up one: the desktop's analytics only writes to the log.
std::string analyticsKey()
{
    if (const char* key = std::getenv(kAnalyticsKeyVariable))
        return key;
    std::random_device device;
    std::string key;
    for (int digit = 0; digit < 24; ++digit)
        key += "0123456789abcdef"[device() % 16];
    return key;
}

} // namespace

Session::Session(const Window& window, const std::string& dataDirectory)
{
    const std::string package = programDirectory() + "/package";
    if (access(package.c_str(), R_OK) != 0)
        throw std::runtime_error(fmt::format("The game's package is missing from {}.", package));
    if (!Files::makeDirectories(dataDirectory) || access(dataDirectory.c_str(), W_OK) != 0)
        throw std::runtime_error(fmt::format("The data folder {} cannot be written.", dataDirectory));

    Files::shared().setPackageDirectory(package);
    Files::shared().setWritableDirectory(dataDirectory);
    Director::shared().setFrameSize(window.pixelSize());
    installJavaHost();
    // For the run only, like the server keys.
    Settings::shared().setTransient(GameApplication::kAnalyticsKeySetting, analyticsKey());
}

Session::~Session()
{
    Director::shutDown();
}

void Session::launch()
{
    if (!Director::shared().launch(_application))
        throw std::runtime_error("The game could not start.");
}

void Session::enterBackground()
{
    Director::shared().enterBackground();
}

void Session::enterForeground()
{
    Director::shared().enterForeground();
}

} // namespace desktop
