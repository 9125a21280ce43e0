#pragma once

#include "server/Handlers.h"

#include <cstdint>

namespace server {

/// The blacksmith's forge of equipment and the samurai base's feeding of horses differ only in these.
struct ForgeKind {
    /// The request module: "MODULE.forge" and "MODULE.clear_forge_time".
    const char* module;
    /// The building of "city" whose level caps the item's and which keeps the cooldown.
    const char* cityKey;
    /// The item table's type of what it forges.
    const char* itemType;
    /// The coin forge locks once this much cooldown has gathered while it still runs.
    std::int64_t lockSeconds;
    /// The refusal of an item already at the building's level.
    ErrorCode aboveBuilding;
};

/// An item forged a level for coin (with a chance by its rarity) or for gold (sure), and the cooldown
/// cleared for gold.
void addForge(Handlers& handlers, TableReader read, const ForgeKind& kind);

} // namespace server
