/*
 * Raises the player's troop count through "barrack.collect", either by a free levy on a timer or
 * by a purchase with coin. Both ways share the same opening checks: a built barrack and room left
 * under the headquarters' troop limit. The bonuses of the samurai stationed there then feed the
 * size of the levy or the price. Each refusal comes before the first assignment, so coin, troops
 * and timer change together or not at all.
 */
#include "server/Handlers.h"
#include "server/Stations.h"

#include <algorithm>
#include <cmath>
#include <memory>

using JsonBox::Value;

namespace server {
namespace {

/// The barrack levies its free troops once in this many seconds.
constexpr std::int64_t kLevyPeriod = 1800;

struct Barrack {
    TableReader read;

    Reply collect(Request& request) const
    {
        const bool free = request.args.size() == 1 && request.args[0].getString() == "free";
        const bool bought = request.args.size() == 2 && request.args[0].getString() == "cost" &&
                            request.args[1].isInteger() && request.args[1].getInt64() > 0;
        if (!free && !bought)
            return Reply::refuse(ErrorCode::MalformedRequest);
        Value& state = request.state;
        Value& barrack = state.member("city").member("barrack");
        if (barrack["lv"].getInt() < 1)
            return Reply::refuse(ErrorCode::BuildingClosed);
        const Value row = currentRow(state, "barrack", read);
        const int limit = tableInt(currentRow(state, "hq", read)["TroopersLimit"]);
        Value& user = state.member("user");
        const std::int64_t room = limit - user["population"].getInt64();
        if (room <= 0)
            return Reply::refuse(ErrorCode::PopulationFull);
        const StationEffects effects = stationEffects(state, stationed(barrack), read);

        if (free) {
            if (barrack["next_collect_time"].getInt64() > request.now)
                return Reply::refuse(ErrorCode::NotDueYet);
            const int levy = withBonus(tableInt(row["TrooperFree"]), effects.barrackCollect);
            // A levy larger than the room left is cut to fit: with a levy of 50 and room for 20,
            // 20 troops join.
            user.member("population") = user["population"].getInt64() + std::min<std::int64_t>(levy, room);
            // The wait runs from the moment of collecting, so a late visit earns one levy and
            // missed periods don't add up. A levy cut short by the limit starts the full wait too.
            barrack.member("next_collect_time") = request.now + kLevyPeriod;
            return Reply::ok();
        }
        const std::int64_t quantity = request.args[1].getInt64();
        if (quantity > room)
            return Reply::refuse(ErrorCode::PopulationFull);
        // The price that the barrack shows: the reduction is a single-precision share of the troop's cost.
        const float share = effects.barrackArmyCost / 100;
        // A share of 0.1 sits slightly above 0.1 in a float, so 10 troops at cost 10 come to just
        // under 90 and are charged 89. Computing in double throughout would charge 90.
        const double unit = tableInt(row["TroopersCost"]) * (1 - double(share));
        const auto price = std::int64_t(std::floor(double(quantity) * unit));
        if (user["coin"].getInt64() < price)
            return Reply::refuse(ErrorCode::NotEnoughCoin);
        user.member("coin") = user["coin"].getInt64() - price;
        user.member("population") = user["population"].getInt64() + quantity;
        return Reply::ok();
    }
};

} // namespace

void addBarrackModule(Handlers& handlers, TableReader read)
{
    const auto barrack = std::make_shared<Barrack>(Barrack{std::move(read)});
    handlers.add("barrack.collect", [barrack](Request& request) { return barrack->collect(request); });
    addGarrison(handlers, "barrack");
}

} // namespace server
