/*
 * Drives the store's requests (samurai draws, the bag, waiting rewards and the soul market) and
 * checks both the answers and the player state they leave. The fixture registers the handlers over
 * tables parsed from text and builds one player state. send() runs a handler by name directly on
 * that state, so the requests of a test build on each other, and an expectation often depends on
 * what earlier ones spent or added. Refusals are compared as numbers through code(), while sums
 * that overflow come out as exceptions.
 */
#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Sums.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

/// The store's requests over small tables of their own: one gold draw slot, two samurai and a few items.
class StoreModulesTest : public testing::Test {
protected:
    StoreModulesTest()
    {
        // Answers for the table files: the three paths named here give freshly parsed text, and
        // every other path gives a null value. Figures in the tables are text, such as the cost
        // "100", while the player state below holds numbers.
        server::addStoreModules(_handlers, [](const std::string& path) {
            if (path == "json/slotsbase.json")
                return Value::parse(R"({"slotsbase": {"slot": [{"id": "2", "cost": "100", "costtype": "3",
                    "itemlink": "602001", "itemlink2": "602002"}]}})");
            if (path == "json/samuri_base.json")
                return Value::parse(R"({"base": {"base": [
                    {"ID": "1003", "Rare": "5", "HP": "950", "Atk": "85", "Def": "45", "Leadership": "65"},
                    {"ID": "1009", "Rare": "1", "HP": "500", "Atk": "40", "Def": "30", "Leadership": "30"}]}})");
            if (path == "json/item_base.json")
                return Value::parse(R"({"base": {"base": [
                    {"id": "601001", "type": "3", "sale": {"price": "100", "override": "0.1"}},
                    {"id": "604001", "type": "4", "equip": {"subtype": "9"}, "use": {"sid": "1003"}},
                    {"id": "605001", "type": "4", "equip": {"subtype": "0"}, "use": {"sore": "800001", "num": "5"}}]}})");
            return Value();
        });
        // One samurai under a limit of three and four stacks in a bag of 20 leave room for the
        // successes; tests change these limits where they want a refusal. Item 602001 is the
        // ticket that the slot names as its itemlink, and 250 gold would pay for two draws at 100.
        _state = Value::parse(R"({"user": {"gold": 250, "coin": 1000, "bag": 20},
            "city": {"samuri": {"samurai_max": 3}},
            "samuri": {"1a0000000000000000000001": {"sid": "1009"}},
            "item": {"6c0000000000000000000001": {"iid": "602001", "num": 1, "lv": 1},
                     "3c0000000000000000000001": {"iid": "601001", "num": 2, "lv": 1},
                     "3c0000000000000000000002": {"iid": "604001", "num": 1, "lv": 1},
                     "3c0000000000000000000003": {"iid": "605001", "num": 2, "lv": 1}}})");
    }

    // What the handler writes shows up in _state, and nothing is rolled back here after a refusal.
    // The name has to be a registered one, since the handler is called whatever the lookup gave.
    server::Reply send(const std::string& name, JsonBox::Array args)
    {
        const server::Handler* handler = _handlers.find(name);
        EXPECT_NE(handler, nullptr) << name;
        server::Request request{"10001", args, _state, 1744000000, _chance};
        return (*handler)(request);
    }
    // Zero means that the request went through, so a refusal can be compared with a plain number
    // or with a cast ErrorCode.
    static int code(const server::Reply& reply) { return reply.refusal ? int(*reply.refusal) : 0; }

    server::Handlers _handlers;
    server::Chance _chance{7};
    Value _state;
};

TEST_F(StoreModulesTest, ADrawSpendsATicketFirstThenGoldAndStopsAtAFullRoster)
{
    const server::Reply first = send("shop.buy_samurai_shop", {2});
    ASSERT_EQ(code(first), 0);
    EXPECT_FALSE(_state["item"].contains("6c0000000000000000000001")) << "the only ticket is spent";
    EXPECT_EQ(_state["user"]["gold"].getInt(), 250);
    // The answer names the new samurai by a 24-character id and repeats its stored entry, so a
    // lookup by that id checks both. Of the two templates only 1003, with Rare 5, can come up
    // here, which makes the sid certain whatever the chance.
    const Value& drawn = first.members.at("data");
    EXPECT_EQ(drawn["id"].getString().size(), 24u);
    EXPECT_EQ(_state["samuri"][drawn["id"].getString()], drawn["data"]);
    // The gold slot draws only famed samurai, and the first of a kind joins the collection.
    EXPECT_EQ(drawn["data"]["sid"].getString(), "1003");
    EXPECT_EQ(_state["samurai_collect"]["1003"]["is_show"].getInt(), 1);

    // With the ticket gone the slot takes its 100 gold: 250 - 100 = 150. The roster is now 1 + 2 =
    // 3, which is its limit, so the next draw is refused although 150 gold would pay for it.
    ASSERT_EQ(code(send("shop.buy_samurai_shop", {2, 4})), 0);
    EXPECT_EQ(_state["user"]["gold"].getInt(), 150);
    EXPECT_EQ(code(send("shop.buy_samurai_shop", {2, 0})), 1113) << "three samurai fill the hall";
    // Raising the limit first rules out the full hall as a reason, so 99 gold, one short of the
    // cost, decides the answer.
    _state.member("city").member("samuri").member("samurai_max") = 10;
    _state.member("user").member("gold") = 99;
    EXPECT_EQ(code(send("shop.buy_samurai_shop", {2})), 1104);
    // Slot 9 is not in the table. The two requests after it are wrong in form: a slot sent as
    // text, and a second argument of 5 where 4 was accepted above.
    EXPECT_EQ(code(send("shop.buy_samurai_shop", {9})), 1108);
    EXPECT_EQ(code(send("shop.buy_samurai_shop", {"2"})), int(server::ErrorCode::MalformedRequest));
    EXPECT_EQ(code(send("shop.buy_samurai_shop", {2, 5})), int(server::ErrorCode::MalformedRequest));
}

TEST_F(StoreModulesTest, TheBagSellsAtItsPriceUsesCardsAndSoulsAndAddsSlots)
{
    // The whole stack of two goes in one sale for 222 coin and its key disappears, so selling it
    // again finds nothing.
    ASSERT_EQ(code(send("backpack.delete", {"3c0000000000000000000001"})), 0);
    EXPECT_EQ(_state["user"]["coin"].getInt(), 1000 + 222);
    EXPECT_FALSE(_state["item"].contains("3c0000000000000000000001"));
    EXPECT_EQ(code(send("backpack.delete", {"3c0000000000000000000001"})), int(server::ErrorCode::ItemMissing));

    // The card's sid, 1003, becomes the second samurai, and the entry goes because it held a
    // single card. The other item has two pieces: using one gives its 5 sore and leaves the entry
    // with num 1.
    ASSERT_EQ(code(send("backpack.use_item", {"3c0000000000000000000002"})), 0);
    EXPECT_EQ(_state["samuri"].size(), 2u);
    EXPECT_FALSE(_state["item"].contains("3c0000000000000000000002"));
    ASSERT_EQ(code(send("backpack.use_item", {"3c0000000000000000000003"})), 0);
    EXPECT_EQ(_state["user"]["sore"].getInt(), 5);
    EXPECT_EQ(_state["item"]["3c0000000000000000000003"]["num"].getInt(), 1);

    // The coin is set to the exact price of going from 20 to 21 slots, so it falls to 0 and a
    // second unlock cannot be paid.
    _state.member("user").member("coin") = 24000;
    ASSERT_EQ(code(send("backpack.unlock", {})), 0);
    EXPECT_EQ(_state["user"]["bag"].getInt(), 21);
    EXPECT_EQ(_state["user"]["coin"].getInt(), 0);
    EXPECT_EQ(code(send("backpack.unlock", {})), 1100);
}

TEST_F(StoreModulesTest, RewardsWaitingOutsideTheBagAreTakenOntoTheirStacksWhileThereIsRoom)
{
    _state.member("tmp_backpack") = Value::parse(R"({"7t0000000000000000000001": {"iid": "601001", "num": 3, "lv": 1},
        "7t0000000000000000000002": {"iid": "2001", "num": 1, "lv": 1}})");
    // The stack is found by the iid and not by the waiting key: the 3 waiting pieces of 601001
    // join the 2 in the bag and make 5.
    ASSERT_EQ(code(send("tmpbackpack.get", {Value(JsonBox::Object{{"0", "7t0000000000000000000001"}})})), 0);
    EXPECT_EQ(_state["item"]["3c0000000000000000000001"]["num"].getInt(), 5);
    EXPECT_FALSE(_state["tmp_backpack"].contains("7t0000000000000000000001"));
    // Item 2001 has no stack to join, so it needs a slot of its own, and the bag has none left.
    _state.member("user").member("bag") = 4;
    EXPECT_EQ(code(send("tmpbackpack.get", {Value(JsonBox::Object{{"0", "7t0000000000000000000002"}})})), 1111)
        << "four stacks fill a bag of four";
    EXPECT_EQ(code(send("tmpbackpack.get", {Value(JsonBox::Object{{"0", "7t0000000000000000000009"}})})),
              int(server::ErrorCode::ItemMissing));
}

} // namespace

namespace {

TEST_F(StoreModulesTest, TheMarketTakesTheSoulsFromEveryPageAndBringsTheGoods)
{
    _state.member("city").member("market").member("base") = Value::parse(R"({
        "general": {"goods": [{"id": 1, "exchange": {"3001": 2}, "cost": {"800001": 5}}], "user": {"800001": 7}},
        "samurai": {"goods": [{"id": 201, "exchange": {"1003": 1}, "cost": {"800001": 2, "800003": 3}}],
                    "user": {"800001": 7, "800003": 3}}})");
    // Goods 1 stands on the general page only, yet its cost of 5 is taken from the count on both
    // pages: 7 - 5 = 2. The 2 and 3 then left on the samurai page are exactly what goods 201
    // costs.
    ASSERT_EQ(code(send("shop.market_exchange", {"1"})), 0);
    EXPECT_EQ(_state["city"]["market"]["base"]["general"]["user"]["800001"].getInt(), 2);
    EXPECT_EQ(_state["city"]["market"]["base"]["samurai"]["user"]["800001"].getInt(), 2);
    EXPECT_EQ(code(send("shop.market_exchange", {"1"})), 1116);
    ASSERT_EQ(code(send("shop.market_exchange", {"201"})), 0);
    EXPECT_EQ(_state["samuri"].size(), 2u);
    EXPECT_EQ(code(send("shop.market_exchange", {"9"})), 1115);
}

TEST_F(StoreModulesTest, GoodsThatFindNoRoomInTheBagWaitOutsideIt)
{
    // Four stacks in a bag of five slots: one new stack fits, the next waits, a known item still stacks.
    _state.member("user").member("bag") = 5;
    // Each of the three goods costs one soul out of nine, so only the room in the bag decides
    // where they go.
    _state.member("city").member("market").member("base") = Value::parse(R"({
        "general": {"goods": [{"id": 1, "exchange": {"3001": 2}, "cost": {"800001": 1}},
                              {"id": 2, "exchange": {"3002": 1}, "cost": {"800001": 1}},
                              {"id": 3, "exchange": {"601001": 1}, "cost": {"800001": 1}}],
                    "user": {"800001": 9}}})");
    ASSERT_EQ(code(send("shop.market_exchange", {"1"})), 0);
    EXPECT_EQ(_state["item"].size(), 5u);
    EXPECT_EQ(_state["tmp_backpack"].size(), 0u);
    ASSERT_EQ(code(send("shop.market_exchange", {"2"})), 0);
    EXPECT_EQ(_state["item"].size(), 5u);
    ASSERT_EQ(_state["tmp_backpack"].size(), 1u);
    // The key is generated, so the entry is reached as the first of its map. These references
    // point into _state and are read before the next request can change it.
    const auto& [key, waiting] = *_state["tmp_backpack"].getObject().begin();
    EXPECT_EQ(key.size(), 24u);
    EXPECT_EQ(waiting["iid"].getString(), "3002");
    EXPECT_EQ(waiting["num"].getInt(), 1);
    EXPECT_EQ(waiting["lv"].getInt(), 1);
    ASSERT_EQ(code(send("shop.market_exchange", {"3"})), 0);
    EXPECT_EQ(_state["item"]["3c0000000000000000000001"]["num"].getInt(), 3) << "onto its stack";
    EXPECT_EQ(_state["tmp_backpack"].size(), 1u);
}

} // namespace

namespace {

TEST_F(StoreModulesTest, GoodsOrEnergyBeyondWhatTheirCountersHoldAreRefused)
{
    // A stack as large as its counter holds, and two ways of bringing one more onto it.
    _state.member("item").member("3c0000000000000000000001").member("num") = 2147483647;
    _state.member("tmp_backpack") = Value::parse(R"({"7t0000000000000000000001": {"iid": "601001", "num": 1, "lv": 1}})");
    _state.member("city").member("market").member("base") = Value::parse(R"({
        "general": {"goods": [{"id": 1, "exchange": {"601001": 1}, "cost": {"800001": 5}}], "user": {"800001": 7}}})");
    // 2147483647 + 1 does not fit a signed 32-bit counter. The handler throws instead of refusing,
    // so there is no reply to take a code from.
    EXPECT_THROW(send("tmpbackpack.get", {Value(JsonBox::Object{{"0", "7t0000000000000000000001"}})}),
                 server::SumOverflow);
    EXPECT_THROW(send("shop.market_exchange", {"1"}), server::SumOverflow);

    // A ration, eaten as it is bought, for a lord whose energy is as high as it can be.
    server::Handlers shop;
    // Registered before the store's modules, this handler alone would answer ok, so the exception
    // expected below has to come from what addStoreModules puts on the request.
    shop.add("shop.buy_normal", [](server::Request&) { return server::Reply::ok(); });
    server::addStoreModules(shop, [](const std::string& path) {
        return path == "json/item_base.json"
                   ? Value::parse(R"({"base": {"base": [{"id": "606001", "type": "6", "use": {"energy": "10"}}]}})")
                   : Value();
    });
    _state.member("user").member("energy") = 2147483647;
    // Built by hand because send() looks only into _handlers. The ration's 10 energy on top of
    // 2147483647 goes over the limit.
    server::Request request{"10001", {"1012"}, _state, 1744000000, _chance};
    EXPECT_THROW((*shop.find("shop.buy_normal"))(request), server::SumOverflow);
}

} // namespace
