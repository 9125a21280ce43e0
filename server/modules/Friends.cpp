#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/world/Pool.h"

#include <algorithm>
#include <cstdint>

using JsonBox::Array;
using JsonBox::Value;
using server::world::Pool;
using server::world::PoolPlayer;

namespace server {
namespace {

/// Each help, given or received, is worth this many coins; the summary popup says so. A help costs the
/// helper as much at once.
constexpr std::int64_t kCoinsPerHelp = 500;

// A friend's "status" in the player's "friends", by uid.
constexpr int kStatusSent = 0;
constexpr int kStatusFriend = 1;
constexpr int kStatusReceived = 2;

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

/// The other player that a request names by its first argument; null for anyone outside the world.
const PoolPlayer* namedPlayer(const Request& request)
{
    if (request.args.empty() || !request.args[0].isString())
        return nullptr;
    return Pool::shared().find(request.args[0].getString());
}

/// The relation to `uid` that the player's state keeps; -1 for none.
int statusOf(const Value& state, const std::string& uid)
{
    const Value& entry = state["friends"][uid];
    return entry.isObject() ? entry["status"].getInt() : -1;
}

void forget(Value& state, const std::string& uid)
{
    Value& friends = state.member("friends");
    if (friends.isObject())
        friends.erase(uid);
}

Reply getFriendsInfo(Request& request)
{
    Array rows;
    for (const auto& [uid, entry] : request.state["friends"].getObject())
        if (const PoolPlayer* player = Pool::shared().find(uid))
            rows.push_back(Pool::rowFor(*player, request.state));
    return Reply::ok({{"friends_info", Value(std::move(rows))}});
}

Reply search(Request& request)
{
    const std::string name = !request.args.empty() && request.args[0].isString() ? request.args[0].getString() : "";
    Array rows;
    for (const PoolPlayer* player : Pool::shared().search(name))
        rows.push_back(Pool::rowFor(*player, request.state));
    return Reply::ok({{"friend_info", Value(std::move(rows))}});
}

Reply send(Request& request)
{
    const PoolPlayer* player = namedPlayer(request);
    if (!player)
        return Reply::refuse(ErrorCode::FriendUnknown);
    // The friend search tells this refusal by its code in "err".
    if (statusOf(request.state, player->uid) >= 0)
        return {ErrorCode::FriendAlreadyAsked, {{"err", int(ErrorCode::FriendAlreadyAsked)}}};
    Value& friends = request.state.member("friends");
    friends.makeObject();
    Value& entry = friends.member(player->uid);
    entry.member("status") = kStatusSent;
    // "can_help" is 0 only for a friend helped today; a request waits unhelped, and so does the friend it
    // becomes.
    entry.member("can_help") = 1;
    return Reply::ok();
}

Reply accept(Request& request)
{
    const PoolPlayer* player = namedPlayer(request);
    if (!player || statusOf(request.state, player->uid) != kStatusReceived)
        return Reply::refuse(ErrorCode::FriendUnknown);
    Value& entry = request.state.member("friends").member(player->uid);
    entry.member("status") = kStatusFriend;
    entry.member("can_help") = 1;
    return Reply::ok();
}

/// Withdraws a request sent, or turns down one received.
Reply cancel(Request& request)
{
    const PoolPlayer* player = namedPlayer(request);
    const int status = player ? statusOf(request.state, player->uid) : -1;
    if (status != kStatusSent && status != kStatusReceived)
        return Reply::refuse(ErrorCode::FriendUnknown);
    forget(request.state, player->uid);
    return Reply::ok();
}

Reply remove(Request& request)
{
    const PoolPlayer* player = namedPlayer(request);
    if (!player || statusOf(request.state, player->uid) != kStatusFriend)
        return Reply::refuse(ErrorCode::FriendUnknown);
    forget(request.state, player->uid);
    return Reply::ok();
}

Reply help(Request& request)
{
    const PoolPlayer* player = namedPlayer(request);
    if (!player || statusOf(request.state, player->uid) != kStatusFriend)
        return Reply::refuse(ErrorCode::FriendUnknown);
    Value& entry = request.state.member("friends").member(player->uid);
    if (entry["can_help"].getInt() == 0)
        return Reply::refuse(ErrorCode::FriendHelpedToday);
    Value& user = request.state.member("user");
    if (user["coin"].getInt64() < kCoinsPerHelp)
        return Reply::refuse(ErrorCode::NotEnoughCoin);
    user.member("coin") = user["coin"].getInt64() - kCoinsPerHelp;
    entry.member("can_help") = 0;
    request.state.member("help_friends_times") = sum<std::int64_t>(request.state["help_friends_times"].getInt64(), 1);
    return Reply::ok();
}

} // namespace

void addFriendsModule(Handlers& handlers)
{
    handlers.add("friends.reset_friends_help", resetFriendsHelp);
    handlers.add("friends.get_friends_info", getFriendsInfo);
    handlers.add("friends.search", search);
    handlers.add("friends.send", send);
    handlers.add("friends.accept", accept);
    handlers.add("friends.cancel", cancel);
    handlers.add("friends.delete", remove);
    handlers.add("friends.help", help);
}

} // namespace server
