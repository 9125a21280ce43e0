#include "desktop/Session.h"

#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "desktop/Folders.h"
#include "desktop/Window.h"
#include "desktop/java/JavaHost.h"

#include <fmt/core.h>
#include <unistd.h>

#include <stdexcept>

using namespace engine;

namespace desktop {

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

} // namespace desktop
