/*
 * Checks the evolution of equipment and horses, paid for in gold, with either a material or a
 * second item of the same kind. Refusals are read here as a number in the reply's "error" member,
 * which `error` takes out. The fixture holds one item for each situation, and the tests alter
 * single fields to reach the next case, so the order of the steps within a test matters.
 */
#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

using JsonBox::Object;
using JsonBox::Value;

namespace {

constexpr const char* kA = "2b0000000000000000000001";
constexpr const char* kB = "2b0000000000000000000002";
constexpr const char* kStone = "2b0000000000000000000003";
constexpr const char* kPlain = "2b0000000000000000000004";
constexpr const char* kHorse = "2b0000000000000000000005";
constexpr const char* kFoal = "2b0000000000000000000006";

// Items point to these rows by "iid". Rarity decides whether an item may evolve, and the second
// table gives what each step adds to the base.
Value readTable(const std::string& path)
{
    if (path == "json/item_base.json")
        return Value::parse(R"({"base": {"base": [
          {"id": "300", "type": "1", "equip": {"rare": "4", "batk": "50"}},
          {"id": "200", "type": "1", "equip": {"rare": "2", "batk": "10"}},
          {"id": "800", "type": "8", "equip": {"subtype": "15", "rare": "3"}},
          {"id": "2001", "type": "20", "equip": {"rare": "4", "bspd": "12", "bhp": "120"}}]}})");
    if (path == "json/evolution_base.json")
        return Value::parse(R"({"base": {"base": [{"id": "4001", "base_add1": "12"}, {"id": "4002", "base_add1": "15"}]}})");
    return {};
}

struct Evolution : testing::Test {
    Evolution() { server::addEvolutionModule(handlers, readTable); }

    server::Reply evolve(const char* first, const char* second, const char* payment)
    {
        // The two items travel as one object with the keys "0" and "1", the first being the one
        // that evolves, followed by the means of payment.
        const JsonBox::Array args{Value(Object{{"0", Value(first)}, {"1", Value(second)}}), Value(payment)};
        server::Request request{uid, args, state, now, chance};
        return (*handlers.find("backpack.evolution"))(request);
    }

    static int error(const server::Reply& reply) { return Value(reply.members)["error"].getInt(); }

    server::Handlers handlers;
    std::string uid = "p1";
    std::int64_t now = 5000;
    server::Chance chance{7};
    // An item without an "evolution" member has not evolved yet. So the first two items, both of
    // 300, stand at evolution levels 1 and 0, and so do the two horses.
    Value state = Value::parse(R"({"user": {"coin": 1000000, "gold": 500},
      "item": {"2b0000000000000000000001": {"iid": "300", "num": 1, "lv": 30, "evolution": {"base": 20, "lv": 1}},
               "2b0000000000000000000002": {"iid": "300", "num": 1, "lv": 20},
               "2b0000000000000000000003": {"iid": "800", "num": 2, "lv": 1},
               "2b0000000000000000000004": {"iid": "200", "num": 1, "lv": 30},
               "2b0000000000000000000005": {"iid": "2001", "num": 1, "lv": 30, "evolution": {"base": 20, "lv": 1}},
               "2b0000000000000000000006": {"iid": "2001", "num": 1, "lv": 20}}})");
};

} // namespace

TEST_F(Evolution, RefusalsNameTheirTextInError)
{
    // A pair must have the same evolution level; here it is 1 against 0. Horses follow the same
    // rule but have an error number of their own.
    EXPECT_EQ(error(evolve(kA, kB, "gold")), 7019) << "evolution levels differ";
    EXPECT_EQ(error(evolve(kHorse, kFoal, "gold")), 7119) << "the horses' evolution levels differ";
    EXPECT_EQ(error(evolve(kPlain, kStone, "gold")), 7016) << "rarity 2";
    // The limit is level 20, so 19 is the highest level that is still refused.
    state.member("item").member(kB).member("lv") = 19;
    EXPECT_EQ(error(evolve(kB, kStone, "gold")), 7017) << "below level 20";
    // The material is no equipment and cannot be the item that evolves.
    EXPECT_EQ(error(evolve(kStone, kStone, "gold")), 1002);
    // The first item fits the material in every other way, so the lack of gold is what is refused:
    // 10 against a price of 200.
    state.member("user").member("gold") = 10;
    EXPECT_EQ(error(evolve(kA, kStone, "gold")), 7115);
    EXPECT_EQ(state["user"]["gold"].getInt64(), 10) << "nothing is paid for a refusal";
}

TEST_F(Evolution, GoldEvolvesTheItemAndTakesOneMaterial)
{
    const server::Reply reply = evolve(kA, kStone, "gold");
    ASSERT_FALSE(reply.refusal);
    EXPECT_EQ(Value(reply.members)["data"]["upgrade"].getInt(), 1);
    EXPECT_EQ(state["user"]["gold"].getInt64(), 300) << "the second step costs 200";
    EXPECT_EQ(state["item"][kA]["evolution"]["lv"].getInt(), 2);
    // The base grows from 20 by the 15 of the second row, giving 35.
    EXPECT_EQ(state["item"][kA]["evolution"]["base"].getInt(), 35) << "row 4002 adds 15";
    // One of the two materials is used up and the stack stays.
    EXPECT_EQ(state["item"][kStone]["num"].getInt(), 1);

    // A pair: the first stays, the second goes.
    state.member("item").member(kB).member("evolution") = Value(Object{{"base", 35}, {"lv", 2}});
    state.member("item").member(kB).member("lv") = 20;
    // Sets the gold afresh, so that the third step does not depend on what the second one left.
    state.member("user").member("gold") = 300;
    ASSERT_FALSE(evolve(kA, kB, "gold").refusal);
    EXPECT_EQ(state["item"][kA]["evolution"]["lv"].getInt(), 3);
    // The second item of a pair is removed from the state altogether, unlike the stack of
    // materials, which only shrinks.
    EXPECT_FALSE(state["item"].contains(kB));
    EXPECT_EQ(error(evolve(kA, kStone, "gold")), 7018) << "three evolutions are the most";
}
