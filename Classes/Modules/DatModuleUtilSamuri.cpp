/*
 * Reads the player's own data together with the static tables to answer who serves where, how
 * strong a samurai is, what level its experience gives and what it adds to a building. The private
 * occupants helper turns numbered slots into lists of ids, on which the corps, vassal and
 * equipment queries rest. The station getters pass through getStationEffectImpl, and their
 * "current" forms first look up who is stationed in the building. Nothing is cached, so each call
 * sees the present state of the shared store.
 */
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"

#include <algorithm>

using JsonBox::Value;

namespace {

constexpr int kCorpsSlots = 9;
constexpr int kVassalPositions = 5;
constexpr int kArmSlots = 5;
constexpr int kSkills = 3;

const Value& troopOf(const Value& record)
{
    return DatModuleUtil::tableRow(dataStore()._soldierTable, record["tid"].getString());
}

/// The ids that `idOf` finds in the members "1" to `count`; "" and "0" mark an empty slot.
template <class IdOf>
std::vector<std::string> occupants(const Value& slots, int count, IdOf idOf)
{
    std::vector<std::string> ids;
    for (int slot = 1; slot <= count; ++slot)
        if (const std::string id = idOf(slots[std::to_string(slot)]); !id.empty() && id != "0")
            ids.push_back(id);
    return ids;
}

// For slots whose member is the id itself, not an object around it.
std::vector<std::string> occupants(const Value& slots, int count)
{
    return occupants(slots, count, [](const Value& slot) { return slot.getString(); });
}

// Reads the first entry of the building's "props". An empty id is acceptable to the station
// getters, which then give zero effects.
const std::string& stationedIn(const char* building)
{
    return dataStore()._userDataServer["city"][building]["props"][0]["sid"].getString();
}

} // namespace

const Value& DatModuleUtil::ownedSamuri(const std::string& uid)
{
    return dataStore()._userDataServer["samuri"][uid];
}

std::vector<std::string> DatModuleUtil::corpsMembers()
{
    return occupants(dataStore()._userDataServer["corp"], kCorpsSlots);
}

std::vector<std::string> DatModuleUtil::vassals()
{
    // The "sid" of a position is the unique id of an owned samurai, whereas the "sid" inside that
    // samurai's own record is its template id. The two must not be mixed up when looking up rows.
    return occupants(dataStore()._userDataServer["vassal"]["pos"], kVassalPositions,
                     [](const Value& position) { return position["sid"].getString(); });
}

int DatModuleUtil::getMaxHp(const Value& record)
{
    return record["mhp"].getInt();
}

int DatModuleUtil::getBaseAtk(const Value& record)
{
    return intOf(troopOf(record)["BAtk"]);
}

int DatModuleUtil::getBaseDef(const Value& record)
{
    return intOf(troopOf(record)["BDef"]);
}

int DatModuleUtil::getAdditiveAtk(const Value& record)
{
    // The record holds the total, so the additive part is what remains after the troop's base: a
    // total of 120 over a base of 100 gives 20.
    return record["atk"].getInt() - getBaseAtk(record);
}

int DatModuleUtil::getAdditiveDef(const Value& record)
{
    return record["def"].getInt() - getBaseDef(record);
}

int DatModuleUtil::getMaxExpByLevel(int level)
{
    // Row N holds what is needed to go from level N to N + 1, so level 2 reads row "1" and level 1
    // needs nothing.
    return level < 2 ? 0 : intOf(tableRow(dataStore()._samuriExpTable, std::to_string(level - 1))["NeedExp"]);
}

int DatModuleUtil::getLevelByExp(const std::string& templateId, int exp)
{
    const float factor = floatOf(tableRow(dataStore()._samuriTable, templateId)["ExpAdd"]);
    const int levels = int(dataStore()._samuriExpTable["base"]["base"].size());
    // Finds the first level whose scaled threshold lies above the experience and gives the one
    // before it. With a factor of 1.5 and needs of 0, 100 and 300, the thresholds are 0, 150 and
    // 450, so 200 gives level 2, and exactly 150 does too. Passing every threshold gives the
    // number of rows.
    for (int level = 1; level <= levels; ++level)
        if (exp < long(float(getMaxExpByLevel(level)) * factor))
            return level - 1;
    return levels;
}

std::string DatModuleUtil::getHeadIconFilenameBySamuriID(const std::string& templateId)
{
    return tableRow(dataStore()._samuriTable, templateId)["Samurai_Ani2"].getString();
}

bool DatModuleUtil::isVassal(const std::string& uid)
{
    return std::ranges::count(vassals(), uid) > 0;
}

bool DatModuleUtil::getIsInUse(const std::string& itemUid)
{
    // Searches the equipment slots of the owned samurai until one holds the item. Since occupants
    // drops "" and "0", those ids never count as in use.
    return std::ranges::any_of(dataStore()._userDataServer["samuri"].getObject(), [&](const auto& entry) {
        return std::ranges::count(occupants(entry.second["arm"], kArmSlots), itemUid) > 0;
    });
}

// The defaults are the answer for a building where nobody is stationed.
struct DatModuleUtil::StationEffects {
    float houseCollect = 0;
    float barrackArmyCost = 0;
    float houseCollectCD = 0;
    float barrackCollect = 0;
};

DatModuleUtil::StationEffects DatModuleUtil::getStationEffectImpl(const std::string& uid)
{
    StationEffects effects;
    if (uid.empty())
        return effects;
    const Value& row = tableRow(dataStore()._samuriTable, ownedSamuri(uid)["sid"].getString());
    const int level = ownedSamuri(uid)["lv"].getInt();

    // House collection bonuses multiply while the other two kinds add up: two bonuses of 10 give a
    // factor of 1.21, but two army cost effects of 10 give 20.
    float houseFactor = 1;
    for (int slot = 1; slot <= kSkills; ++slot) {
        const std::string field = "Skill" + std::to_string(slot);
        // The skill id "0" marks an empty slot. A skill works from its unlock level on, that level
        // included.
        if (row[field].getString() == "0" || level < intOf(row[field + "UnlockLevel"]))
            continue;
        const Value& skill = tableRow(dataStore()._gskillTable, row[field].getString());
        // A skill row carries two effects, and both may be of the same kind.
        for (const std::string number : {"1", "2"}) {
            const std::string& type = skill["effecttype" + number].getString();
            const float amount = floatOf(skill["effect" + number]);
            if (type == "1")
                houseFactor *= 1 + amount / 100;
            else if (type == "2")
                effects.barrackArmyCost += amount;
            else if (type == "3")
                effects.houseCollectCD += amount;
        }
    }
    const auto wits = float(intOf(row["Int"]));
    // The result is a percentage above the normal yield, so the 1 is taken off after the skill
    // factor is applied. With Int 100, level 20 and a factor of 1.1 it is (1.11 * 1.1 - 1) * 100,
    // about 22.1. The barrack value below ignores the skill factor and gives 22 for the same
    // samurai.
    effects.houseCollect = ((1 + wits * 0.001f + float(level) * 0.0005f) * houseFactor - 1) * 100;
    effects.barrackCollect = float((double(wits) * 0.002 + double(level) * 0.001) * 100);
    return effects;
}

// Like its three siblings, this redoes the whole computation and keeps one field, so a caller that
// needs several values pays for each.
float DatModuleUtil::getStationEffectHouseCollect(const std::string& uid)
{
    return getStationEffectImpl(uid).houseCollect;
}

float DatModuleUtil::getStationEffectBarrackArmyCost(const std::string& uid)
{
    return getStationEffectImpl(uid).barrackArmyCost;
}

float DatModuleUtil::getStationEffectHouseCollectCD(const std::string& uid)
{
    return getStationEffectImpl(uid).houseCollectCD;
}

float DatModuleUtil::getStationEffectBarrackCollect(const std::string& uid)
{
    return getStationEffectImpl(uid).barrackCollect;
}

float DatModuleUtil::getCurrentStationEffectHouseCollect()
{
    return getStationEffectHouseCollect(stationedIn("house"));
}

float DatModuleUtil::getCurrentStationEffectBarrackArmyCost()
{
    return getStationEffectBarrackArmyCost(stationedIn("barrack"));
}

float DatModuleUtil::getCurrentStationEffectHouseCollectCD()
{
    return getStationEffectHouseCollectCD(stationedIn("house"));
}

float DatModuleUtil::getCurrentStationEffectBarrackCollect()
{
    return getStationEffectBarrackCollect(stationedIn("barrack"));
}
