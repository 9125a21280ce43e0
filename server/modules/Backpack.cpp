#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/modules/StoreTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace server {
namespace {

using JsonBox::Value;

/// The truce seal, which skips the rest of a battle.
constexpr const char* kBattleSkip = "302001";

/// What a speed-up ticket's item row takes off an upgrade, as the game shows it: its "speed_up"; 0 finishes
/// the upgrade.
std::int64_t secondsOf(const Value& speedUp)
{
    return std::max<std::int64_t>(0, std::strtoll(speedUp["speed_up"].getString().c_str(), nullptr, 10));
}

/// The member of "city" that a building menu's key names, as the game maps it.
std::string cityKeyOf(const std::string& key, const Value& city)
{
    if (key == "templechurch")
        return city["temple"]["lv"].getInt() == -1 ? "church" : "temple";
    return key == "samuraibase" ? "samuri" : key;
}

/// Takes one item off the stack; the game drops its copy of the stack, so what remains is sent whole.
void takeOne(Value& items, const std::string& stackKey)
{
    Value& stack = items.member(stackKey);
    const int left = difference(stack["num"].getInt(), 1);
    if (left > 0)
        stack.member("num") = left;
    else
        items.erase(stackKey);
}

/// A speed-up ticket on a building whose upgrade is running, with the building's name; or, alone, a
/// truce seal that ends the battle being watched, whose outcome the server has already fought out.
Reply useItem(const StoreTables& tables, Request& request)
{
    const bool alone = request.args.size() == 1;
    if ((!alone && request.args.size() != 2) || !request.args[0].isString() ||
        (!alone && !request.args[1].isObject()))
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& stackKey = request.args[0].getString();
    Value& items = request.state.member("item");
    if (!items.contains(stackKey) || items[stackKey]["num"].getInt() < 1)
        return Reply::refuse(ErrorCode::ItemMissing);
    if (std::optional<Reply> used = useSamuraiItem(request, stackKey))
        return *used;
    const std::string& itemId = items[stackKey]["iid"].getString();
    if (alone) {
        if (itemId != kBattleSkip)
            return Reply::refuse(ErrorCode::MalformedRequest);
        takeOne(items, stackKey);
        return Reply::ok();
    }
    const Value itemTable = tables.read("json/item_base.json");
    const Value* speedUp = itemRow(itemTable, itemId);
    if (speedUp && !(*speedUp)["speed_up"].isString())
        speedUp = nullptr;
    const Value& city = request.state["city"];
    const std::string building = cityKeyOf(request.args[1]["building_name"].getString(), city);
    const std::int64_t ends = city[building]["estimated"].getInt64();
    if (!speedUp || !city.contains(building) || ends <= request.now)
        return Reply::refuse(ErrorCode::NoUpgradeRunning);

    const std::int64_t seconds = secondsOf(*speedUp);
    const std::int64_t shortened = seconds == 0 ? request.now : ends - seconds;
    request.state.member("city").member(building).member("estimated") = std::max(shortened, request.now);
    takeOne(items, stackKey);
    return Reply::ok();
}

// The bag's own rules, which read the item table.

/// Refusals of the bag; their texts are "sys_error" + code.
constexpr int kCannotUse = 1110;
constexpr int kRosterFull = 1113;
constexpr int kBagAtMost = 1112;
constexpr int kCoinShort = 1100;
constexpr int kGoldShort = 1104;
/// The bag holds at most this many slots.
constexpr int kMostSlots = 400;
/// Items used on their own: a samurai's name card, and crystals that bring souls.
constexpr const char* kUsedAlone = "4";
constexpr const char* kSamuriCard = "9";

/// What the bag pays for one stack: ceil(price x (lv x override + 1)) a piece, as the game shows it.
long long saleValue(const Value& row, const Value& stack)
{
    const double price = intOf(row["sale"]["price"]);
    const double override = std::strtod(row["sale"]["override"].getString().c_str(), nullptr);
    const double unit = std::ceil(price * (stack["lv"].getInt() * override + 1));
    return static_cast<long long>(unit) * stack["num"].getInt();
}

/// A name card brings its samurai; a crystal brings its souls to "user"."sore".
Reply useAlone(const StoreTables& tables, Request& request, const std::string& stackKey, const Value& row)
{
    Value& state = request.state;
    const Value& use = row["use"];
    if (row["equip"]["subtype"].getString() == kSamuriCard) {
        const Value samurai = tables.read("json/samuri_base.json");
        const Value* template_ = nullptr;
        for (const Value& candidate : samurai["base"]["base"].getArray())
            if (candidate["ID"].getString() == use["sid"].getString())
                template_ = &candidate;
        if (!template_)
            return refuseWith(kCannotUse);
        if (state["city"]["samuri"]["samurai_max"].getInt() <= int(state["samuri"].size()))
            return refuseWith(kRosterFull);
        Value& roster = state.member("samuri");
        roster.member(freshRecordKey(roster, "1a", roster.size() + 1)) = newSamuriRecord(*template_);
    } else if (!use["sore"].isNull()) {
        Value& user = state.member("user");
        user.member("sore") = sum(user["sore"].getInt(), intOf(use["num"]));
    } else {
        return refuseWith(kCannotUse);
    }
    takeOne(state.member("item"), stackKey);
    return Reply::ok();
}

Reply useAnyItem(const StoreTables& tables, Request& request)
{
    if (request.args.size() == 1 && request.args[0].isString()) {
        const Value& stack = request.state["item"][request.args[0].getString()];
        const Value items = tables.read("json/item_base.json");
        const Value* row = itemRow(items, stack["iid"].getString());
        if (row && (*row)["type"].getString() == kUsedAlone && stack["num"].getInt() > 0)
            return useAlone(tables, request, request.args[0].getString(), *row);
    }
    return useItem(tables, request);
}

/// Sells a whole stack for coin at the bag's price.
Reply deleteItem(const StoreTables& tables, Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& key = request.args[0].getString();
    Value& items = request.state.member("item");
    if (!items.contains(key))
        return Reply::refuse(ErrorCode::ItemMissing);
    const Value table = tables.read("json/item_base.json");
    const Value* row = itemRow(table, items[key]["iid"].getString());
    const long long value = row ? saleValue(*row, items[key]) : 0;
    Value& user = request.state.member("user");
    user.member("coin") = sum<std::int64_t>(user["coin"].getInt64(), value);
    items.erase(key);
    return Reply::ok();
}

/// One more slot: past 30 slots for gold, before that for coin.
Reply unlockSlot(Request& request)
{
    if (!request.args.empty())
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value& user = request.state.member("user");
    const int slots = user["bag"].getInt();
    if (slots >= kMostSlots)
        return refuseWith(kBagAtMost);
    const bool gold = slots > 30;
    const long long price = gold ? slots * 10LL - 300 : slots * 4000LL - 56000;
    const char* currency = gold ? "gold" : "coin";
    if (user[currency].getInt64() < price)
        return refuseWith(gold ? kGoldShort : kCoinShort);
    user.member(currency) = difference(user[currency].getInt64(), std::max(price, 0LL));
    user.member("bag") = sum(slots, 1);
    return Reply::ok();
}

} // namespace

void addBackpackModule(Handlers& handlers, const SharedTables& tables)
{
    handlers.add("backpack.use_item", [tables](Request& request) { return useAnyItem(*tables, request); });
    handlers.add("backpack.delete", [tables](Request& request) { return deleteItem(*tables, request); });
    handlers.add("backpack.unlock", unlockSlot);
}

} // namespace server
