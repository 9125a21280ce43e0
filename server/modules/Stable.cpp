// The samurai base's stable, "samuraibase.forge" and "samuraibase.clear_forge_time": horses fed a level,
// and the feeding's cooldown cleared.

#include "server/Forge.h"

namespace server {

void addStableModule(Handlers& handlers, TableReader read)
{
    addForge(handlers, std::move(read), {"samuraibase", "samuri", "20", 3600, ErrorCode::HorseAboveStable});
}

} // namespace server
