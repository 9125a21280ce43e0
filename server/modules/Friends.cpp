#include "server/Handlers.h"
#include "server/Sums.h"

#include <algorithm>
#include <cstdint>

using JsonBox::Value;

namespace server {
namespace {

/// Each help, given or received, is worth this many coins; the summary popup says so.
constexpr std::int64_t kCoinsPerHelp = 500;

/// The player has seen how often friends helped and were helped: the coins that the helps earned are paid,
/// and the counts start again.
Reply resetFriendsHelp(Request& request)
{
    Value& state = request.state;
    const auto counted = [&](const char* key) { return std::max<std::int64_t>(0, state[key].getInt64()); };
    const std::int64_t helps = sum(counted("helped_friends_times"), counted("help_friends_times"));
    Value& user = state.member("user");
    user.member("coin") = sum(user["coin"].getInt64(), product(helps, kCoinsPerHelp));
    state.member("helped_friends_times") = 0;
    state.member("help_friends_times") = 0;
    return Reply::ok();
}

} // namespace

void addFriendsModule(Handlers& handlers)
{
    handlers.add("friends.reset_friends_help", resetFriendsHelp);
}

} // namespace server
