/*
 * Pays out the house's coin on request and sets the time of the next payment. The request passes
 * the building and due-time checks first; then the samurai stationed there adjust both the amount
 * and the wait, and the headquarters row limits the balance. A shared House keeps the table reader
 * alive for the handler.
 */
#include "server/Handlers.h"
#include "server/Stations.h"

#include <algorithm>
#include <memory>

using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

/// The house pays its coin once in this many seconds, less what a stationed samurai saves.
constexpr std::int64_t kTaxPeriod = 3600;

struct House {
    TableReader read;

    Reply collect(Request& request) const
    {
        if (!request.args.empty())
            return Reply::refuse(ErrorCode::MalformedRequest);
        Value& state = request.state;
        Value& house = state.member("city").member("house");
        if (house["lv"].getInt() < 1)
            return Reply::refuse(ErrorCode::BuildingClosed);
        if (house["next_collect_time"].getInt64() > request.now)
            return Reply::refuse(ErrorCode::NotDueYet);
        const StationEffects effects = stationEffects(state, stationed(house), read);
        const int tax = withBonus(tableInt(currentRow(state, "house", read)["MoneyProduct"]), effects.houseCollect);
        Value& user = state.member("user");
        // The headquarters caps the coin that can be kept.
        const std::int64_t cap = tableInt(currentRow(state, "hq", read)["MoneyLimit"]);
        // With a cap of 10000, a balance of 9800 and a tax of 500, 200 is paid. A balance already
        // above the cap yields 0 instead of losing coin.
        const std::int64_t paid = std::clamp<std::int64_t>(cap - user["coin"].getInt64(), 0, tax);
        user.member("coin") = user["coin"].getInt64() + paid;
        const float shorter = std::clamp(effects.houseCollectCooldown, 0.0f, 100.0f);
        // A cooldown of 25 gives 2700 seconds. Counting from now means that late collecting does
        // not accumulate payments.
        house.member("next_collect_time") = request.now + std::int64_t(double(kTaxPeriod) * (1 - shorter / 100));
        return Reply::ok({{"data", Value(Object{{"coin", paid}})}});
    }
};

} // namespace

void addHouseModule(Handlers& handlers, TableReader read)
{
    const auto house = std::make_shared<House>(House{std::move(read)});
    handlers.add("house.collect", [house](Request& request) { return house->collect(request); });
    addGarrison(handlers, "house");
}

} // namespace server
