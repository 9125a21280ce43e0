#pragma once

#include "Json/Value.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace server::world {

/// What the game's content tables offer the practice world, sorted once: samurai templates by rarity,
/// troops, equipment by the slot it is worn in, horses, the other items by kind, formations and family
/// marks. Everything is read from the rows that the tables hold, so the world grows with them.
struct Catalogue {
    /// Item kinds of the item table's "type".
    static constexpr const char* kEquipment = "1";
    static constexpr const char* kHorse = "20";
    static constexpr const char* kFamilyPiece = "17";
    /// Slot "5" of a samurai's "arm" holds its horse.
    static constexpr int kHorseSlot = 5;
    static constexpr int kEquipmentSlots = 4;

    /// The catalogue of the tables that the server was built with.
    static const Catalogue& shared();

    /// Template rows by "Rare", from the lowest rarity up.
    std::map<int, std::vector<const JsonBox::Value*>> samuraiByRarity;
    std::vector<const JsonBox::Value*> samurai;
    std::vector<std::string> troops;
    /// Equipment rows for slots "1" … "4", at index slot - 1.
    std::array<std::vector<const JsonBox::Value*>, kEquipmentSlots> equipment;
    std::vector<const JsonBox::Value*> horses;
    /// Items that are neither worn nor tickets of the town, by "type" ("" for rows that name none).
    std::map<std::string, std::vector<const JsonBox::Value*>> goods;
    /// Rows of "json/formation.json" under "formation"."base".
    std::vector<const JsonBox::Value*> formations;
    /// Rows of "json/marklist.json" under "base"."mark".
    std::vector<const JsonBox::Value*> marks;
    /// The experience at which each family-mark level ends, level 1 first ("json/markexp.json").
    std::vector<std::int64_t> markLevelEnds;

    /// The troop of a template: its own "tid" when the troop table knows it, else one drawn by `pick`.
    std::string troopOf(const JsonBox::Value& templateRow, int pick) const;
    /// The spots "1" … "9" that a formation's positions take, position 1 first; `level` positions are open.
    std::vector<std::string> spotsOf(const std::string& formation, int level) const;
};

} // namespace server::world
