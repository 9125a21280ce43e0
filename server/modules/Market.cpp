// The market's exchange: goods, equipment and samurai for the souls of the fallen. The offers and the
// souls held lie in the player state under "city"."market"."base", one page each.

#include "server/Bag.h"
#include "server/Handlers.h"
#include "server/modules/StoreTables.h"
#include "server/Sums.h"

#include <cstdlib>

namespace server {
namespace {

using JsonBox::Value;

constexpr int kOfferUnknown = 1115;
constexpr int kSoulsShort = 1116;
constexpr int kRosterFull = 1113;
constexpr const char* kPages[] = {"general", "equip", "samurai"};

// Finds the offer by its id, checks the whole cost, takes the souls and then hands out what the
// offer lists under "exchange".
Reply exchange(const StoreTables& tables, Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const int id = std::atoi(request.args[0].getString().c_str());
    Value& base = request.state.member("city").member("market").member("base");
    const char* pageKey = nullptr;
    const Value* offer = nullptr;
    // The first match in page order wins; the page is remembered because it decides whose souls
    // are checked and what kind of goods are given.
    for (const char* key : kPages)
        for (const Value& candidate : base[key]["goods"].getArray())
            if (candidate["id"].getInt() == id && !offer) {
                offer = &candidate;
                pageKey = key;
            }
    if (!offer)
        return refuseWith(kOfferUnknown);
    // Held as a value of its own, so the loops below don't read the offer through a pointer into
    // the state they are changing.
    const Value wanted = *offer;
    Value& held = base.member(pageKey).member("user");
    // Every soul is checked before the first is taken, so a cost of two kinds is not half paid
    // when the second falls short.
    for (const auto& [soul, amount] : wanted["cost"].getObject())
        if (held[soul].getInt() < amount.getInt())
            return refuseWith(kSoulsShort);
    // The souls are one purse, whichever page shows them.
    for (const auto& [soul, amount] : wanted["cost"].getObject()) {
        // Worked out once, before the pages are written: "held" is itself one of those pages, so
        // reading it again inside the loop would charge the cost more than once.
        const int left = difference(held[soul].getInt(), amount.getInt());
        for (const char* key : kPages)
            if (base[key]["user"].contains(soul))
                base.member(key).member("user").member(soul) = left;
    }
    Value& state = request.state;
    for (const auto& [given, count] : wanted["exchange"].getObject()) {
        if (std::string(pageKey) != "samurai") {
            bag::receive(state, given, count.getInt(), 1);
            continue;
        }
        const Value samurai = tables.read("json/samuri_base.json");
        const Value* row = nullptr;
        for (const Value& candidate : samurai["base"]["base"].getArray())
            if (candidate["ID"].getString() == given)
                row = &candidate;
        if (!row)
            return refuseWith(kOfferUnknown);
        // Checked for each samurai, so those added earlier in the same exchange count too. With a
        // maximum of 10, a roster of 9 takes one more and a roster of 10 is refused.
        if (state["city"]["samuri"]["samurai_max"].getInt() <= int(state["samuri"].size()))
            return refuseWith(kRosterFull);
        Value& roster = state.member("samuri");
        roster.member(freshRecordKey(roster, "1a", roster.size() + 1)) = newSamuriRecord(*row);
    }
    return Reply::ok();
}

} // namespace

void addMarketModule(Handlers& handlers, const SharedTables& tables)
{
    // The handler captures its own copy of the tables handle, as it runs long after this function
    // has returned.
    handlers.add("shop.market_exchange", [tables](Request& request) { return exchange(*tables, request); });
}

} // namespace server
