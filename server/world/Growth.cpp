/*
 * Turns rows of the content tables into samurai records whose level, experience and stats agree.
 * The constructor indexes the experience table, `experienceAt` derives a level's threshold from
 * it, and `levelOf` searches those thresholds. `samuraiRecord` picks an experience between two
 * thresholds and hands the record to `growStats`, which reads "lv" and "tid" from it, so both must
 * be set first.
 */
#include "server/world/Growth.h"

#include "server/Tables.h"

#include <algorithm>
#include <cstdlib>

using JsonBox::Object;
using JsonBox::Value;

namespace server::world {
namespace {

/// A samurai grows by its template's twentieth for every level.
constexpr int kGrowthDivisor = 20;
/// What a template without "Leadership", "Pow" or "Int" has.
constexpr int kPlainAttribute = 50;

int decimal(const Value& text)
{
    return std::atoi(text.getString().c_str());
}

float factorOf(const Value& templateRow)
{
    return float(std::atof(templateRow["ExpAdd"].getString().c_str()));
}

// The second key is tried only when the first is null; a first key whose text holds no number
// counts as 0.
int attribute(const Value& templateRow, const char* first, const char* second)
{
    const Value& text = templateRow[first].isNull() ? templateRow[second] : templateRow[first];
    return text.isNull() ? kPlainAttribute : decimal(text);
}

int grown(int base, int level)
{
    // Multiplying before the integer division keeps the twentieths: base 30 at level 2 gives 30 *
    // 21 / 20 = 31.
    return base * (kGrowthDivisor + level - 1) / kGrowthDivisor;
}

} // namespace

const Growth& Growth::shared()
{
    static const Growth growth(contentTable("json/samuri_exp.json"), contentTable("json/soldier_base.json"));
    return growth;
}

// The troop table is held by reference and must outlive this object.
Growth::Growth(const Value& experience, const Value& troops) : _troops(troops)
{
    for (const Value& row : tableRows(experience))
        _needExp[std::atoi(rowId(row).c_str())] = std::atoll(row["NeedExp"].getString().c_str());
    _levels = int(tableRows(experience).size());
}

std::int64_t Growth::experienceAt(const Value& templateRow, int level) const
{
    if (level < 2)
        return 0;
    // Row L - 1 opens level L: with 150 in row 2 and a factor of 1.5, level 3 starts at 225.
    const auto need = _needExp.find(level - 1);
    return std::int64_t(float(need == _needExp.end() ? 0 : need->second) * factorOf(templateRow));
}

int Growth::levelOf(const Value& templateRow, std::int64_t exp) const
{
    // The first threshold above `exp` belongs to the next level, hence the minus one. Of levels
    // that share a threshold, the highest wins.
    for (int level = 1; level <= _levels; ++level)
        if (exp < experienceAt(templateRow, level))
            return std::max(1, level - 1);
    return maxLevel();
}

Value Growth::samuraiRecord(const Value& templateRow, const std::string& tid, int level, int part) const
{
    level = std::clamp(level, 1, maxLevel());
    const std::int64_t from = experienceAt(templateRow, level);
    const std::int64_t to = level < maxLevel() ? experienceAt(templateRow, level + 1) : from;
    // Part 99 lands on the last point before the next level: between 100 and 200 it gives 199. The
    // top level has no next threshold and stays at its start.
    const std::int64_t exp = to > from ? from + (to - from - 1) * std::clamp(part, 0, 99) / 99 : from;
    Value record = Object{{"sid", rowId(templateRow)},
                          {"tid", tid},
                          {"lv", levelOf(templateRow, exp)},
                          {"exp", exp},
                          {"led", attribute(templateRow, "Led", "Leadership")},
                          {"pow", attribute(templateRow, "Pow", "Power")},
                          {"int", attribute(templateRow, "Int", "Intelligence")},
                          {"arm", Object{}},
                          {"duty", ""},
                          {"is_locked", 0},
                          {"promotion", 0}};
    growStats(record, templateRow);
    return record;
}

void Growth::growStats(Value& record, const Value& templateRow) const
{
    const int level = record["lv"].getInt();
    const std::string& tid = record["tid"].getString();
    const auto troop =
        std::ranges::find_if(tableRows(_troops), [&](const Value& row) { return rowId(row) == tid; });
    const Value& row = troop == tableRows(_troops).end() ? Value::null() : *troop;
    const int hp = grown(decimal(templateRow["HP"]), level);
    record.member("hp") = hp;
    record.member("mhp") = hp;
    record.member("atk") = grown(decimal(templateRow["Atk"]), level) + decimal(row["BAtk"]);
    record.member("def") = grown(decimal(templateRow["Def"]), level) + decimal(row["BDef"]);
}

} // namespace server::world
