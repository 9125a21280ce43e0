#pragma once

#include "server/battle/Simulator.h"

#include <cstdint>

namespace server {

/// The tables of a fight as the server was built with them: "json/samuri_base.json",
/// "json/soldier_base.json" and "json/skill_base.json".
BattleTables contentBattleTables();

/// The one fight of the game, for the campaign, the arena, the country war and the replays of the inbox:
/// the record that the game replays, {"base": {"player", "opp", "run", "result"}}, the first side being
/// the one whose result it tells. Either side may be a player's corps or a stage's enemies; the same
/// sides, tables and seed give the same record.
JsonBox::Value fightRecord(const BattleSide& first, const BattleSide& second, const BattleTables& tables,
                           std::uint64_t seed);

} // namespace server
