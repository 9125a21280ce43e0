#pragma once

#include "Verbs.h"

namespace drive {

/// The verbs that read the player state and arrange what the practice server answers.
std::span<const Verb> serverVerbs();

} // namespace drive
