#pragma once

#include "drive/Verbs.h"

namespace bench {

/// What the openings of every registered menu came to.
struct MenuFigures {
    /// The slowest menu's second opening, in town frames.
    double openFrames = 0;
    /// The slowest menu's frames while it shows, its effects running, over the same quads drawn bare.
    double frameRatio = 0;
    /// The most draw calls of a frame with one menu open.
    double drawCalls = 0;
};

/// Opens every menu that `MenuRegistry` holds with a file of its own where the game opens it, the arena's
/// pages on the arena's layer and every other menu over the veteran's town, several times each; on the
/// error output, names each menu with its figures and the slowest ones. Ends in the town.
/// Each opening and each closing is given `settleSeconds` of play before the next step.
MenuFigures measureMenus(drive::Scope& scope, int reopenings, int framesPerOpening, float settleSeconds);

/// Opens and closes every such menu once where the game opens it, as fast as the menus allow. Starts and
/// ends in the town.
void openEveryMenu(drive::Scope& scope);

} // namespace bench
