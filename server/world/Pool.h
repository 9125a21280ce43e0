#pragma once

#include "server/battle/Simulator.h"
#include "server/world/Lineup.h"
#include "Json/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server::world {

/// One of the other players of the practice world.
struct PoolPlayer {
    /// A uid that holds "_" is a player of another server.
    std::string uid;
    std::string name;
    int level = 1;
    int hqLevel = 1;
    /// League rank (1 is the best), score, won fights in percent, and the challenge ladder.
    int rank = 0;
    int score = 0;
    int rate = 0;
    int reputation = 0;
    int challengeRank = 0;
    int coin = 0;
    int goldCost = 0;
    int population = 0;
    std::int64_t lastLoginTime = 0;
    Lineup lineup;
};

/// The other players that friends, rankings, messages, the arena and the country war draw on: at least
/// forty, with names, levels, full corps, formations and family marks. They are made from the content
/// tables and a fixed seed, never from the run's chance, so every start of the server meets the same ones.
class Pool {
public:
    /// The pool of the tables that the server was built with.
    static const Pool& shared();

    explicit Pool(std::uint64_t seed);

    /// In league rank order, the best first.
    const std::vector<PoolPlayer>& players() const { return _players; }
    /// Null when no player of the pool has that uid, or that exact name.
    const PoolPlayer* find(std::string_view uid) const;
    const PoolPlayer* findByName(std::string_view name) const;
    /// Every player whose name holds `part`, in rank order; none for an empty text.
    std::vector<const PoolPlayer*> search(std::string_view part) const;

    /// The entry that lists of players show, with the fields of friends, rankings, the player card and
    /// the arena ("uid" and "uuid", "user_name", "hq_level", "rank", "rate", "score", "reputation",
    /// "challenge_rank", "sid", "formation", ...), and the viewer's friend "status" (-1 for a stranger).
    static JsonBox::Value row(const PoolPlayer& player, int status = -1);
    /// The same entry as `viewer` sees it: "status" and "can_help" from the viewer's "friends" (by uid,
    /// {"status", "can_help"}), -1 and 0 for a stranger.
    static JsonBox::Value rowFor(const PoolPlayer& player, const JsonBox::Value& viewer);
    /// The five objects of a player's detail: "samurai", "item", "corp", "formation", "family" (a text
    /// "" without a mark).
    static JsonBox::Value detail(const PoolPlayer& player);
    /// The player's side in a fight.
    static BattleSide side(const PoolPlayer& player) { return {player.lineup.corp, player.lineup.samuri}; }

private:
    std::vector<PoolPlayer> _players;
};

/// The seed of the shared pool. Changing it changes who lives in the practice world.
inline constexpr std::uint64_t kPoolSeed = 0x5a4b7e11u;
/// The time around which the world's players last came by.
inline constexpr std::int64_t kWorldEpoch = 1744000000;

} // namespace server::world
