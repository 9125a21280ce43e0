#include "server/world/Growth.h"

#include "server/Tables.h"

#include <algorithm>
#include <cstdlib>
#include <map>

using JsonBox::Object;
using JsonBox::Value;

namespace server::world::growth {
namespace {

constexpr const char* kExperienceTable = "json/samuri_exp.json";
constexpr const char* kTroopTable = "json/soldier_base.json";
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

/// "NeedExp" of the row whose id is `id`; 0 when there is none.
std::int64_t needExp(int id)
{
    static const std::map<int, std::int64_t> byId = [] {
        std::map<int, std::int64_t> rows;
        for (const Value& row : tableRows(contentTable(kExperienceTable)))
            rows[std::atoi(rowId(row).c_str())] = std::atoll(row["NeedExp"].getString().c_str());
        return rows;
    }();
    const auto found = byId.find(id);
    return found == byId.end() ? 0 : found->second;
}

const Value& troopRow(const std::string& tid)
{
    for (const Value& row : tableRows(contentTable(kTroopTable)))
        if (rowId(row) == tid)
            return row;
    return Value::null();
}

int attribute(const Value& templateRow, const char* first, const char* second)
{
    const Value& text = templateRow[first].isNull() ? templateRow[second] : templateRow[first];
    return text.isNull() ? kPlainAttribute : decimal(text);
}

int grown(int base, int level)
{
    return base * (kGrowthDivisor + level - 1) / kGrowthDivisor;
}

} // namespace

int maxLevel()
{
    return std::max(1, int(tableRows(contentTable(kExperienceTable)).size()));
}

std::int64_t experienceAt(const Value& templateRow, int level)
{
    if (level < 2)
        return 0;
    return std::int64_t(float(needExp(level - 1)) * factorOf(templateRow));
}

int levelOf(const Value& templateRow, std::int64_t exp)
{
    const int levels = int(tableRows(contentTable(kExperienceTable)).size());
    for (int level = 1; level <= levels; ++level)
        if (exp < experienceAt(templateRow, level))
            return std::max(1, level - 1);
    return std::max(1, levels);
}

Value samuraiRecord(const Value& templateRow, const std::string& tid, int level, int part)
{
    level = std::clamp(level, 1, maxLevel());
    const std::int64_t from = experienceAt(templateRow, level);
    const std::int64_t to = level < maxLevel() ? experienceAt(templateRow, level + 1) : from;
    const std::int64_t exp = to > from ? from + (to - from) * std::clamp(part, 0, 99) / 100 : from;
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

void growStats(Value& record, const Value& templateRow)
{
    const int level = record["lv"].getInt();
    const Value& troop = troopRow(record["tid"].getString());
    const int hp = grown(decimal(templateRow["HP"]), level);
    record.member("hp") = hp;
    record.member("mhp") = hp;
    record.member("atk") = grown(decimal(templateRow["Atk"]), level) + decimal(troop["BAtk"]);
    record.member("def") = grown(decimal(templateRow["Def"]), level) + decimal(troop["BDef"]);
}

} // namespace server::world::growth
