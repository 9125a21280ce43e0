#include "server/Handlers.h"

namespace server {
namespace {

/// The whole state, which the game takes in place of its own.
Reply getInfo(Request& request)
{
    return Reply::ok(request.state.getObject());
}

} // namespace

void addPlayerModule(Handlers& handlers)
{
    handlers.add("player.getinfo", getInfo);
    // Entering the game takes the whole state as well.
    handlers.add("player.init", getInfo);
}

} // namespace server
