#pragma once

#include "server/battle/Simulator.h"

#include <string>
#include <vector>

namespace server::battle {

/// Troop kinds of the troop table's "MainType" that shoot, archers and musketeers: a ranged troop
/// strikes two foes at once.
inline constexpr const char* kRangedKinds[] = {"2", "4"};

/// One samurai in a simulated fight.
struct Fighter {
    int index = 0;
    int side = 0;
    /// The file from the front: 0 for slots 1, 4 and 7, which face the enemy, 2 for the rearmost.
    int file = 0;
    int hp = 0;
    int maxHp = 0;
    int attack = 0;
    int defence = 0;
    int speed = 0;
    bool ranged = false;
    bool boss = false;

    bool alive() const { return hp > 0; }
};

/// The row of a table by "ID" or "id"; an id the table does not know reads row 0, as the game does.
const JsonBox::Value& tableRow(const JsonBox::Value& table, const std::string& id);

/// The fighters of both sides in the record's numbering: the player's occupied slots 1 … 9, then the
/// opponent's, with the starting hit points that the game will show.
std::vector<Fighter> lineUp(const BattleSide& player, const BattleSide& opponent, const BattleTables& tables);

} // namespace server::battle
