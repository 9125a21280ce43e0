#pragma once

#include "Json/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

/// How the server's battle record reads: its types, corps slots, unit entries and steps.
namespace BattleRecord {

/// "data"."type": who wrote the record, which decides the skip price and the scene after the result.
enum BattleType {
    kBattleTypeLeague = 1,
    kBattleTypeMatch = 2,
    kBattleTypeInstance = 3,
    kBattleTypeChallenge = 4,
    kBattleTypeReplay = 5,
    kBattleTypeCity = 6,
};

/// "result"."result" from the player's side; any other value is a draw.
inline constexpr int kResultWin = 1;
inline constexpr int kResultLoss = -1;

/// Formation slots "1" … "9" of a corps.
inline constexpr int kSlotCount = 9;
/// The lists "c"[0] … "c"[8] of a step.
enum StepList {
    kListGeneralSkillPlayer = 0,
    kListGeneralSkillOpponent = 1,
    kListAttackSkills = 2,
    kListDefenceSkills = 3,
    kListExtraSkills = 4,
    kListAfterSkills = 5,
    kListTargetHpChanges = 6,
    kListGeneralSkillHpChanges = 7,
    kListActorHpChanges = 8,
};

/// A slot's unique id as a signed 64-bit number of its leading digits; 0 when it has none or they overflow.
std::int64_t slotNumber(std::string_view text);
/// A slot holds a unit when its number is above 0.
inline bool isOccupied(std::string_view text)
{
    return slotNumber(text) > 0;
}
/// The node tag of a unit: the low 32 bits of its slot number.
inline int slotTag(std::int64_t number)
{
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(number)));
}

/// Grid row x and column y of slot 1 … 9: slots 1–3 form row 0.
struct Cell {
    int x;
    int y;
};
inline Cell slotCell(int slot)
{
    return {(slot - 1) / 3, (slot - 1) % 3};
}

/// A stage enemy carries "ID"; a player's samurai does not.
inline bool isStageForm(const JsonBox::Value& entry)
{
    return entry.contains("ID");
}
const std::string& templateIdOf(const JsonBox::Value& entry);
const std::string& troopIdOf(const JsonBox::Value& entry);

/// The row of `id` through the table's "dict"; an id the table does not know reads row 0.
const JsonBox::Value& rowById(const JsonBox::Value& table, const std::string& id);
/// A table number kept as decimal text.
int decimalOf(const JsonBox::Value& text);

/// Hit points at the start, before the side's rule: the entry's "hp", or the template's for a stage enemy.
int entryHp(const JsonBox::Value& entry, const JsonBox::Value& templateRow);
/// The template's "HP", raised to the starting hit points when they exceed it.
int entryMaxHp(int startHp, const JsonBox::Value& templateRow);

/// Sums a side's hit points in slot order. While the sum is still 0 after a unit, that unit starts with
/// its maximum instead, so a side never enters with nothing.
class SideHp {
public:
    /// The unit's starting hit points.
    int add(int hp, int maxHp);
    int sum() const { return _sum; }

private:
    int _sum = 0;
};

enum class StepKind { Attack, GeneralSkillPlayer, GeneralSkillOpponent };
StepKind stepKind(const JsonBox::Value& step);

/// "u"[0] or "u"[1].
inline const JsonBox::Value& actorsOf(const JsonBox::Value& step)
{
    return step["u"][0];
}
inline const JsonBox::Value& targetsOf(const JsonBox::Value& step)
{
    return step["u"][1];
}
inline const JsonBox::Value& listOf(const JsonBox::Value& step, StepList list)
{
    return step["c"][static_cast<int>(list)];
}
/// Entry `index` of a list of integers; 0 when it is missing.
inline int entryOf(const JsonBox::Value& step, StepList list, std::size_t index)
{
    return listOf(step, list)[index].getInt();
}

} // namespace BattleRecord
