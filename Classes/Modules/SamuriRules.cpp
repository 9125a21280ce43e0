/*
 * Decides which samurai may be used for what, names the pictures for rarities and stars, and works
 * out level progress and the family mark's bonus. The eligibility rules work on the state passed
 * in and build on one another, from corps, duty and vassal position up to merging and advancement.
 * The functions at the end feed the level and bonus calculations from DatModule's player state and
 * tables.
 */
#include "Modules/SamuriRules.h"

#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"

#include <charconv>

namespace samuri {
namespace {

std::string spot(int number)
{
    return std::to_string(number);
}

bool isIdle(const Value& record)
{
    return record["duty"].getString().empty();
}

/// Conditions 1 to 4 of the free rule: everything but the lock.
bool isFreeButForLock(const Value& state, const std::string& uid)
{
    const Value& entry = state["samuri"][uid];
    return entry.isObject() && !inCorps(state, uid) && isIdle(entry) && !holdsVassalPosition(state, uid);
}

bool isPlainRarity(const std::string& code)
{
    return code.size() == 1 && code[0] >= '1' && code[0] <= '5';
}

} // namespace

bool isEmptySlot(const Value& slot)
{
    const std::string& id = slot.getString();
    return id.empty() || id == "0";
}

bool inCorps(const Value& state, const std::string& uid)
{
    // Empty spots hold "" or "0", so without this test such an id would be found in a corps with a
    // gap.
    if (isEmptySlot(Value(uid)))
        return false;
    const Value& corps = state["corp"];
    for (int number = 1; number <= kCorpsSpots; ++number)
        if (corps[spot(number)].getString() == uid)
            return true;
    return false;
}

bool isLeader(const Value& state, const std::string& uid)
{
    // A missing leader reads as an empty text, which an empty uid would otherwise match.
    return !uid.empty() && state["corp"]["leader"].getString() == uid;
}

bool holdsVassalPosition(const Value& state, const std::string& uid)
{
    if (uid.empty())
        return false;
    const Value& positions = state["vassal"]["pos"];
    for (int number = 1; number <= kVassalPositions; ++number) {
        const Value& position = positions[spot(number)];
        // Here "sid" is the uid of the samurai in the position; in a samurai's own record it names
        // the template.
        if (!position.isNull() && position["sid"].getString() == uid)
            return true;
    }
    return false;
}

bool isFree(const Value& state, const std::string& uid)
{
    return isFreeButForLock(state, uid) && state["samuri"][uid]["is_locked"].getInt64() != 1;
}

bool isMergeMaterial(const Value& state, const std::string& uid, const std::string& target)
{
    return uid != target && isFree(state, uid);
}

// Compares templates by "sid" and stars by "promotion": a target with 2 accepts 0, 1 or 2 but not
// 3. The target must be a record itself, or missing values would be compared. The lock is not
// looked at, unlike for merging.
bool isAdvancementMaterial(const Value& state, const std::string& uid, const std::string& target)
{
    const Value& samurai = state["samuri"];
    return uid != target && samurai[target].isObject() && isFreeButForLock(state, uid) &&
           samurai[uid]["sid"].getString() == samurai[target]["sid"].getString() &&
           samurai[uid]["promotion"].getInt64() <= samurai[target]["promotion"].getInt64();
}

bool canBecomeVassal(const Value& state, const std::string& uid)
{
    return canTakeDuty(state, uid, "vassal") && !holdsVassalPosition(state, uid);
}

// Accepting the same duty keeps those already on it eligible. Neither the lock nor a vassal
// position is looked at, so canBecomeVassal adds the latter check itself.
bool canTakeDuty(const Value& state, const std::string& uid, const std::string& duty)
{
    const Value& entry = state["samuri"][uid];
    const std::string& current = entry["duty"].getString();
    return entry.isObject() && !inCorps(state, uid) && (current.empty() || current == duty);
}

std::vector<std::string> ownedIds(const Value& state)
{
    std::vector<std::string> ids;
    const Value& samurai = state["samuri"];
    if (!samurai.isObject())
        return ids;
    ids.reserve(samurai.size());
    for (const auto& [uid, entry] : samurai.getObject())
        if (entry.isObject())
            ids.push_back(uid);
    return ids;
}

int rarityRank(const std::string& code)
{
    int rank = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), rank);
    return error == std::errc() ? rank : 0;
}

std::string listFrame(const std::string& code, const std::string& postfix)
{
    const bool special = code == "9" || code == "99";
    return "ui_info_r" + code + (special ? postfix : "") + ".png";
}

// "9" borrows the background of rarity 5, and a code that is neither plain nor "9" gets that of
// 99.
std::string sheetBackgroundFrame(const std::string& code)
{
    if (isPlainRarity(code))
        return "programmable_info_bg_rare" + code + ".png";
    return code == "9" ? "programmable_info_bg_rare5.png" : "programmable_info_bg_rare99.png";
}

std::string sheetBadgeFrame(const std::string& code, const std::string& postfix)
{
    if (isPlainRarity(code))
        return "ui__info__rare" + code + ".png";
    return (code == "9" ? "ui__info__rare9" : "ui__info__rare99") + postfix + ".png";
}

std::string smallStarFrame(int stars)
{
    return "ui__samuri_star_small_" + std::to_string(stars) + ".png";
}

std::string bigStarFrame(int stars)
{
    return "ui__samuri_star_big_" + std::to_string(stars) + ".png";
}

// With thresholds of 100 and 300, a factor of 1.5 and 300 experience, the bar runs from 150 to 450
// and shows 150 / 300 = 0.5. The result is not clamped: 600 experience gives 1.5.
float levelProgress(int lv, int exp, float factor, const NeedExp& need)
{
    const float reached = float(need(lv)) * factor;
    const float next = float(need(lv + 1)) * factor;
    const float span = next - reached;
    // The last level, or a curve that stands still, shows an empty bar rather than a division by zero.
    return span > 0 ? (float(exp) - reached) / span : 0.0f;
}

// Follows a chain: the mark in use names a family entry, its "family_mark_id" a row of the table,
// that row's "link" a level file, and the level a row in it. A gap anywhere gives a bonus of
// zeros.
MarkBonus familyMarkBonus(const Value& state, const Value& markTable, const MarkFileReader& read)
{
    const std::string& inUse = state["use_family_mark"].getString();
    if (inUse.empty())
        return {};
    const Value& family = state["family"][inUse];
    const Value& mark = DatModuleUtil::getValueByID(markTable["base"]["mark"],
                                                    family["family_mark_id"].getString());
    const std::string& link = mark["link"].getString();
    const std::int64_t level = family["level"].getInt64();
    if (link.empty() || level < 1)
        return {};
    const Value levels = read(link);
    // Level 1 is row 0. The check above keeps level 0 from wrapping to a huge index, and a level
    // past the last row is left to the isObject test.
    const Value& row = levels["base"]["base"][std::size_t(level - 1)];
    if (!row.isObject())
        return {};
    return {DatModuleUtil::intOf(row["ubhp"]), DatModuleUtil::intOf(row["ubatk"]),
            DatModuleUtil::intOf(row["ubdef"])};
}

// A reference into the live store. NetModule::onPlayerInit replaces the whole value, so hold
// neither it nor anything inside it across a server answer.
const Value& playerState()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

const Value& record(const std::string& uid)
{
    return playerState()["samuri"][uid];
}

const Value& templateRow(const std::string& templateId)
{
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_samuriTable, templateId);
}

const Value& troopRow(const std::string& troopId)
{
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_soldierTable, troopId);
}

const Value& skillRow(const std::string& skillId)
{
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_skillTable, skillId);
}

const std::string& rarityOf(const std::string& templateId)
{
    return templateRow(templateId)["Rare"].getString();
}

float expFactor(const std::string& templateId)
{
    return DatModuleUtil::floatOf(templateRow(templateId)["ExpAdd"]);
}

float levelProgress(const Value& entry)
{
    return levelProgress(int(entry["lv"].getInt64()), int(entry["exp"].getInt64()),
                         expFactor(entry["sid"].getString()), DatModuleUtil::getMaxExpByLevel);
}

// A link that gives no path leaves the value null, which ends as a bonus of zeros. The result is
// not kept here, so a list does better to ask once and pass the bonus to shownMaxHp for each row.
MarkBonus familyMarkBonus()
{
    return familyMarkBonus(playerState(), DatModule::sharedDatModule()->_markTable, [](const std::string& link) {
        Value levels;
        const std::string name = fileNameForId("json/", link, ".json");
        if (const std::string path = name.empty() ? "" : getUpgradablePathFromRelativePath(name); !path.empty())
            DatModule::loadJsonFile(path.c_str(), &levels);
        return levels;
    });
}

int shownMaxHp(const Value& entry, const MarkBonus& bonus)
{
    return int(entry["mhp"].getInt64()) + bonus.hp;
}

} // namespace samuri
