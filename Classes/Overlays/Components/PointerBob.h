#pragma once

namespace engine {
class Node;
}

/// Sets a pointer bobbing up and down where it stands, until its actions are stopped.
void startBob(engine::Node& pointer, float height = 12, float seconds = 0.4f);
