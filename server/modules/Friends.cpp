#include "server/Handlers.h"

namespace server {
namespace {

/// The player has seen how often friends helped and were helped; the counts start again.
Reply resetFriendsHelp(Request& request)
{
    request.state.member("helped_friends_times") = 0;
    request.state.member("help_friends_times") = 0;
    return Reply::ok();
}

} // namespace

void addFriendsModule(Handlers& handlers)
{
    handlers.add("friends.reset_friends_help", resetFriendsHelp);
}

} // namespace server
