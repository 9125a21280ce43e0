#include "ServerFixture.h"

using JsonBox::Value;

namespace {

constexpr int kOrderUnknown = 2001;
constexpr int kReceiptUnreadable = 2002;
constexpr int kReceiptCredited = 2003;

const Value& data(const Value& answer, int index = 0)
{
    return answer["result"][index]["data"];
}

} // namespace

/// Gold bought in a store is credited once for each paid receipt, whatever the client retries.
class ShopTest : public ServerTest {
protected:
    std::string placeOrder()
    {
        return data(ask(json(R"([["shop.place_order","7"]])")))["transaction_id"].getString();
    }
    Value exchange(const std::string& receipt, const std::string& transaction)
    {
        Value request(JsonBox::Array{"shop.buy_exchange",
                                     Value(JsonBox::Object{{"receipt", receipt}, {"transaction_id", transaction}})});
        return data(ask(Value(JsonBox::Array{request})));
    }
};

TEST_F(ShopTest, AReceiptIsCreditedOnceAndItsRepeatIsMarked)
{
    const std::string transaction = placeOrder();
    ASSERT_FALSE(transaction.empty());
    const Value credited = exchange(R"({"gold":60})", transaction);
    EXPECT_EQ(credited["result"].getInt(), 1);
    EXPECT_EQ(credited["base_data"]["user"]["gold"].getInt(), 50 + 60);
    EXPECT_EQ(credited["base_data"]["user"]["is_buy_gold"].getInt(), 1);

    const Value again = exchange(R"({"gold":60})", placeOrder());
    EXPECT_EQ(again["result"].getInt(), 0);
    EXPECT_EQ(again["data"].getInt(), kReceiptCredited);
    EXPECT_EQ(again["repeat"].getInt(), 1);
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")))["user"]["gold"].getInt(), 110);
}

TEST_F(ShopTest, RefusesAnExchangeWithoutItsOrderOrWithAnUnreadableReceipt)
{
    const struct {
        const char* receipt;
        bool ordered;
        int code;
    } cases[] = {
        {R"({"gold":60})", false, kOrderUnknown},
        {"not a receipt", true, kReceiptUnreadable},
        {R"({"gold":0})", true, kReceiptUnreadable},
    };
    for (const auto& c : cases) {
        const Value refused = exchange(c.receipt, c.ordered ? placeOrder() : "no-such-order");
        EXPECT_EQ(refused["result"].getInt(), 0) << c.receipt;
        EXPECT_EQ(refused["data"].getInt(), c.code) << c.receipt;
        EXPECT_FALSE(refused.contains("repeat")) << c.receipt;
    }
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")))["user"]["gold"].getInt(), 50);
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
