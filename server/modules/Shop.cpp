#include "server/Bag.h"
#include "server/Handlers.h"
#include "server/Receipts.h"
#include "server/Sums.h"
#include "server/Tables.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <fmt/core.h>

namespace server {
namespace {

using JsonBox::Value;

/// An order whose payment has not come yet.
constexpr int kOrderNotPaid = 2004;

/// The purchases of a player, apart from the game's own keys: the products ordered under "orders", the
/// gold paid for them under "paid", and the orders whose receipts are credited under "credited", each by
/// transaction.
Value& purchases(Request& request)
{
    return request.state.member("iap");
}

} // namespace

std::string openOrder(JsonBox::Value& state, const std::string& product, std::int64_t now)
{
    Value& orders = state.member("iap").member("orders");
    const std::string transaction = fmt::format("{}-{}", now, orders.size() + 1);
    orders.member(transaction) = product;
    return transaction;
}

namespace {

/// Opens an order for a shop row, which a paid receipt then settles. The recharge tab also names its
/// channel; the order's id serves the channel as its own.
Reply placeOrder(Request& request)
{
    const std::size_t count = request.args.size();
    if (count < 1 || count > 2 || !request.args[0].isString() || (count == 2 && !request.args[1].isString()))
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string transaction = openOrder(request.state, request.args[0].getString(), request.now);
    return Reply::ok({{"transaction_id", transaction},
                      {"order_data", Value(JsonBox::Object{{"order_id", transaction},
                                                           {"submit_time", std::to_string(request.now)},
                                                           {"cpparam", transaction}})}});
}

/// Credits an order that the payment plugin has paid, when the player closes its alert: once, like its
/// receipt, which later finds it credited.
Reply checkFinishedOrder(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& transaction = request.args[0].getString();
    Value& iap = purchases(request);
    if (!iap["orders"].contains(transaction))
        return Reply::refuse(ErrorCode::OrderUnknown);
    const int gold = iap["paid"][transaction].getInt();
    if (gold <= 0)
        return Reply::refuse(static_cast<ErrorCode>(kOrderNotPaid));
    if (iap["credited"].contains(transaction))
        return Reply::ok();
    Value& user = request.state.member("user");
    user.member("gold") = sum(user["gold"].getInt(), gold);
    user.member("is_buy_gold") = 1;
    iap.member("credited").member(transaction) = transaction;
    return Reply::ok();
}

/// Credits the gold of a paid receipt to the player, once for the order that it pays.
///
/// A receipt that has been credited already is settled with nothing added, so that the game lets it go:
/// its answer may have been lost with the credit stored.
Reply buyExchange(Request& request, const Receipts& receipts)
{
    if (request.args.size() != 1 || !request.args[0].isObject())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& transaction = request.args[0]["transaction_id"].getString();
    Value& iap = purchases(request);
    if (!iap["orders"].contains(transaction))
        return Reply::refuse(ErrorCode::OrderUnknown);
    const std::optional<Receipt> receipt = receipts.read(request.args[0]["receipt"].getString());
    // Only the payment plugin signs, and only for what it was paid for this player's order.
    if (!receipt || receipt->uid != request.uid || receipt->gold <= 0 ||
        iap["paid"][receipt->transaction].getInt() != receipt->gold)
        return Reply::refuse(ErrorCode::ReceiptUnreadable);
    if (iap["credited"].contains(receipt->transaction))
        return Reply::ok({{"repeat", 0}});

    Value& user = request.state.member("user");
    user.member("gold") = sum(user["gold"].getInt(), receipt->gold);
    user.member("is_buy_gold") = 1;
    iap.member("credited").member(receipt->transaction) = transaction;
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

/// Whether the row's sale runs at `now`: between its "begin" and "end", both included, read as local
/// time, as the store's card reads them when it shows the sale price.
bool onSale(const Value& row, std::int64_t now)
{
    if (row["isonsale"].getString() != "1")
        return false;
    auto parse = [](const std::string& text) -> std::optional<std::int64_t> {
        std::tm fields{};
        const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
        if (!end || *end)
            return std::nullopt;
        fields.tm_isdst = -1;
        return std::int64_t(std::mktime(&fields));
    };
    const auto begin = parse(row["begin"].getString());
    const auto end = parse(row["end"].getString());
    return begin && end && *begin <= now && now <= *end;
}

/// Buys one row of the goods of the store's first page at its listed price, or at its sale price while
/// the sale runs: as many items as its "count".
Reply buyNormal(Request& request)
{
    // A ticket that the store's page does not list comes with no goods at all: the player is told that
    // the store lacks it, not that the request went wrong.
    if (request.args.empty())
        return Reply::refuse(ErrorCode::GoodsUnknown);
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const Value* row = goodsRow(request.args[0].getString());
    if (!row)
        return Reply::refuse(ErrorCode::GoodsUnknown);
    for (const auto& [column, currency] : kCosts) {
        int price = std::atoi((*row)[column].getString().c_str());
        if (price == 0)
            continue;
        if (onSale(*row, request.now))
            price = std::atoi((*row)["discount"].getString().c_str());
        Value& user = request.state.member("user");
        if (user[currency].getInt() < price)
            return Reply::refuse(ErrorCode::NotEnoughCurrency);
        user.member(currency) = difference(user[currency].getInt(), price);
        break;
    }
    // Goods that find no room in the bag wait outside it.
    const int count = std::max(1, std::atoi((*row)["count"].getString().c_str()));
    bag::receive(request.state, (*row)["uuid"].getString(), count, 0);
    return Reply::ok();
}

} // namespace

std::optional<std::string> payOrder(JsonBox::Value& state, const std::string& uid, const std::string& transaction,
                                    int gold, const Receipts& receipts)
{
    Value& iap = state.member("iap");
    if (gold <= 0 || !iap["orders"].contains(transaction) || iap["paid"].contains(transaction))
        return std::nullopt;
    iap.member("paid").member(transaction) = gold;
    return receipts.issue({uid, transaction, gold});
}

void addShopModule(Handlers& handlers, const Receipts& receipts)
{
    handlers.add("shop.place_order", placeOrder);
    handlers.add("shop.buy_exchange", [&receipts](Request& request) { return buyExchange(request, receipts); });
    handlers.add("shop.buy_normal", buyNormal);
    handlers.add("shop.check_finished_order", checkFinishedOrder);
}

} // namespace server
