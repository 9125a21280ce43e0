/*
 * Builds the ranking lists from the shared pool of players. One routine serves each list, and a
 * pointer to a member of PoolPlayer selects the figure to sort by.
 */
#include "server/Handlers.h"
#include "server/world/Pool.h"

#include <algorithm>
#include <vector>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;
using server::world::Pool;
using server::world::PoolPlayer;

namespace server {
namespace {

/// How many players a ranking lists.
constexpr std::size_t kRankedPlayers = 30;

} // namespace

// Sorts pointers rather than players, so the pool itself keeps its order. The viewer's state is
// handed on to the making of each row.
Value rankRows(const Value& viewer, int PoolPlayer::*figure)
{
    std::vector<const PoolPlayer*> ranked;
    for (const PoolPlayer& player : Pool::shared().players())
        ranked.push_back(&player);
    // Highest figure first; stable, so players with equal figures stay in pool order.
    std::ranges::stable_sort(ranked, [figure](const PoolPlayer* a, const PoolPlayer* b) {
        return a->*figure > b->*figure;
    });
    Array rows;
    // A pool of fewer than thirty gives a shorter list.
    for (std::size_t i = 0; i < ranked.size() && i < kRankedPlayers; ++i)
        rows.push_back(Pool::rowFor(*ranked[i], viewer));
    return Value(std::move(rows));
}

namespace {

Handler ranking(int PoolPlayer::*figure)
{
    // Captured by value, since the parameter is gone by the time a request comes.
    return [figure](Request& request) {
        return Reply::ok({{"data", Value(Object{{"list", rankRows(request.state, figure)}})}});
    };
}

} // namespace

void addRanksModule(Handlers& handlers)
{
    handlers.add("hq.get_rank_list", ranking(&PoolPlayer::hqLevel));
    handlers.add("player.get_gold_rank_list", ranking(&PoolPlayer::goldCost));
    handlers.add("arena.refresh_rank_list", ranking(&PoolPlayer::score));
    handlers.add("arena.refresh_challenge_rank_list", ranking(&PoolPlayer::reputation));
    handlers.add("player.get_population_rank_list", ranking(&PoolPlayer::population));
    handlers.add("player.get_coin_rank_list", ranking(&PoolPlayer::coin));
}

} // namespace server
