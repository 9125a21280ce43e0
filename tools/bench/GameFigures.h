#pragma once

#include "DataFigures.h"

#include <functional>
#include <string>

namespace bench {

/// Prints a figure as soon as it is known.
using Report = std::function<void(const std::string& name, double value, double limit)>;

/// Plays the game off screen, as the driver does, and reports what the town, its menus, the battle, the
/// rounds through them, and a long list cost. The memory figure needs the bare context's, measured apart.
void measureGame(const Effort& effort, double bareContextMegabytes, const Report& report);

} // namespace bench
