#pragma once

#include "Verbs.h"

namespace drive {

/// The verbs that start a battle without the campaign.
std::span<const Verb> battleVerbs();

} // namespace drive
