/*
 * Holds the rules for samurai records: which template and level belong to a record, whether a
 * samurai is free for use, and how equipment, experience and promotion change its figures. The
 * checks only read the player's state, while the changing functions write straight into the record
 * they are given. Figures are kept as running totals and not recomputed from the template, so each
 * change must be applied exactly once. Experience and promotion find their table rows through the
 * record's "sid".
 */
#include "server/samurai/SamuraiRules.h"

#include "server/Sums.h"

#include <algorithm>
#include <cstdlib>

namespace server::samurai {

using JsonBox::Value;

namespace {

// Accepts either spelling of the key, as the samurai table uses "ID" and the item table "id". A
// miss gives the shared null value instead of a pointer, so callers index the result without a
// check.
const Value& rowById(const Value& table, const std::string& id)
{
    for (const Value& row : table["base"]["base"].getArray())
        if (row["ID"].getString() == id || row["id"].getString() == id)
            return row;
    return Value::null();
}

int number(const Value& text)
{
    return std::atoi(text.getString().c_str());
}

} // namespace

Tables::Tables(const TableReader& read)
    : samurai(read("json/samuri_base.json")),
      experience(read("json/samuri_exp.json")),
      items(read("json/item_base.json")),
      promotion(read("json/promotion.json"))
{
}

const Value& Tables::templateOf(const Value& record) const
{
    return rowById(samurai, record["sid"].getString());
}

const Value& Tables::item(const std::string& iid) const
{
    return rowById(items, iid);
}

// Finds the first level whose threshold `exp` doesn't reach and returns the one below it. This
// relies on thresholds that rise with the level.
int Tables::levelByExp(const std::string& templateId, std::int64_t exp) const
{
    // The same single-precision steps as the game's curve, so that the level shown is the level given.
    const auto factor = float(std::atof(rowById(samurai, templateId)["ExpAdd"].getString().c_str()));
    const int levels = int(experience["base"]["base"].size());
    for (int level = 1; level <= levels; ++level) {
        // Row n holds what is needed to leave level n, so level 1 needs nothing. With NeedExp 100
        // and 300 in rows 1 and 2 and a factor of 1.5, level 2 starts at 150 and level 3 at 450;
        // 200 experience is level 2.
        const int need = level < 2 ? 0 : number(rowById(experience, std::to_string(level - 1))["NeedExp"]);
        if (exp < std::int64_t(float(need) * factor))
            return level - 1;
    }
    // Past the last threshold the level stays at the number of rows, so the last row's own NeedExp
    // is never used.
    return levels;
}

Value* owned(Value& state, const std::string& uid)
{
    // Tested before member() is called, because member() would create an entry for an unknown uid.
    if (!state["samuri"][uid].isObject())
        return nullptr;
    return &state.member("samuri").member(uid);
}

bool inCorps(const Value& state, const std::string& uid)
{
    for (int spot = 1; spot <= 9; ++spot)
        if (!uid.empty() && state["corp"][std::to_string(spot)].getString() == uid)
            return true;
    return false;
}

bool isVassal(const Value& state, const std::string& uid)
{
    // A seat's "sid" can be empty text, so an empty uid must not be compared with it.
    for (int position = 1; position <= 5; ++position)
        if (!uid.empty() && state["vassal"]["pos"][std::to_string(position)]["sid"].getString() == uid)
            return true;
    return false;
}

// Free means owned, outside the corps, without any duty and on no vassal seat. The lock is the one
// condition a caller can waive with `ignoreLock`.
bool isFree(const Value& state, const std::string& uid, bool ignoreLock)
{
    const Value& record = state["samuri"][uid];
    return record.isObject() && !inCorps(state, uid) && record["duty"].getString().empty() &&
           !isVassal(state, uid) && (ignoreLock || record["is_locked"].getInt64() != 1);
}

int rarity(const Value& templateRow)
{
    return number(templateRow["Rare"]);
}

Bonus bonusOf(const Value& item, const Value& itemRow)
{
    const Value& equip = itemRow["equip"];
    const int attack = number(equip["batk"]), defence = number(equip["bdef"]), hp = number(equip["bhp"]);
    // An item raises a single figure, the first nonzero one of attack, defence and hit points; the
    // branches below test in the same order and must stay in step with this line.
    const int base = attack != 0 ? attack : defence != 0 ? defence : hp;
    const auto growth = float(std::atof(equip["Ub1"].getString().c_str()));
    // Growth counts from level 2 on, and the fraction is cut off: base 50, growth 2.5, level 4 and
    // evolution 10 make 50 + 7.5 + 10 = 67.5, stored as 67.
    const auto value = std::int64_t(float(base) + growth * float(item["lv"].getInt64() - 1) +
                                    float(item["evolution"]["base"].getInt64()));
    Bonus bonus;
    if (attack != 0)
        bonus.atk = value;
    else if (defence != 0)
        bonus.def = value;
    else if (hp != 0)
        bonus.hp = value;
    return bonus;
}

// A sign of 1 adds the bonus and -1 takes it away. Removal only cancels out when it gets the same
// bonus that was added, so take it off before the item's level or evolution changes.
void apply(Value& record, const Bonus& bonus, int sign)
{
    record.member("atk") = record["atk"].getInt64() + sign * bonus.atk;
    record.member("def") = record["def"].getInt64() + sign * bonus.def;
    record.member("mhp") = record["mhp"].getInt64() + sign * bonus.hp;
    record.member("hp") = std::max<std::int64_t>(0, record["hp"].getInt64() + sign * bonus.hp);
}

void gainExperience(Value& record, std::int64_t gain, const Tables& tables)
{
    // What a level brings, on top of what the troop gives.
    constexpr std::int64_t kAtkPerLevel = 8, kDefPerLevel = 5, kHpPerLevel = 40;
    const std::int64_t before = record["lv"].getInt64();
    const std::int64_t exp = sum(record["exp"].getInt64(), gain);
    // The level never drops, even if the curve gives less than the record already holds.
    const std::int64_t after = std::max<std::int64_t>(before, tables.levelByExp(record["sid"].getString(), exp));
    record.member("exp") = exp;
    record.member("lv") = after;
    // Two levels gained add 16 attack, 10 defence and 80 to both mhp and hp, so the damage already
    // taken stays the same. With no level gained, only the experience changes.
    const std::int64_t gained = after - before;
    record.member("atk") = sum(record["atk"].getInt64(), product(gained, kAtkPerLevel));
    record.member("def") = sum(record["def"].getInt64(), product(gained, kDefPerLevel));
    record.member("mhp") = sum(record["mhp"].getInt64(), product(gained, kHpPerLevel));
    record.member("hp") = sum(record["hp"].getInt64(), product(gained, kHpPerLevel));
}

void promote(Value& record, const Tables& tables)
{
    const std::int64_t stars = record["promotion"].getInt64() + 1;
    record.member("promotion") = stars;
    const std::string& code = tables.templateOf(record)["Rare"].getString();
    for (const Value& row : tables.promotion["promotionBase"]["base"].getArray()) {
        if (row["rare"].getString() != code)
            continue;
        // The new star count picks the column, so a first promotion reads "star1". Its numbers are
        // added to the present figures as a step, not set as totals.
        const Value& star = row["star" + std::to_string(stars)];
        record.member("pow") = record["pow"].getInt64() + number(star["Pow"]);
        record.member("led") = record["led"].getInt64() + number(star["Led"]);
        record.member("int") = record["int"].getInt64() + number(star["Int"]);
        break;
    }
}

} // namespace server::samurai
