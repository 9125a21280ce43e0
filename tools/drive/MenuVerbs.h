#pragma once

#include "Verbs.h"

namespace drive {

/// The verbs that stand in for the ways into a menu that the game does not have yet.
std::span<const Verb> menuVerbs();

} // namespace drive
