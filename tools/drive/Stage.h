#pragma once

#include "WarningWatch.h"
#include "desktop/Options.h"
#include "desktop/Session.h"
#include "desktop/Window.h"

namespace drive {

/// The game off screen, on a stepped clock and with seeded chance, so that every run is the same.
/// Whatever runs frames throws at a warning that was not announced.
class Stage {
public:
    /// The whole frames, at least one, that take about this long.
    static int framesIn(float seconds);

    Stage(const desktop::Options& options, WarningWatch& warnings);

    void launch();
    bool isLaunched() const { return _launched; }
    void step();
    void wait(float seconds);
    void draw();
    /// Writes a PNG and gives its path. A name without a folder lies in the build's "shots" folder.
    std::string shoot(const std::string& name);

private:
    desktop::Window _window;
    desktop::Session _session;
    WarningWatch& _warnings;
    bool _launched = false;
    int _frame = 0;
};

} // namespace drive
