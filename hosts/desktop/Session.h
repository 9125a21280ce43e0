#pragma once

#include "App/GameApplication.h"

#include <string>

namespace desktop {

class Window;

/// One run of the game in a window, which must outlive it. Its end flushes the settings.
class Session {
public:
    /// Throws when the package is missing or the data folder cannot be written.
    Session(const Window& window, const std::string& dataDirectory);
    ~Session();

    /// Throws when the game refuses to start.
    void launch();
    /// The player leaves the game for another application, and comes back to it.
    void enterBackground();
    void enterForeground();

private:
    GameApplication _application;
};

} // namespace desktop
