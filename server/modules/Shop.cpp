#include "server/Bag.h"
#include "server/Handlers.h"
#include "server/Tables.h"

#include <array>
#include <cstdlib>
#include <fmt/core.h>

namespace server {
namespace {

using JsonBox::Value;

/// The purchases of a player, apart from the game's own keys: orders by transaction, and the receipts
/// already credited.
Value& purchases(Request& request)
{
    return request.state.member("iap");
}

/// Opens an order for a shop row, which a paid receipt then settles.
Reply placeOrder(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value& orders = purchases(request).member("orders");
    const std::string transaction = fmt::format("{}-{}", request.now, orders.size() + 1);
    orders.member(transaction) = request.args[0];
    return Reply::ok({{"transaction_id", transaction}});
}

/// A practice receipt is the store's JSON text, such as {"gold": 60}; real ones are checked by the store.
int goldOf(const std::string& receipt)
{
    const Value parsed = Value::parse(receipt);
    return parsed["gold"].getInt();
}

/// Credits the gold of a paid receipt, once: a receipt already credited is refused with "repeat".
Reply buyExchange(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isObject())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& receipt = request.args[0]["receipt"].getString();
    const std::string& transaction = request.args[0]["transaction_id"].getString();
    Value& iap = purchases(request);
    if (iap["credited"].contains(receipt)) {
        Reply refusal = Reply::refuse(ErrorCode::ReceiptCredited);
        refusal.members = {{"repeat", 1}};
        return refusal;
    }
    if (!iap["orders"].contains(transaction))
        return Reply::refuse(ErrorCode::OrderUnknown);
    const int gold = goldOf(receipt);
    if (gold <= 0)
        return Reply::refuse(ErrorCode::ReceiptUnreadable);

    iap.member("credited").member(receipt) = transaction;
    Value& user = request.state.member("user");
    user.member("gold") = user["gold"].getInt() + gold;
    user.member("is_buy_gold") = 1;
    return Reply::ok();
}

/// The cost columns of a store row, in the order in which the first that is not zero is the price, and
/// the member of "user" that each is paid from.
constexpr std::array<std::pair<const char*, const char*>, 3> kCosts = {
    {{"cost_money", "coin"}, {"cost_kizuna", "kizuna"}, {"cost_gold", "gold"}}};

const Value* goodsRow(const std::string& id)
{
    for (const Value& row : shopPage1Rows().getArray())
        if (row["id"].getString() == id)
            return &row;
    return nullptr;
}

void addItem(Value& items, const std::string& itemId)
{
    if (!bag::addToStack(items, itemId, 1))
        items.member(bag::freshKey(items, "3c", items.size() + 1)) =
            Value(JsonBox::Object{{"iid", itemId}, {"num", 1}});
}

/// Buys one of the goods of the store's first page at its listed price.
Reply buyNormal(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const Value* row = goodsRow(request.args[0].getString());
    if (!row)
        return Reply::refuse(ErrorCode::GoodsUnknown);
    for (const auto& [column, currency] : kCosts) {
        const int price = std::atoi((*row)[column].getString().c_str());
        if (price == 0)
            continue;
        Value& user = request.state.member("user");
        if (user[currency].getInt() < price)
            return Reply::refuse(ErrorCode::NotEnoughCurrency);
        user.member(currency) = user[currency].getInt() - price;
        break;
    }
    addItem(request.state.member("item"), (*row)["uuid"].getString());
    return Reply::ok();
}

} // namespace

void addShopModule(Handlers& handlers)
{
    handlers.add("shop.place_order", placeOrder);
    handlers.add("shop.buy_exchange", buyExchange);
    handlers.add("shop.buy_normal", buyNormal);
}

} // namespace server
