/*
 * Raises an item by one level for coin or gold, and sells the end of the cooldown that forging
 * builds up. addForge registers both requests for one ForgeKind, so the same code serves different
 * buildings and item types. A forge checks the item, then the building, then the cooldown and the
 * price before it changes anything. The cooldown is two numbers in the building's record, a start
 * and a length, which both requests read and write.
 */
#include "server/Forge.h"

#include "server/Chance.h"
#include "server/Tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

/// Each forge adds this much to the cooldown.
constexpr std::int64_t kForgeRest = 600;
/// The gold forge costs one gold for this much of the coin price, and never fails.
constexpr std::int64_t kCoinPerGold = 100;

// The table keeps its numbers as text; atof gives 0 for a text that is no number.
float tableFloat(const Value& text)
{
    return float(std::atof(text.getString().c_str()));
}

struct Forge {
    TableReader read;
    ForgeKind kind;

    Reply forge(Request& request) const
    {
        // The arguments are the item's id and the payment, both as text: "1" pays with coin, "2"
        // with gold.
        if (request.args.size() != 2 || !request.args[0].isString() || !request.args[1].isString())
            return Reply::refuse(ErrorCode::MalformedRequest);
        const std::string& uid = request.args[0].getString();
        const std::string& payment = request.args[1].getString();
        if (payment != "1" && payment != "2")
            return Reply::refuse(ErrorCode::MalformedRequest);
        Value& items = request.state.member("item");
        if (!items.contains(uid) || !items[uid].isObject())
            return Reply::refuse(ErrorCode::ItemMissing);
        const Value table = read("json/item_base.json");
        const Value& row = findRow(table, items[uid]["iid"].getString());
        if (row["type"].getString() != kind.itemType)
            return Reply::refuse(ErrorCode::NotForgeable);
        Value& smith = request.state.member("city").member(kind.cityKey);
        if (smith["lv"].getInt() < 1)
            return Reply::refuse(ErrorCode::BuildingClosed);
        // A missing or zero level counts as 1, for the price as well as for the cap.
        const int level = std::max(items[uid]["lv"].getInt(), 1);
        // The item may reach the building's level but not pass it: with a building of level 5, an
        // item goes from 4 to 5 and is then refused.
        if (level >= smith["lv"].getInt())
            return Reply::refuse(kind.aboveBuilding);
        const std::int64_t ends = smith["last_forge_time"].getInt64() + smith["cumulative_time"].getInt64();
        // With a lockSeconds of 1800, three forges in a row gather 600, 1200 and 1800 seconds, and
        // a fourth for coin is refused until the whole 1800 have run out.
        const bool resting = ends > request.now;
        // The gold forge does not wait for the cooldown.
        if (payment == "1" && resting && smith["cumulative_time"].getInt64() >= kind.lockSeconds)
            return Reply::refuse(ErrorCode::ForgeLocked);

        // For example, a bcost of 200, an updatecost of 1.5 and level 3 make 900 coin. The level
        // is the one before the forge.
        const Value& equip = row["equip"];
        // The price that the forge shows, in single precision.
        const auto coin = std::int64_t(std::trunc(float(tableInt(equip["bcost"])) * tableFloat(equip["updatecost"]) *
                                                  float(level)));
        Value& user = request.state.member("user");
        bool upgraded = true;
        // The coin is spent before the roll and stays spent when the roll fails.
        if (payment == "1") {
            if (user["coin"].getInt64() < coin)
                return Reply::refuse(ErrorCode::NotEnoughCoin);
            user.member("coin") = user["coin"].getInt64() - coin;
            const int rare = tableInt(equip["rare"]);
            // The chance falls with rarity: 98 in 100 at rarity 1, 79 at 3 and 40 at 5. below(100)
            // gives 0 to 99, so "less than rate" hits exactly that often.
            const int rate = int(std::trunc(100 - rare * ((rare - 1) * 2.5 + 2)));
            upgraded = request.chance.below(100) < rate;
        } else {
            // Rounds up, and to at least 1: 900 coin cost 9 gold, 901 cost 10, and a price of 0
            // still costs 1.
            const std::int64_t gold = std::max<std::int64_t>(1, (coin + kCoinPerGold - 1) / kCoinPerGold);
            if (user["gold"].getInt64() < gold)
                return Reply::refuse(ErrorCode::NotEnoughGold);
            user.member("gold") = user["gold"].getInt64() - gold;
        }
        if (upgraded)
            items.member(uid).member("lv") = level + 1;
        // Uses the answer from before the forge. A running cooldown grows by 600 and keeps its
        // start; one that has run out begins anew. A failed roll and a forge for gold add to it
        // too.
        if (resting) {
            smith.member("cumulative_time") = smith["cumulative_time"].getInt64() + kForgeRest;
        } else {
            smith.member("last_forge_time") = request.now;
            smith.member("cumulative_time") = kForgeRest;
        }
        // A failed roll is a success with "upgrade" 0, not a refusal: the gateway drops the
        // changes of a refused request, and the coin and cooldown have to stay.
        return Reply::ok({{"data", Value(Object{{"upgrade", upgraded ? 1 : 0}})}});
    }
};

Reply clearForgeTime(Request& request, const std::string& cityKey)
{
    if (!request.args.empty())
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value& smith = request.state.member("city").member(cityKey);
    const std::int64_t left = smith["last_forge_time"].getInt64() + smith["cumulative_time"].getInt64() - request.now;
    if (left <= 0)
        return Reply::refuse(ErrorCode::NoUpgradeRunning);
    Value& user = request.state.member("user");
    // Five gold for each full 300 seconds left, and five more: 299 seconds cost 5, 300 cost 10 and
    // 600 cost 15.
    const std::int64_t price = left / 300 * 5 + 5;
    if (user["gold"].getInt64() < price)
        return Reply::refuse(ErrorCode::NotEnoughGold);
    user.member("gold") = user["gold"].getInt64() - price;
    // With the start at now and the length 0, the next forge finds nothing running and begins a
    // new cooldown.
    smith.member("last_forge_time") = request.now;
    smith.member("cumulative_time") = 0;
    return Reply::ok();
}

} // namespace

void addForge(Handlers& handlers, TableReader read, const ForgeKind& kind)
{
    // Copies of the handler share this one Forge. The kind is copied, but its text members are
    // only pointers, so what they point to must live as long as the handlers, as string literals
    // do.
    const auto forge = std::make_shared<Forge>(Forge{std::move(read), kind});
    const std::string module(kind.module);
    handlers.add(module + ".forge", [forge](Request& request) { return forge->forge(request); });
    handlers.add(module + ".clear_forge_time", [cityKey = std::string(kind.cityKey)](Request& request) {
        return clearForgeTime(request, cityKey);
    });
}

} // namespace server
