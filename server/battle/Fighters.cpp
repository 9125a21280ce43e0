#include "server/battle/Fighters.h"

#include <algorithm>
#include <iterator>
#include <charconv>
#include <cstdlib>

using JsonBox::Value;

namespace server::battle {
namespace {

/// The level at which a stage enemy is as strong as its row of the samurai table.
constexpr int kTableLevel = 20;

int decimal(const Value& text)
{
    return std::atoi(text.getString().c_str());
}

std::int64_t slotNumber(const std::string& text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() ? number : 0;
}

Fighter fighterOf(const Value& entry, const BattleTables& tables)
{
    const bool stage = entry.contains("ID");
    const Value& samurai = tableRow(tables.samuri, (stage ? entry["Leader"] : entry["sid"]).getString());
    const Value& troop = tableRow(tables.soldiers, (stage ? entry["Member"] : entry["tid"]).getString());
    Fighter fighter;
    fighter.hp = stage ? decimal(samurai["HP"]) : entry["hp"].getInt();
    fighter.maxHp = std::max(fighter.hp, decimal(samurai["HP"]));
    const int attack = stage ? decimal(samurai["Atk"]) : entry["atk"].getInt();
    const int defence = stage ? decimal(samurai["Def"]) : entry["def"].getInt();
    fighter.attack = attack + decimal(troop["BAtk"]);
    fighter.defence = defence + decimal(troop["BDef"]);
    // A stage enemy fights with the table's attack and defence at the table's level, a third of them fixed
    // and the rest in proportion to the stage's level: the first stages' bandits still draw blood.
    if (const int level = entry["lv"].getInt(); stage && level > 0) {
        fighter.attack = fighter.attack * (kTableLevel + 2 * level) / (3 * kTableLevel);
        fighter.defence = fighter.defence * (kTableLevel + 2 * level) / (3 * kTableLevel);
    }
    fighter.speed = decimal(troop["BSpd"]);
    const std::string& kind = troop["MainType"].getString();
    fighter.ranged = std::ranges::find(kRangedKinds, kind) != std::end(kRangedKinds);
    fighter.boss = entry["is_boss_unit"].getBoolean();
    return fighter;
}

void addSide(std::vector<Fighter>& fighters, int side, const BattleSide& from, const BattleTables& tables)
{
    int sum = 0;
    for (int slot = 1; slot <= 9; ++slot) {
        const std::string& id = from.corp[std::to_string(slot)].getString();
        if (slotNumber(id) <= 0)
            continue;
        Fighter fighter = fighterOf(from.samuri[id], tables);
        // A side whose first units all have nothing enters with the full strength of the first of them.
        sum += fighter.hp;
        if (sum == 0) {
            fighter.hp = fighter.maxHp;
            sum += fighter.maxHp;
        }
        fighter.index = static_cast<int>(fighters.size());
        fighter.side = side;
        fighter.file = (slot - 1) % 3;
        fighters.push_back(fighter);
    }
}

} // namespace

const Value& tableRow(const Value& table, const std::string& id)
{
    const Value& rows = table["base"]["base"];
    for (const Value& row : rows.getArray())
        if ((row["ID"].isNull() ? row["id"] : row["ID"]).getString() == id)
            return row;
    return rows[0];
}

std::vector<Fighter> lineUp(const BattleSide& player, const BattleSide& opponent, const BattleTables& tables)
{
    std::vector<Fighter> fighters;
    addSide(fighters, 0, player, tables);
    addSide(fighters, 1, opponent, tables);
    return fighters;
}

} // namespace server::battle
