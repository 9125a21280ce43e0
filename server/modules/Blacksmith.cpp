// The "blacksmith" requests: equipment forged a level, and the forge's cooldown cleared.

#include "server/Forge.h"

namespace server {

void addBlacksmithModule(Handlers& handlers, TableReader read)
{
    addForge(handlers, std::move(read), {"blacksmith", "blacksmith", "1", 1800, ErrorCode::ItemAboveBlacksmith});
}

} // namespace server
