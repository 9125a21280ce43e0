#pragma once

namespace engine {
class Node;
}

namespace arena {

/// The arena's broadcast ticker, whose child 0 is its text and child 1 its frame: when it is free, the
/// first queued broadcast shows for a few seconds if it fits the frame, and leaves the queue either way.
void tickBroadcast(engine::Node& ticker);

} // namespace arena
