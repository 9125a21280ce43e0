#include "desktop/Session.h"

#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Settings.h"
#include "desktop/Folders.h"
#include "desktop/Window.h"
#include "desktop/java/JavaHost.h"

#include <fmt/core.h>
#include <malloc.h>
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

/// Pictures of a megabyte and more come and go with the menus that show them.
constexpr int kMappedBlockBytes = 1 << 20;

/// Left to itself, the allocator raises the size from which it maps a block on its own each time such a
/// block is freed, until pictures come from the heap and leave holes in it that are never given back. A
/// fixed size keeps each large block mapped apart and returned as soon as it is freed.
void mapLargeBlocksApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
}

} // namespace

Session::Session(const Window& window, const std::string& dataDirectory)
{
    mapLargeBlocksApart();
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
