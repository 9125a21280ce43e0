#pragma once

#include "Json/Value.h"

#include <cstdint>

namespace server {

/// The tables a battle reads, each {"base": {"base": [rows with "ID"]}}: samurai templates ("HP",
/// "Atk", "Def"), troops ("BAtk", "BDef", "BSpd", "MainType") and skills ("SkillEffect").
struct BattleTables {
    const JsonBox::Value& samuri;
    const JsonBox::Value& soldiers;
    const JsonBox::Value& skills;
};

/// One side as the record holds it: {"corp": slots "1" … "9" and "leader", "samuri": entries by id}.
struct BattleSide {
    const JsonBox::Value& corp;
    const JsonBox::Value& samuri;
};

/// Fights the battle of the player's side against the opponent's and gives the record's "base":
/// {"player", "opp", "run", "result"}. The same sides, tables and seed give the same record.
JsonBox::Value simulateBattle(const BattleSide& player, const BattleSide& opponent,
                              const BattleTables& tables, std::uint64_t seed);

} // namespace server
