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
    JsonBox::Object members;
    for (auto& [key, value] : Pool::detail(*player).getObject())
        members.emplace(key, value);
    return Reply::ok(std::move(members));
}

} // namespace

void addPlayerDetailModule(Handlers& handlers)
{
    handlers.add("player.player_detail", playerDetail);
}

} // namespace server
