#include "server/Handlers.h"
#include "server/world/Pool.h"

using JsonBox::Value;
using server::world::Pool;
using server::world::PoolPlayer;

namespace server {
namespace {

/// What the views of another player show: "samurai", "item", "corp", "formation" and "family", as
/// members of the response itself.
Reply playerDetail(Request& request)
{
    const PoolPlayer* player = !request.args.empty() && request.args[0].isString()
                                   ? Pool::shared().find(request.args[0].getString())
                                   : nullptr;
    if (!player)
        return Reply::refuse(ErrorCode::FriendUnknown);
    const Value detail = Pool::detail(*player);
    return Reply::ok(detail.getObject());
}

} // namespace

void addPlayerDetailModule(Handlers& handlers)
{
    handlers.add("player.player_detail", playerDetail);
    // The players of other servers, as the country war meets them; the world keeps them in the same pool.
    handlers.add("country.player_detail", playerDetail);
}

} // namespace server
