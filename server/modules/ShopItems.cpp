// The item shop's side of "shop.buy_normal" beyond paying: hot goods sell only inside their windows,
// and a meal of energy is eaten at once rather than carried in the bag.

#include "server/Handlers.h"
#include "server/Tables.h"
#include "server/modules/StoreTables.h"

#include <ctime>
#include <optional>

namespace server {
namespace {

using JsonBox::Value;

constexpr int kNotOnSale = 1114;
// Eight hours in seconds: midnight of a day here falls at 16:00 UTC of the day before.
constexpr long kUtc8 = 8 * 3600;
constexpr long kDay = 24 * 3600;

/// Seconds since 1970 of a UTC+8 wall-clock text; none for a text of another form.
std::optional<long> utc8(const std::string& text, const char* format)
{
    std::tm fields{};
    const char* end = strptime(text.c_str(), format, &fields);
    // strptime gives null when the text doesn't fit and otherwise the place where it stopped, so
    // the second test also turns away text with something left over after the format.
    if (!end || *end)
        return std::nullopt;
    // timegm takes the fields as UTC, which lands eight hours late for a UTC+8 clock. "1970-01-02"
    // gives 86400, less 28800 is 57600.
    return long(timegm(&fields)) - kUtc8;
}

// An id without an entry counts as closed, and so does a day or window whose text can't be parsed.
bool inHotWindow(const Value& hotShop, const std::string& hotId, long now)
{
    for (const Value& entry : hotShop["hotshop"]["base"].getArray()) {
        if (entry["id"].getString() != hotId)
            continue;
        for (const Value& day : entry["day"].getArray()) {
            const std::string& openday = day["openday"].getString();
            const std::optional<long> midnight = utc8(openday, "%Y-%m-%d");
            // A cheap filter by day; the windows below decide. Since both ends of a window are
            // built on this same date, one written as 22:00:00 to 02:00:00 would finish before it
            // starts and never match.
            if (!midnight || now < *midnight || now > *midnight + kDay)
                continue;
            for (const Value& window : day["time"].getArray()) {
                const auto start = utc8(openday + " " + window["begin"].getString(), "%Y-%m-%d %H:%M:%S");
                const auto finish = utc8(openday + " " + window["end"].getString(), "%Y-%m-%d %H:%M:%S");
                if (start && finish && *start <= now && now <= *finish)
                    return true;
            }
        }
    }
    return false;
}

const Value* goodsRow(const std::string& id)
{
    for (const Value& row : shopPage1Rows().getArray())
        if (row["id"].getString() == id)
            return &row;
    return nullptr;
}

// The window is checked before `pay` runs, so a refusal for time takes nothing from the player.
// Malformed arguments and unknown ids leave `row` null and go on to `pay`, whose answer is then
// returned as it is.
Reply buyNormal(const StoreTables& tables, const Handler& pay, Request& request)
{
    const Value* row = request.args.size() == 1 && request.args[0].isString()
                           ? goodsRow(request.args[0].getString())
                           : nullptr;
    if (row) {
        const std::string& hotId = (*row)["ishot1"].getString();
        if (!hotId.empty() && hotId != "0" && !inHotWindow(tables.read("json/shoppage_new.json"), hotId, long(request.now)))
            return refuseWith(kNotOnSale);
    }
    Reply reply = pay(request);
    if (reply.refusal || !row)
        return reply;
    const Value items = tables.read("json/item_base.json");
    const Value* item = itemRow(items, (*row)["uuid"].getString());
    // Goods with no item row or no energy give 0 and stay in the bag as `pay` left them.
    const int energy = item ? intOf((*item)["use"]["energy"]) : 0;
    if (energy <= 0)
        return reply;
    // Eaten at once: the meal leaves the bag as it came.
    Value& bagItems = request.state.member("item");
    for (const auto& [key, stack] : bagItems.getObject())
        if (stack["iid"].getString() == (*row)["uuid"].getString()) {
            // The key is copied because erasing the stack would destroy the string that `key`
            // refers to. The break afterwards matters too, as the loop can't go on over a changed
            // map.
            const std::string found = key;
            const int left = stack["num"].getInt() - 1;
            if (left > 0)
                bagItems.member(found).member("num") = left;
            else
                bagItems.erase(found);
            break;
        }
    Value& user = request.state.member("user");
    user.member("energy") = user["energy"].getInt() + energy;
    return reply;
}

} // namespace

void addShopItemsModule(Handlers& handlers, const SharedTables& tables)
{
    // The wrapper needs the paying handler to be registered already; if it isn't, nothing is
    // added. The lambda keeps its own copy of that handler, since the wrapper is registered under
    // the same name.
    const Handler* paying = handlers.find("shop.buy_normal");
    if (!paying)
        return;
    handlers.add("shop.buy_normal", [tables, pay = *paying](Request& request) { return buyNormal(*tables, pay, request); });
}

} // namespace server
