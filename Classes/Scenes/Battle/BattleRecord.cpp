/*
 * Reads ids, hit points and the kind of step out of the record's JSON and the template tables.
 * Unit entries come in two forms, told apart by isStageForm(), and the helpers hide which one a
 * caller holds.
 */
#include "Scenes/Battle/BattleRecord.h"

#include <charconv>
#include <cstdlib>

using JsonBox::Value;

namespace BattleRecord {

// Reads leading digits only: "12ab" gives 12, while text without a number or out of range gives 0.
std::int64_t slotNumber(std::string_view text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() ? number : 0;
}

const std::string& templateIdOf(const Value& entry)
{
    return isStageForm(entry) ? entry["Leader"].getString() : entry["sid"].getString();
}

const std::string& troopIdOf(const Value& entry)
{
    return isStageForm(entry) ? entry["Member"].getString() : entry["tid"].getString();
}

const Value& rowById(const Value& table, const std::string& id)
{
    // An id the table does not know falls back to row 0.
    const Value& position = table["dict"][id];
    return table["base"]["base"][position.isInteger() ? position.getInt() : 0];
}

int decimalOf(const Value& text)
{
    return std::atoi(text.getString().c_str());
}

int entryHp(const Value& entry, const Value& templateRow)
{
    return isStageForm(entry) ? decimalOf(templateRow["HP"]) : entry["hp"].getInt();
}

int entryMaxHp(int startHp, const Value& templateRow)
{
    const int templateHp = decimalOf(templateRow["HP"]);
    return startHp > templateHp ? startHp : templateHp;
}

int SideHp::add(int hp, int maxHp)
{
    _sum += hp;
    // While a side's sum is still 0, a unit starts full: 0 of 500 becomes 500, and a later 0 stays
    // 0.
    if (_sum == 0) {
        hp = maxHp;
        _sum += maxHp;
    }
    return hp;
}

StepKind stepKind(const Value& step)
{
    if (listOf(step, kListGeneralSkillPlayer).size() > 0)
        return StepKind::GeneralSkillPlayer;
    if (listOf(step, kListGeneralSkillOpponent).size() > 0)
        return StepKind::GeneralSkillOpponent;
    return StepKind::Attack;
}

} // namespace BattleRecord
