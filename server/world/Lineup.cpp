/*
 * Draws a complete line-up from the shared catalogue. `makeLineup` picks a formation, draws enough
 * samurai for its spots and the reserves, sorts them by level, and only then places and equips
 * them, so the strongest stand. Ids join a counter, a letter for the kind and the plan's serial,
 * so plans whose line-ups must not share ids need different serials.
 */
#include "server/world/Lineup.h"

#include "server/Tables.h"
#include "server/world/Catalogue.h"
#include "server/world/Growth.h"

#include <algorithm>
#include <fmt/core.h>

using JsonBox::Object;
using JsonBox::Value;

namespace server::world {
namespace {

constexpr std::size_t kIdLength = 24;

/// A template of at most `rarity`, the rarer ones drawn less often.
const Value* drawTemplate(const Catalogue& catalogue, int rarity, Dice& dice)
{
    // A rarity weighs 8 minus its number, with 7 and above weighing 1, however many templates it
    // holds. With rarities 1, 2 and 3 the weights are 7, 6 and 5; a roll of 8 out of 18 drops to
    // 1, then to -5, and so picks rarity 2.
    int weights = 0;
    for (const auto& [rare, rows] : catalogue.samuraiByRarity)
        if (rare <= rarity)
            weights += 8 - std::min(rare, 7);
    int roll = dice.below(weights);
    for (const auto& [rare, rows] : catalogue.samuraiByRarity) {
        if (rare > rarity)
            continue;
        roll -= 8 - std::min(rare, 7);
        if (roll < 0)
            return rows[std::size_t(dice.below(int(rows.size())))];
    }
    // Reached when no rarity is within the limit: the first template stands in, whatever its
    // rarity, and null is left for an empty table.
    return catalogue.samurai.empty() ? nullptr : catalogue.samurai.front();
}

Value itemRecord(const Value& row, int level)
{
    return Object{{"iid", rowId(row)}, {"num", 1}, {"lv", level}};
}

/// Dresses the samurai: one item for every slot that the tables can fill, and a horse.
void equip(Lineup& lineup, const std::string& samurai, const LineupPlan& plan, int& items, Dice& dice)
{
    const Catalogue& catalogue = Catalogue::shared();
    // This reference into the samurai record stays good while dressing, since `wear` adds members
    // only to `lineup.item` and to `arm` itself.
    Value& arm = lineup.samuri.member(samurai).member("arm");
    const auto wear = [&](const std::vector<const Value*>& rows, int slot) {
        if (rows.empty())
            return;
        // The counter belongs to the whole line-up, not to one samurai, so no two items get the
        // same id. An empty row list takes no number and leaves its slot out of "arm".
        ++items;
        const std::string id = worldId(items, 'b', plan.serial * 1000 + std::uint64_t(items));
        lineup.item.member(id) = itemRecord(*rows[std::size_t(dice.below(int(rows.size())))],
                                            dice.between(1, std::max(1, plan.itemLevel)));
        arm.member(std::to_string(slot)) = id;
    };
    for (int slot = 1; slot <= Catalogue::kEquipmentSlots; ++slot)
        wear(catalogue.equipment[std::size_t(slot - 1)], slot);
    wear(catalogue.horses, Catalogue::kHorseSlot);
}

} // namespace

std::string worldId(int number, char letter, std::uint64_t serial)
{
    std::string head = fmt::format("{}{}", std::max(1, number), letter);
    std::string tail = std::to_string(serial);
    // Zeros fill the middle: 3, 'b' and 100003 give "3b", sixteen zeros and "100003". The inner
    // `min` keeps the unsigned subtraction from wrapping around.
    return head + std::string(kIdLength - std::min(kIdLength, head.size() + tail.size()), '0') + tail;
}

Value markRecord(const std::string& markId, int level, int part)
{
    const std::vector<std::int64_t>& ends = Catalogue::shared().markLevelEnds;
    level = std::clamp(level, 1, std::max(1, int(ends.size())));
    // A level starts where the one before it ends. With ends 100 and 300, level 2 at part 50 gives
    // 100 + 199 * 50 / 100 = 199; without ends the experience is 0.
    const std::int64_t from = level < 2 || ends.empty() ? 0 : ends[std::size_t(level - 2)];
    const std::int64_t to = ends.empty() ? 0 : ends[std::size_t(level - 1)];
    const std::int64_t exp = to > from ? from + (to - from - 1) * std::clamp(part, 0, 99) / 100 : from;
    return Object{{"family_mark_id", markId}, {"level", level}, {"exp", exp}};
}

Lineup makeLineup(const LineupPlan& plan, Dice& dice)
{
    const Catalogue& catalogue = Catalogue::shared();
    Lineup lineup;
    const std::string formation =
        catalogue.formations.empty()
            ? "1"
            : rowId(*catalogue.formations[std::size_t(dice.below(int(catalogue.formations.size())))]);
    lineup.formation.member(formation) = std::clamp(plan.positions, 1, 7);
    const std::vector<std::string> spots = catalogue.spotsOf(formation, plan.positions);

    std::vector<std::string> ids;
    int items = 0;
    // A formation can yield fewer spots than open positions, so the count follows the spots.
    const int count = int(spots.size()) + std::max(0, plan.reserves);
    std::vector<const std::vector<const Value*>*> rarities;
    for (const auto& [rare, rows] : catalogue.samuraiByRarity)
        rarities.push_back(&rows);
    for (int i = 0; i < count; ++i) {
        // With `everyRarity` the first draws walk the rarities from the lowest up and pay no heed
        // to `plan.rarity`; later draws are weighted again.
        const Value* row =
            plan.everyRarity && std::size_t(i) < rarities.size()
                ? (*rarities[std::size_t(i)])[std::size_t(dice.below(int(rarities[std::size_t(i)]->size())))]
                : drawTemplate(catalogue, plan.rarity, dice);
        if (!row)
            break;
        const std::string id = worldId(i + 1, 'a', plan.serial * 1000 + std::uint64_t(i + 1));
        // Up to five levels below the plan's, but at least 1.
        const int level = std::max(1, plan.level - dice.below(6));
        lineup.samuri.member(id) = Growth::shared().samuraiRecord(
            *row, catalogue.troopOf(*row, dice.below(64)), level, dice.below(100));
        ids.push_back(id);
    }
    // The strongest stand and the strongest of them leads.
    std::ranges::stable_sort(ids, [&](const std::string& a, const std::string& b) {
        return lineup.samuri[a]["lv"].getInt() > lineup.samuri[b]["lv"].getInt();
    });
    // All nine spots get a member, so an unused one reads as "" rather than being absent.
    for (int spot = 1; spot <= 9; ++spot)
        lineup.corp.member(std::to_string(spot)) = "";
    // Reserves are past the last spot and stay without equipment.
    for (std::size_t i = 0; i < spots.size() && i < ids.size(); ++i) {
        lineup.corp.member(spots[i]) = ids[i];
        equip(lineup, ids[i], plan, items, dice);
    }
    lineup.corp.member("leader") = ids.empty() ? "" : ids.front();
    lineup.corp.member("formation") = formation;

    if (plan.withMark && !catalogue.marks.empty()) {
        // A die of the mark's own, so that more marks in the tables move nothing else of the world.
        Dice markDice(plan.serial * 7919 + 17);
        const Value& mark = *catalogue.marks[std::size_t(markDice.below(int(catalogue.marks.size())))];
        const std::string id = worldId(1, 'c', plan.serial * 1000 + 1);
        lineup.family.member(id) =
            markRecord(rowId(mark), markDice.between(1, std::max(1, plan.level / 5)), markDice.below(100));
        lineup.useFamilyMark = id;
    }
    return lineup;
}

} // namespace server::world
