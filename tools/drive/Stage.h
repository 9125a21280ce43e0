#pragma once

#include "WarningWatch.h"
#include "desktop/Options.h"
#include "desktop/Servers.h"
#include "desktop/Session.h"
#include "desktop/Window.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace drive {

/// The game off screen, on a stepped clock and with seeded chance, so that every run is the same.
/// Whatever runs frames throws at a warning that was not announced.
class Stage {
public:
    /// The whole frames, at least one, that take about this long.
    static int framesIn(float seconds);

    Stage(const desktop::Options& options, WarningWatch& warnings);
    ~Stage();

    /// A profile, if given, seeds the practice server's new players. At "city", the journey starts in
    /// the town with that player's state.
    void launch(const std::optional<std::string>& profile = {}, const std::optional<std::string>& at = {});
    bool isLaunched() const { return _launched; }
    void step();
    /// Every how many frames one is drawn; by default often enough to find the faults in drawing.
    void setFramesPerDrawing(int frames) { _framesPerDrawing = std::max(1, frames); }
    /// The player leaves for another application, as when the window is minimised, and comes back.
    void enterBackground() { _session.enterBackground(); }
    void enterForeground() { _session.enterForeground(); }
    void wait(float seconds);
    void draw();
    /// Writes a PNG and gives its path. A name without a folder lies in the build's "shots" folder.
    std::string shoot(const std::string& name);

    /// Seconds of play since the stage was made, on its own clock.
    double seconds() const;
    bool hasPracticeServer() const { return _servers.practice() != nullptr; }
    /// Throws when a router stands in its place.
    server::PracticeServer& practiceServer() const;
    /// The game-server requests sent so far, each as its compact JSON text.
    const std::vector<std::string>& requests() const { return _requests; }
    /// Where the game keeps its settings and files.
    const std::string& dataDirectory() const { return _dataDirectory; }

private:
    void waitForNetwork();

    std::string _dataDirectory;
    desktop::Window _window;
    desktop::Session _session;
    desktop::Servers _servers;
    std::vector<std::string> _requests;
    WarningWatch& _warnings;
    bool _launched = false;
    int _frame = 0;
    int _framesPerDrawing;
};

} // namespace drive
