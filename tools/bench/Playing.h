#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Drawing/Quad.h"
#include "drive/Verbs.h"

#include <cstddef>
#include <string>
#include <vector>

class CityHud;

namespace engine {
class Node;
}

namespace bench {

/// Runs a journey's text on the stage.
void run(drive::Scope& scope, const std::string& journey, const std::string& name);

/// The town's HUD; throws when the town does not show.
CityHud& townHud();

/// Waits until everything drawn so far has been drawn, so that none of it is charged to what comes next.
void settleDrawing();

/// What frames of what shows now came to: the median frame, its ratio to the same quads drawn bare, and
/// the most draw calls of a frame.
struct FrameFigures {
    double frameSeconds = 0;
    double ratio = 0;
    double drawCalls = 0;
};

/// Frames of what shows now, after `warmUp` frames, with every fifth one's quads drawn bare beside it.
FrameFigures measureFrames(drive::WarningWatch& warnings, int frames, int warmUp = 30);

/// Removes the children of `parent` that are not among `before`, wherever their z order put them. Nothing
/// when the parent has left the running scene, as a menu that leads to another scene leaves it.
void closeChildrenAdded(engine::Node& parent, const std::vector<engine::RefPtr<engine::Node>>& before);

/// Restarts the session, as the options do, and waits at the title, whose objects are the same each time.
void restartToTitle(drive::Scope& scope);
/// Plays from the title into the town.
void titleToTown(drive::Stage& stage);

} // namespace bench
