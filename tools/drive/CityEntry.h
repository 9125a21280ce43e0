#pragma once

#include <functional>

namespace server {
class PracticeServer;
}

namespace drive {

/// Takes a journey into the town as the game's own entry does: the tables are read, the host opens a
/// session on the practice server, "player.getinfo" brings the player's state, and the town is switched to.
///
/// `step` runs one frame; throws when the state does not come.
void enterCity(server::PracticeServer& server, const std::function<void()>& step);

} // namespace drive
