#pragma once

#include "server/world/Lineup.h"
#include "Json/Value.h"

#include <cstdint>
#include <string>

namespace server::world {

/// Makes the seed's veteran a late game as play would have left it, from the content tables and a fixed
/// seed: well over a hundred and fifty samurai of every rarity with levels and experience that agree,
/// a full corps in its formation, some three hundred items of every kind, family marks, friends and
/// requests, messages with replays, support mail, arena standing, and tasks and achievements part done.
/// What the seed gives (the town, the campaign, the purse) stays as it is.
void growVeteran(JsonBox::Value& state);

/// The corps with which every veteran starts, as the world's replays remember it.
const Lineup& veteranLineup();

/// A replay id of the world: a fight of `sender` of the pool against the pool player at `opponent`
/// (its place in the pool's list), or against the veteran's starting corps when `opponent` is negative.
std::int64_t replayId(int opponent, int round);

/// The record of a replay that the world keeps, with `sender`'s corps first; null when the world has
/// no such fight.
JsonBox::Value replayRecord(const std::string& sender, std::int64_t replayId);

} // namespace server::world
