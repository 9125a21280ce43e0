#include "ServerFixture.h"

#include "server/Receipts.h"

#include <cstdint>
#include <limits>

using JsonBox::Value;

namespace {

constexpr int kSumTooLarge = 1004;
constexpr int kOrderUnknown = 2001;
constexpr int kReceiptUnreadable = 2002;
constexpr int kGoldAtStart = 50;
constexpr int kGoodsUnknown = 3102;

const Value& data(const Value& answer, int index = 0)
{
    return answer["result"][index]["data"];
}

} // namespace

/// Gold bought in a store is credited once for each receipt that the payment plugin signed for an order,
/// whatever the client retries or makes up.
class ShopTest : public ServerTest {
protected:
    std::string placeOrder()
    {
        return data(ask(json(R"([["shop.place_order","7"]])")))["transaction_id"].getString();
    }
    /// A paid order's receipt.
    std::string paidReceipt(int gold)
    {
        const std::optional<std::string> receipt = _server->payOrder(kUid, placeOrder(), gold);
        EXPECT_TRUE(receipt);
        return receipt.value_or("");
    }
    Value exchange(const std::string& receipt, const std::string& transaction)
    {
        Value request(JsonBox::Array{"shop.buy_exchange",
                                     Value(JsonBox::Object{{"receipt", receipt}, {"transaction_id", transaction}})});
        return data(ask(Value(JsonBox::Array{request})));
    }
    int gold() { return data(ask(json(R"([["player.getinfo"]])")))["user"]["gold"].getInt(); }
};

TEST_F(ShopTest, AReceiptIsCreditedOnceAndItsRepeatIsSettledWithNothingAdded)
{
    const std::string receipt = paidReceipt(60);
    const Value credited = exchange(receipt, placeOrder());
    EXPECT_EQ(credited["result"].getInt(), 1);
    EXPECT_EQ(credited["base_data"]["user"]["gold"].getInt(), kGoldAtStart + 60);
    EXPECT_EQ(credited["base_data"]["user"]["is_buy_gold"].getInt(), 1);

    // As after a kill between the credit and its answer: the game offers the receipt again with a new
    // order, and must be told to let it go.
    const Value again = exchange(receipt, placeOrder());
    EXPECT_EQ(again["result"].getInt(), 1);
    EXPECT_EQ(again["repeat"].getInt(), 0);
    EXPECT_FALSE(again["base_data"]["user"].contains("gold"));
    EXPECT_EQ(gold(), kGoldAtStart + 60);
}

TEST_F(ShopTest, AReceiptStaysGoodAfterARestart)
{
    const std::string receipt = paidReceipt(30);
    restart();
    EXPECT_EQ(exchange(receipt, placeOrder())["result"].getInt(), 1);
    EXPECT_EQ(gold(), kGoldAtStart + 30);
}

TEST_F(ShopTest, RefusesReceiptsThatThePluginDidNotSignForThisOrder)
{
    const std::string signedReceipt = paidReceipt(60);
    Value inflated = Value::parse(signedReceipt);
    inflated.member("gold") = 1000000;
    const std::string forged =
        server::Receipts("a secret the server never had").issue({kUid, placeOrder(), 1000000});
    const struct {
        std::string receipt;
        bool ordered;
        int code;
    } cases[] = {
        {signedReceipt, false, kOrderUnknown},
        {R"({"gold":1000000})", true, kReceiptUnreadable},
        {R"({"gold":1000000,"n":2})", true, kReceiptUnreadable},
        {inflated.toJson(), true, kReceiptUnreadable},
        {forged, true, kReceiptUnreadable},
        {"not a receipt", true, kReceiptUnreadable},
    };
    for (const auto& c : cases) {
        const Value refused = exchange(c.receipt, c.ordered ? placeOrder() : "no-such-order");
        EXPECT_EQ(refused["result"].getInt(), 0) << c.receipt;
        EXPECT_EQ(refused["data"].getInt(), c.code) << c.receipt;
        // Only a refusal that a later try could turn would ask the game to keep the receipt.
        EXPECT_NE(refused["repeat"].getInt(), 1) << c.receipt;
    }
    EXPECT_EQ(gold(), kGoldAtStart);
}

TEST_F(ShopTest, ThePluginPaysAnOrderOfThisPlayerOnceAndForSomeGold)
{
    const std::string transaction = placeOrder();
    EXPECT_FALSE(_server->payOrder(kUid, "no-such-order", 60));
    EXPECT_FALSE(_server->payOrder("10999", transaction, 60));
    EXPECT_FALSE(_server->payOrder(kUid, transaction, 0));
    EXPECT_TRUE(_server->payOrder(kUid, transaction, 60));
    EXPECT_FALSE(_server->payOrder(kUid, transaction, 60));
}

TEST_F(ShopTest, NoSumGoesBeyondWhatItsCounterHolds)
{
    // The most gold that a receipt can name, credited to a player who has some.
    const Value credited = exchange(paidReceipt(2147483647), placeOrder());
    EXPECT_EQ(credited["result"].getInt(), 0);
    EXPECT_EQ(credited["data"].getInt(), kSumTooLarge);
    EXPECT_EQ(gold(), kGoldAtStart);

    // A stack of the goods bought that is as large as it can be.
    _server->arrangeState("shop.buy_normal", "item.3c0000000000000000000001",
                          Value(JsonBox::Object{{"iid", "301001"}, {"num", 2147483647}}));
    const Value bought = data(ask(json(R"([["shop.buy_normal","1001"]])")));
    EXPECT_EQ(bought["result"].getInt(), 0);
    EXPECT_EQ(bought["data"].getInt(), kSumTooLarge);
    EXPECT_EQ(gold(), kGoldAtStart);

    // Friends' helps counted beyond all reason, paid in coin.
    _server->arrangeState("friends.reset_friends_help", "helped_friends_times",
                          std::numeric_limits<std::int64_t>::max());
    const Value paid = data(ask(json(R"([["friends.reset_friends_help"]])")));
    EXPECT_EQ(paid["result"].getInt(), 0);
    EXPECT_EQ(paid["data"].getInt(), kSumTooLarge);
}

TEST_F(ServerTest, TheBoardOpensOneNoticeByItself)
{
    const Value board = data(ask(json(R"([["player.get_board"]])")));
    EXPECT_EQ(board["result"].getInt(), 1);
    int opened = 0;
    for (const Value& entry : board["board"]["base"]["base"].getArray()) {
        EXPECT_FALSE(entry["title_sc"].getString().empty());
        opened += entry["default"].getString() == "1";
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(board["board"]["base"]["base"][0]["isNew"].getString(), "1");
    EXPECT_EQ(board["base_data"]["new_board"].getInt(), 2) << "the board is read once it has been had";

    // Read before, as after a restart: the town's mark and the notice's stay off.
    const Value again = data(ask(json(R"([["player.get_board"]])")));
    EXPECT_EQ(again["board"]["base"]["base"][0]["isNew"].getString(), "0");
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")))["new_board"].getInt(), 2);
}

TEST_F(ServerTest, ThePushRewardWindowIsTheOpenOneOrTheNext)
{
    // 12:26 in Beijing: the noon window is open.
    Value answer = data(ask(json(R"([["notification.get_current_notification"]])")));
    Value window = answer["base_data"]["notification"];
    EXPECT_LE(window["start_time"].getInt64(), _now);
    EXPECT_GT(window["end_time"].getInt64(), _now);
    EXPECT_EQ(window["next"]["start_time"].getInt64() - window["start_time"].getInt64(), 24 * 3600);

    // Once it has closed, the next day's is the current one.
    _now += 3600;
    answer = data(ask(json(R"([["notification.get_current_notification"]])")));
    window = answer["base_data"]["notification"];
    EXPECT_GT(window["start_time"].getInt64(), _now);
    EXPECT_EQ(window["end_time"].getInt64() - window["start_time"].getInt64(), 3600);
    EXPECT_EQ(window["next"]["start_time"].getInt64() - window["start_time"].getInt64(), 24 * 3600);
}

TEST_F(ShopTest, GoodsOnSaleCostTheirSalePriceOnlyWhileTheSaleRuns)
{
    // Row 1006 sells for 30 kizuna, and for 24 from the start of 2026 to the end of 2027.
    const struct {
        std::int64_t now;
        int price;
    } cases[] = {{1744000000, 30}, {1780272000, 24}, {1843430400, 30}};
    for (const auto& c : cases) {
        _now = c.now;
        // A new session for each moment, since a session idles out over hours.
        _sid = _server->openSession(kUid);
        _server->arrangeState("shop.buy_normal", "user.kizuna", Value(100));
        const Value bought = data(ask(json(R"([["shop.buy_normal","1006"]])")));
        EXPECT_EQ(bought["result"].getInt(), 1) << c.now;
        EXPECT_EQ(bought["base_data"]["user"]["kizuna"].getInt(), 100 - c.price) << c.now;
    }
}

TEST_F(ShopTest, GoodsThatTheStoreDoesNotListAreRefusedAsMissingAndCostNothing)
{
    for (const char* batch : {R"([["shop.buy_normal"]])", R"([["shop.buy_normal","999999"]])"}) {
        const Value answer = data(ask(json(batch)));
        EXPECT_EQ(answer["result"].getInt(), 0) << batch;
        EXPECT_EQ(answer["data"].getInt(), kGoodsUnknown) << batch;
    }
    EXPECT_EQ(gold(), kGoldAtStart);
}
