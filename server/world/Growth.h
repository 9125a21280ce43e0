#pragma once

#include "Json/Value.h"

#include <cstdint>
#include <map>
#include <string>

namespace server::world {

/// How samurai grow, by an experience table ("json/samuri_exp.json") and the samurai templates, read as
/// the game reads them: a samurai of template factor f ("ExpAdd") has reached level L at the integer part
/// of "NeedExp"(L - 1) × f in single precision, and the table's row count is the highest level.
class Growth {
public:
    /// The growth of the tables that the server was built with.
    static const Growth& shared();

    /// `experience` is a table of rows {"ID", "NeedExp"}; `troops` the troop table.
    Growth(const JsonBox::Value& experience, const JsonBox::Value& troops);

    /// The highest level; 1 without an experience table.
    int maxLevel() const { return std::max(1, _levels); }
    /// The experience at which a samurai of the template reaches `level`; 0 below level 2.
    std::int64_t experienceAt(const JsonBox::Value& templateRow, int level) const;
    /// The level that the game shows for that much experience, never below 1.
    int levelOf(const JsonBox::Value& templateRow, std::int64_t exp) const;

    /// A samurai record of the template at about `level` with troop `tid`, `part` hundredths of the way
    /// into the level, and no equipment. Its level is the one that its experience gives, so a level that
    /// the table cannot hold becomes one that it can.
    JsonBox::Value samuraiRecord(const JsonBox::Value& templateRow, const std::string& tid, int level,
                                 int part) const;

    /// The record's hit points, attack and defence at its level: the template's grown by a twentieth for
    /// every level above the first, attack and defence with the troop's own added, as the sheet counts.
    void growStats(JsonBox::Value& record, const JsonBox::Value& templateRow) const;

private:
    std::map<int, std::int64_t> _needExp;
    int _levels = 0;
    const JsonBox::Value& _troops;
};

} // namespace server::world
