#pragma once

#include "server/world/Dice.h"
#include "Json/Value.h"

#include <cstdint>
#include <string>

namespace server::world {

/// The id of a samurai, item or mark as the server makes them: exactly 24 characters, a short positive
/// number and a letter first, then `serial` in zeros.
std::string worldId(int number, char letter, std::uint64_t serial);

/// What a player fights with and shows others: samurai with what they wear, where they stand, the
/// formations owned and the family mark worshipped.
struct Lineup {
    /// Samurai records by id, as a player state's "samuri".
    JsonBox::Value samuri = JsonBox::Object{};
    /// The items that the samurai wear, as a player state's "item".
    JsonBox::Value item = JsonBox::Object{};
    /// Spots "1" … "9" (a samurai id or ""), "leader" and "formation".
    JsonBox::Value corp = JsonBox::Object{};
    /// Formation id to its level.
    JsonBox::Value formation = JsonBox::Object{};
    /// Mark records by id, as a player state's "family"; empty without a mark.
    JsonBox::Value family = JsonBox::Object{};
    /// The worshipped mark's id, or "".
    std::string useFamilyMark;
};

/// What a line-up is made of.
struct LineupPlan {
    /// Its samurai's ids and items' ids carry this serial before their own.
    std::uint64_t serial = 0;
    /// About this level; every samurai is within the experience table.
    int level = 1;
    /// Open positions of the formation, 1 to 7.
    int positions = 5;
    /// Samurai beyond those who stand.
    int reserves = 0;
    /// The highest rarity drawn; lower ones come more often.
    int rarity = 7;
    /// The highest level of an item, the blacksmith's.
    int itemLevel = 1;
    bool withMark = true;
    /// The first samurai drawn are one of every rarity that the templates hold.
    bool everyRarity = false;
};

/// A line-up of the plan, drawn with the dice from the content tables.
Lineup makeLineup(const LineupPlan& plan, Dice& dice);

/// A family-mark record of the mark at about `level`, `part` hundredths into it, within the mark levels.
JsonBox::Value markRecord(const std::string& markId, int level, int part);

} // namespace server::world
