#pragma once

namespace desktop {

class Window;

/// Runs the launched game in real time until it ends, its window closes, or SIGINT or SIGTERM arrives.
void runMainLoop(Window& window);

} // namespace desktop
