#pragma once

#include "Json/Value.h"

#include <cstdint>
#include <string>

namespace server::world {

/// How samurai grow, by the experience table ("json/samuri_exp.json") and the samurai templates, read as
/// the game reads them: a samurai of template factor f ("ExpAdd") has reached level L at the integer part
/// of "NeedExp"(L - 1) × f in single precision, and the last row's level is the highest.
namespace growth {

/// The highest level of the experience table; 1 when the game has no such table.
int maxLevel();
/// The experience at which a samurai of the template reaches `level`; 0 below level 2.
std::int64_t experienceAt(const JsonBox::Value& templateRow, int level);
/// The level that the game shows for that much experience, never below 1.
int levelOf(const JsonBox::Value& templateRow, std::int64_t exp);

/// A samurai record of the template at about `level` with troop `tid`, `part` hundredths of the way into
/// the level, and no equipment. Its level is the one that its experience gives, so a level that the
/// table cannot hold becomes one that it can.
JsonBox::Value samuraiRecord(const JsonBox::Value& templateRow, const std::string& tid, int level, int part);

/// The record's hit points, attack and defence at its level: the template's grown by a twentieth for
/// every level above the first, attack and defence with the troop's own added, as the sheet counts them.
void growStats(JsonBox::Value& record, const JsonBox::Value& templateRow);

} // namespace growth
} // namespace server::world
