#include "server/world/Catalogue.h"

#include "server/Tables.h"

#include <algorithm>
#include <cstdlib>

using JsonBox::Value;

namespace server::world {
namespace {

/// Speed-up tickets and the battle's skip order are bought and used in the town, not found on a corps.
constexpr const char* kTownTickets[] = {"301001", "301002", "301003", "302001"};
/// The most positions a formation has ("b1" … "b7").
constexpr int kFormationPositions = 7;
/// The troop table's rows from this id up are the vermilion twins that only stage enemies lead.
constexpr int kFirstStageTroop = 11;
/// Where a corps stands when the game has no formation table.
constexpr const char* kPlainSpots[] = {"1", "2", "3", "4", "5", "6", "7"};

bool isTicket(const std::string& id)
{
    return std::ranges::find(kTownTickets, id) != std::end(kTownTickets);
}

bool givesStats(const Value& row)
{
    const Value& equip = row["equip"];
    return std::atoi(equip["batk"].getString().c_str()) > 0 ||
           std::atoi(equip["bdef"].getString().c_str()) > 0 ||
           std::atoi(equip["bhp"].getString().c_str()) > 0;
}

Catalogue build()
{
    Catalogue catalogue;
    for (const Value& row : tableRows(contentTable("json/samuri_base.json"))) {
        catalogue.samurai.push_back(&row);
        catalogue.samuraiByRarity[std::max(1, std::atoi(row["Rare"].getString().c_str()))].push_back(&row);
    }
    // Players' samurai lead troops in the players' indigo; the vermilion twins, from row 11 up, are the
    // stage enemies' own, and a squad of them on a player's side would read as the enemy's.
    for (const Value& row : tableRows(contentTable("json/soldier_base.json")))
        if (std::atoi(rowId(row).c_str()) < kFirstStageTroop)
            catalogue.troops.push_back(rowId(row));
    if (catalogue.troops.empty())
        for (const Value& row : tableRows(contentTable("json/soldier_base.json")))
            catalogue.troops.push_back(rowId(row));

    const JsonBox::Array& items = tableRows(contentTable("json/item_base.json"));
    const bool typed = std::ranges::any_of(items, [](const Value& row) { return row["type"].isString(); });
    std::size_t untypedEquipment = 0;
    for (const Value& row : items) {
        const std::string& type = row["type"].getString();
        const std::string& id = rowId(row);
        // Family-mark pieces are kept apart from the bag, under "family_piece".
        if (isTicket(id) || type == Catalogue::kFamilyPiece)
            continue;
        if (type == Catalogue::kHorse) {
            catalogue.horses.push_back(&row);
        } else if (type == Catalogue::kEquipment || (!typed && givesStats(row))) {
            // Equipment names its slot in "subtype"; a table that names none shares its rows among the slots.
            int slot = std::atoi(row["equip"]["subtype"].getString().c_str());
            if (slot < 1 || slot > Catalogue::kEquipmentSlots)
                slot = 1 + int(untypedEquipment++ % Catalogue::kEquipmentSlots);
            catalogue.equipment[std::size_t(slot - 1)].push_back(&row);
        } else {
            catalogue.goods[type].push_back(&row);
        }
    }
    for (const Value& row : contentTable("json/formation.json")["formation"]["base"].getArray())
        catalogue.formations.push_back(&row);
    for (const Value& row : contentTable("json/marklist.json")["base"]["mark"].getArray())
        catalogue.marks.push_back(&row);
    const Value& ends = contentTable("json/markexp.json")["base"]["base"];
    for (int level = 1; ends.contains(std::to_string(level)); ++level) {
        const Value& end = ends[std::to_string(level)];
        catalogue.markLevelEnds.push_back(end.isString() ? std::atoll(end.getString().c_str())
                                                         : end.getInt64());
    }
    return catalogue;
}

} // namespace

const Catalogue& Catalogue::shared()
{
    static const Catalogue catalogue = build();
    return catalogue;
}

std::string Catalogue::troopOf(const Value& templateRow, int pick) const
{
    const std::string& own = templateRow["tid"].getString();
    if (std::ranges::find(troops, own) != troops.end())
        return own;
    return troops.empty() ? "1" : troops[std::size_t(pick) % troops.size()];
}

std::vector<std::string> Catalogue::spotsOf(const std::string& formation, int level) const
{
    level = std::clamp(level, 1, kFormationPositions);
    std::vector<std::string> spots;
    const auto row = std::ranges::find_if(formations, [&](const Value* r) { return rowId(*r) == formation; });
    for (int position = 1; position <= level; ++position) {
        std::string spot = kPlainSpots[position - 1];
        if (row != formations.end()) {
            spot = (**row)["b" + std::to_string(position)].getString();
            if (std::atoi(spot.c_str()) < 1 || std::atoi(spot.c_str()) > 9)
                continue;
        }
        if (std::ranges::find(spots, spot) == spots.end())
            spots.push_back(spot);
    }
    return spots;
}

} // namespace server::world
