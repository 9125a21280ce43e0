/*
 * Handles building upgrades, the choice between temple and church, and the corps lineup, all on
 * the player's saved state. An upgrade takes coin and raises the level at once; "estimated" holds
 * the time until which the next upgrade of that building must wait. The headquarters' level caps
 * the other buildings, and raising it builds new ones. The handlers finish their checks before
 * they assign new values, so a refused request leaves levels, coin and lineup as they were.
 */
#include "server/Handlers.h"
#include "server/Sums.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

/// A building as its requests name it, and as the player's "city" holds it.
struct Building {
    std::string_view requestKey;
    // Also completes the name of the building's level table, so "samuri" leads to
    // json/building_samuri.json.
    std::string_view cityKey;
};

constexpr std::array<Building, 7> kUpgradable = {{
    {"hq", "hq"},
    {"samuraibase", "samuri"},
    {"barrack", "barrack"},
    {"lab", "lab"},
    {"dojo", "dojo"},
    {"blacksmith", "blacksmith"},
    {"house", "house"},
}};

/// The headquarters' level at which a building is first built.
struct Opening {
    std::string_view cityKey;
    int headquarters;
};

constexpr std::array<Opening, 6> kOpenings = {{
    {"samuri", 2},
    {"blacksmith", 3},
    {"market", 3},
    {"statue", 4},
    {"lab", 5},
    {"dojo", 6},
}};

/// How many samurai the samurai base keeps at its first level, and how many each level adds.
constexpr int kSamuraiFirst = 20;
constexpr int kSamuraiPerLevel = 5;

constexpr const char* kTemple = "temple";
constexpr const char* kChurch = "church";

// Levels count from 1: level 1 gives 20 and level 4 gives 20 + 3 x 5 = 35.
int samuraiCapacity(int level)
{
    return kSamuraiFirst + (level - 1) * kSamuraiPerLevel;
}

/// The entry that a building gets when it is first built.
void build(Value& entry, std::string_view cityKey)
{
    entry.member("lv") = 1;
    // Zero lies before any request time, so a new building can be upgraded straight away.
    entry.member("estimated") = 0;
    if (cityKey == "samuri")
        entry.member("samurai_max") = samuraiCapacity(1);
    if (cityKey == "blacksmith") {
        entry.member("last_forge_time") = 0;
        entry.member("cumulative_time") = 0;
    }
    if (cityKey == "lab" || cityKey == kTemple || cityKey == kChurch)
        entry.member("next_research_time") = 0;
    if (cityKey == "dojo") {
        entry.member("garrison_num") = 1;
        entry.member("props") = Value(JsonBox::Array{});
    }
}

/// The level row of the building whose "ID" is `level`; null when there is none.
const Value& levelRow(const Value& table, int level)
{
    // The result points into the table passed in, so that table must outlive its use.
    const std::string id = std::to_string(level);
    for (const Value& row : table["base"]["base"].getArray())
        if (row["ID"].getString() == id)
            return row;
    return Value::null();
}

// Table numbers are stored as text; text that doesn't start with a number reads as 0.
std::int64_t number(const Value& text)
{
    return std::atoll(text.getString().c_str());
}

struct City {
    TableReader read;

    Reply upgrade(Request& request, const std::string& cityKey) const
    {
        if (!request.args.empty())
            return Reply::refuse(ErrorCode::MalformedRequest);
        Value& city = request.state.member("city");
        Value& entry = city.member(cityKey);
        const int level = entry["lv"].getInt();
        // Upgrading never builds: a level of 0 or -1 stops here, which also covers a temple or
        // church not yet chosen.
        if (level < 1)
            return Reply::refuse(ErrorCode::BuildingClosed);
        const int nextLevel = sum(level, 1);
        // An upgrade that ends exactly now counts as finished.
        if (entry["estimated"].getInt64() > request.now)
            return Reply::refuse(ErrorCode::UpgradeRunning);
        const Value table = read("json/building_" + cityKey + ".json");
        const Value& next = levelRow(table, nextLevel);
        // The table itself sets the highest level: the first level without a row can't be reached.
        if (next.isNull())
            return Reply::refuse(ErrorCode::TopLevel);
        // With the headquarters at 5, a lab may go from 4 to 5 but not to 6. The headquarters is
        // exempt, since its own next level is always above its current one.
        if (cityKey != "hq" && nextLevel > city["hq"]["lv"].getInt())
            return Reply::refuse(ErrorCode::AboveHeadquarters);
        const std::int64_t cost = number(next["Cost"]);
        Value& user = request.state.member("user");
        if (user["coin"].getInt64() < cost)
            return Reply::refuse(ErrorCode::NotEnoughCoin);

        user.member("coin") = difference(user["coin"].getInt64(), cost);
        entry.member("lv") = nextLevel;
        entry.member("estimated") = sum(request.now, number(next["Time"]));
        if (cityKey == "samuri")
            entry.member("samurai_max") = samuraiCapacity(nextLevel);
        if (cityKey == "dojo")
            entry.member("exp") = number(next["Exp"]);
        if (cityKey == "hq")
            for (const Opening& opening : kOpenings) {
                Value& building = city.member(std::string(opening.cityKey));
                // Testing for "at least" rather than "exactly" also builds anything still unbuilt
                // from an earlier level, while buildings that already stand keep their level.
                if (building["lv"].getInt() < 1 && nextLevel >= opening.headquarters) {
                    build(building, opening.cityKey);
                    // The dojo's experience comes from its level table, which build() doesn't
                    // have. The table read here is a temporary that lasts until the end of the
                    // statement, long enough for the number to be taken out.
                    if (opening.cityKey == "dojo")
                        building.member("exp") = number(levelRow(read("json/building_dojo.json"), 1)["Exp"]);
                }
            }
        return Reply::ok();
    }
};

/// The temple and the church share one module; the one built is the one whose level is not -1.
std::string templeOrChurch(const Value& city)
{
    // Before a choice is made both levels are -1, so this names the church, and upgrade() then
    // refuses it as closed.
    return city[kTemple]["lv"].getInt() == -1 ? kChurch : kTemple;
}

/// The one-time choice between the temple's and the church's techniques.
Reply chooseBranch(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& branch = request.args[0].getString();
    if (branch != kTemple && branch != kChurch)
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value& city = request.state.member("city");
    // Building one branch sets its level to 1, which makes a second choice fail here. The other
    // branch stays at -1, the mark that templeOrChurch() relies on.
    if (city[kTemple]["lv"].getInt() != -1 || city[kChurch]["lv"].getInt() != -1)
        return Reply::refuse(ErrorCode::BranchChosen);
    build(city.member(branch), branch);
    return Reply::ok();
}

constexpr int kCorpsSpots = 9;

/// The corps takes a formation the player owns and up to as many samurai as it opens spots.
Reply setLineup(Request& request)
{
    if (request.args.size() != 2 || !request.args[0].isString() || !request.args[1].isObject())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& formation = request.args[0].getString();
    const Value& lineup = request.args[1];
    const int open = request.state["formation"][formation].getInt();
    if (open < 1)
        return Reply::refuse(ErrorCode::FormationClosed);
    const Value& samurai = request.state["samuri"];
    std::vector<std::string> placed;
    for (int spot = 1; spot <= kCorpsSpots; ++spot) {
        const Value& key = lineup[std::to_string(spot)];
        if (!key.isNull() && !key.isString())
            return Reply::refuse(ErrorCode::MalformedRequest);
        const std::string uid = key.isString() ? key.getString() : "";
        if (uid.empty() || uid == "0")
            continue;
        if (!samurai[uid].isObject())
            return Reply::refuse(ErrorCode::SamuraiMissing);
        // A samurai named in two spots is refused just like one who already has a duty.
        if (!samurai[uid]["duty"].getString().empty() || std::ranges::find(placed, uid) != placed.end())
            return Reply::refuse(ErrorCode::SamuraiBusy);
        placed.push_back(uid);
    }
    // The limit is on how many are placed, not where: with 3 open, spots 1, 5 and 9 are accepted.
    if (int(placed.size()) > open)
        return Reply::refuse(ErrorCode::FormationClosed);
    Value& corps = request.state.member("corp");
    corps.member("formation") = formation;
    // Writing waits for a second pass so that a bad later spot can't leave half a lineup. All nine
    // spots are overwritten, so one left out of the request is emptied.
    for (int spot = 1; spot <= kCorpsSpots; ++spot) {
        const Value& key = lineup[std::to_string(spot)];
        corps.member(std::to_string(spot)) = key.isString() ? key.getString() : "";
    }
    return Reply::ok();
}

} // namespace

void addCityModule(Handlers& handlers, TableReader read)
{
    const auto city = std::make_shared<City>(City{std::move(read)});
    for (const Building& building : kUpgradable) {
        // The handler outlives this loop, so it captures its own copy of the key.
        const std::string cityKey(building.cityKey);
        handlers.add(std::string(building.requestKey) + ".upgrade",
                     [city, cityKey](Request& request) { return city->upgrade(request, cityKey); });
    }
    // Which branch applies differs by player, so it is looked up at each request instead of at
    // registration.
    handlers.add("templechurch.upgrade", [city](Request& request) {
        return city->upgrade(request, templeOrChurch(request.state["city"]));
    });
    handlers.add("templechurch.set_templechurch_type", chooseBranch);
    handlers.add("hq.set_lineup", setLineup);
}

} // namespace server
