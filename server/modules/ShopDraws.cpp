// The store's samurai draws: a draw ticket of the slot if the player holds one, else its price, for
// one samurai drawn from the slot's weighted pool of the samurai table.

#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/modules/StoreTables.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace server {
namespace {

using JsonBox::Object;
using JsonBox::Value;

// Refusals of the draws; their texts are "sys_error" + code.
constexpr int kCoinShort = 1100;
constexpr int kKizunaShort = 1103;
constexpr int kGoldShort = 1104;
constexpr int kSlotUnknown = 1108;
constexpr int kRosterFull = 1113;

struct Currency {
    const char* costType;
    const char* field;
    int shortCode;
};

/// Soul draws ("4") are paid with souls held under "user"."sore".
constexpr std::array<Currency, 4> kCurrencies = {
    {{"1", "coin", kCoinShort}, {"2", "kizuna", kKizunaShort}, {"3", "gold", kGoldShort}, {"4", "sore", kGoldShort}}};

/// How often each rarity comes out of a slot's pool, by cost type: coin and kizuna draws are mostly
/// common samurai, gold draws only famed and legendary ones.
int weightOf(const std::string& costType, int rare)
{
    if (costType == "3")
        return rare >= 5 ? 20 : rare == 4 ? 80 : 0;
    if (costType == "4")
        return rare >= 4 ? 50 : 0;
    switch (rare) {
    case 1:
        return 60;
    case 2:
        return 30;
    case 3:
        return 15;
    case 4:
        return 8;
    default:
        return 1;
    }
}

/// Takes one ticket of the slot, the first ticket before the second; false when the player holds none.
/// A stack that is left goes out whole, and an empty one is deleted.
bool takeTicket(Value& items, const Value& slot)
{
    for (const char* link : {"itemlink", "itemlink2"}) {
        const std::string& ticket = slot[link].getString();
        if (ticket.empty())
            continue;
        for (const auto& [key, stack] : items.getObject())
            if (stack["iid"].getString() == ticket && stack["num"].getInt() > 0) {
                const std::string found = key;
                const int left = stack["num"].getInt() - 1;
                if (left > 0)
                    items.member(found).member("num") = left;
                else
                    items.erase(found);
                return true;
            }
    }
    return false;
}

const Value* drawFrom(const Value& samurai, const std::string& costType, Chance& chance)
{
    std::vector<std::pair<const Value*, int>> pool;
    int total = 0;
    for (const Value& row : samurai["base"]["base"].getArray()) {
        const int weight = weightOf(costType, intOf(row["Rare"]));
        if (weight > 0) {
            pool.emplace_back(&row, weight);
            total += weight;
        }
    }
    int roll = chance.below(total);
    for (const auto& [row, weight] : pool) {
        if (roll < weight)
            return row;
        roll -= weight;
    }
    return nullptr;
}

Reply buySamuraiShop(const StoreTables& tables, Request& request)
{
    const std::size_t count = request.args.size();
    if (count < 1 || count > 2 || !request.args[0].isInteger() || (count == 2 && !request.args[1].isInteger()))
        return Reply::refuse(ErrorCode::MalformedRequest);
    if (count == 2 && (request.args[1].getInt() < 0 || request.args[1].getInt() > 4))
        return Reply::refuse(ErrorCode::MalformedRequest);
    const Value slots = tables.read("json/slotsbase.json");
    const Value* slot = nullptr;
    for (const Value& row : slots["slotsbase"]["slot"].getArray())
        if (intOf(row["id"]) == request.args[0].getInt())
            slot = &row;
    if (!slot)
        return refuseWith(kSlotUnknown);

    Value& state = request.state;
    if (state["city"]["samuri"]["samurai_max"].getInt() <= int(state["samuri"].size()))
        return refuseWith(kRosterFull);
    const std::string& costType = (*slot)["costtype"].getString();
    if (!takeTicket(state.member("item"), *slot)) {
        const int price = intOf((*slot)["cost"]);
        for (const Currency& currency : kCurrencies) {
            if (costType != currency.costType)
                continue;
            Value& user = state.member("user");
            if (user[currency.field].getInt64() < price)
                return refuseWith(currency.shortCode);
            user.member(currency.field) = user[currency.field].getInt64() - price;
        }
    }
    const Value samurai = tables.read("json/samuri_base.json");
    const Value* row = drawFrom(samurai, costType, request.chance);
    if (!row)
        return refuseWith(kSlotUnknown);
    Value& roster = state.member("samuri");
    const std::string uid = freshRecordKey(roster, "1a", roster.size() + 1);
    Value record = newSamuriRecord(*row);
    roster.member(uid) = record;
    const std::string sid = (*row)["ID"].getString();
    // A samurai met for the first time joins the collection, and the catalogue shows it.
    Value& collection = state.member("samurai_collect");
    if (!collection.contains(sid))
        collection.member(sid) = Value(Object{{"is_show", 1}});
    return Reply::ok({{"data", Value(Object{{"id", uid}, {"data", record}})}});
}

} // namespace

void addShopDrawsModule(Handlers& handlers, const SharedTables& tables)
{
    handlers.add("shop.buy_samurai_shop", [tables](Request& request) { return buySamuraiShop(*tables, request); });
}

} // namespace server
