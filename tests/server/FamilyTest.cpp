/*
 * Checks family marks: choosing the one in use, composing marks from pieces, and smelting marks
 * into another for coin or gold. The fixture registers the handlers once over two small tables,
 * while `reset` writes a new player state, so a test can start over without a new fixture. `send`
 * passes that state to a handler, and `code` turns the reply into one number for the checks.
 */
#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

/// The family-mark requests over a table of two marks and three levels.
class FamilyTest : public testing::Test {
protected:
    FamilyTest()
    {
        server::addStoreModules(_handlers, [](const std::string& path) {
            if (path == "json/marklist.json")
                return Value::parse(R"({"base": {"mark": [
                    {"id": "101", "pic1": "510101", "pic2": "510102", "pic3": "510103", "pic4": "510104"},
                    {"id": "102", "pic1": "510201", "pic2": "510202", "pic3": "510203", "pic4": "510204"}]}})");
            if (path == "json/markexp.json")
                return Value::parse(R"({"base": {"base": {"1": 30, "2": 120, "3": 330}}})");
            return Value();
        });
        reset();
    }

    // Restores the state only; the chance runs on unless a test replaces it. The first mark is the
    // one in use, pieces for mark 101 make two full sets, and mark 102 lacks its fourth piece.
    void reset()
    {
        _state = Value::parse(R"({"user": {"gold": 100, "coin": 100000},
            "use_family_mark": "1c0000000000000000000001",
            "family": {"1c0000000000000000000001": {"family_mark_id": "101", "level": 1, "exp": 0},
                       "1c0000000000000000000002": {"family_mark_id": "101", "level": 1, "exp": 10},
                       "1c0000000000000000000003": {"family_mark_id": "102", "level": 2, "exp": 100},
                       "1c0000000000000000000004": {"family_mark_id": "102", "level": 1, "exp": 0}},
            "family_piece": {"510101": {"num": 2}, "510102": {"num": 3}, "510103": {"num": 2}, "510104": {"num": 2},
                             "510201": {"num": 1}, "510202": {"num": 1}, "510203": {"num": 1}},
            "family_collect": {"101": {"num": 1}}})");
    }

    server::Reply send(const std::string& name, JsonBox::Array args)
    {
        const server::Handler* handler = _handlers.find(name);
        EXPECT_NE(handler, nullptr) << name;
        server::Request request{"10001", args, _state, 1744000000, _chance};
        return (*handler)(request);
    }
    // 0 stands for an accepted request, so refusals and successes are compared in the same way.
    static int code(const server::Reply& reply) { return reply.refusal ? int(*reply.refusal) : 0; }
    JsonBox::Object materials(std::initializer_list<const char*> uuids)
    {
        JsonBox::Object out;
        for (const char* uuid : uuids)
            out[std::to_string(out.size())] = uuid;
        return out;
    }

    server::Handlers _handlers;
    server::Chance _chance{7};
    Value _state;
};

TEST_F(FamilyTest, WorshipTakesOnlyAMarkTheLordOwns)
{
    // The unowned id is refused, and the later request shows that an owned one replaces the mark
    // in use.
    EXPECT_EQ(code(send("family.family_mark_worship", {"1c0000000000000000000009"})), 1120);
    EXPECT_EQ(code(send("family.family_mark_worship", {"1c0000000000000000000003"})), 0);
    EXPECT_EQ(_state["use_family_mark"].getString(), "1c0000000000000000000003");
}

TEST_F(FamilyTest, ComposingAllMakesAsManyMarksAsFullSetsAndUsesUpThePieces)
{
    EXPECT_EQ(code(send("family.merge_family_mark", {"102", "all"})), 1121) << "the fourth piece is missing";
    EXPECT_EQ(code(send("family.merge_family_mark", {"999", "all"})), 1120);
    // The pieces number 2, 3, 2 and 2, so the scarcest allows two sets. Four marks become six, the
    // collection count goes from 1 to 3, and one piece of 510102 is left over.
    ASSERT_EQ(code(send("family.merge_family_mark", {"101", "all"})), 0);
    EXPECT_EQ(_state["family"].size(), 6u);
    EXPECT_EQ(_state["family_collect"]["101"]["num"].getInt(), 3);
    EXPECT_FALSE(_state["family_piece"].contains("510101")) << "a piece used up is gone";
    EXPECT_EQ(_state["family_piece"]["510102"]["num"].getInt(), 1);
    for (const auto& [uuid, record] : _state["family"].getObject()) {
        // Composed marks must look like the given ones, with an id of 24 characters and a level
        // stored as a number and not as text.
        EXPECT_EQ(uuid.size(), 24u);
        EXPECT_TRUE(record["level"].isInteger());
    }
    // Without "all" the request asks for less, yet it is still refused, as only a 510102 remains.
    EXPECT_EQ(code(send("family.merge_family_mark", {"101"})), 1121) << "nothing is left to compose";
}

TEST_F(FamilyTest, GoldSmeltingAlwaysTakesAndUsesUpTheMaterials)
{
    // A level-2 mark of 100 is worth ceil(100 × 0.79) = 79; with 10 that makes 89, level 2.
    const server::Reply reply =
        send("family.family_mark_upgrade",
             {"1c0000000000000000000002", materials({"1c0000000000000000000003"}), "2"});
    ASSERT_EQ(code(reply), 0);
    EXPECT_EQ(reply.members.at("data")["upgrade"].getInt(), 1);
    // This smelt takes one gold and leaves the coin alone; the last argument "2" chooses gold and
    // "1" chooses coin.
    EXPECT_EQ(_state["user"]["gold"].getInt(), 99);
    EXPECT_EQ(_state["user"]["coin"].getInt(), 100000);
    const Value& target = _state["family"]["1c0000000000000000000002"];
    EXPECT_EQ(target["exp"].getInt(), 89);
    // 89 is past the 30 that ends level 1 and short of the 120 that ends level 2.
    EXPECT_EQ(target["level"].getInt(), 2);
    EXPECT_FALSE(_state["family"].contains("1c0000000000000000000003"));
}

TEST_F(FamilyTest, TheFurnaceRefusesWhatItMayNotTake)
{
    const char* target = "1c0000000000000000000002";
    struct Case {
        JsonBox::Array args;
        int code;
    };
    // In order: the target as its own material, the mark in use, one mark given twice, a material
    // not owned, a target not owned, no material at all, and an unknown way to pay. The player can
    // afford both prices, so money is not the reason for any of these refusals.
    const Case cases[] = {
        {{target, materials({target}), "2"}, 1122},
        {{target, materials({"1c0000000000000000000001"}), "2"}, 1122},
        {{target, materials({"1c0000000000000000000004", "1c0000000000000000000004"}), "2"}, 1122},
        {{target, materials({"1c0000000000000000000009"}), "1"}, 1122},
        {{"1c0000000000000000000009", materials({"1c0000000000000000000004"}), "1"}, 1120},
        {{target, JsonBox::Object{}, "1"}, 1002},
        {{target, materials({"1c0000000000000000000004"}), "3"}, 1002},
    };
    // Compared once after all the cases, so a change made by any one of them would show.
    const Value before = _state;
    for (const Case& c : cases)
        EXPECT_EQ(code(send("family.family_mark_upgrade", c.args)), c.code) << Value(c.args).toJson();
    EXPECT_EQ(_state, before) << "a refusal changes nothing";

    // A coin smelt costs 80000, so 79999 is one short. The materials are valid, which leaves the
    // price as the only reason to refuse.
    _state.member("user").member("coin") = 79999;
    EXPECT_EQ(
        code(send("family.family_mark_upgrade", {target, materials({"1c0000000000000000000004"}), "1"})),
        1123);
    _state.member("user").member("gold") = 0;
    EXPECT_EQ(
        code(send("family.family_mark_upgrade", {target, materials({"1c0000000000000000000004"}), "2"})),
        1124);
}

TEST_F(FamilyTest, ACoinSmeltThatMissesStillUsesUpTheMaterials)
{
    // A level-8 target stands in the band of 6 to 10, so a coin smelt takes nine times in ten.
    int taken = 0;
    int missed = 0;
    // Tries seeds 1 to 40 and stops once both a hit and a miss have been seen. The checks after
    // the loop fail if either did not turn up.
    for (std::uint64_t seed = 1; seed <= 40 && (taken == 0 || missed == 0); ++seed) {
        // Each round needs a new state: the smelt uses up the material and leaves 20000 coin, too
        // little for a second one.
        reset();
        _state.member("family").member("1c0000000000000000000002").member("level") = 8;
        _state.member("family").member("1c0000000000000000000002").member("exp") = 300;
        _chance = server::Chance(seed);
        const server::Reply reply =
            send("family.family_mark_upgrade",
                 {"1c0000000000000000000002", materials({"1c0000000000000000000004"}), "1"});
        // A miss is not a refusal. The request is accepted and paid for either way, and only
        // "upgrade" in the reply tells the two apart.
        ASSERT_EQ(code(reply), 0);
        EXPECT_FALSE(_state["family"].contains("1c0000000000000000000004"));
        EXPECT_EQ(_state["user"]["coin"].getInt(), 100000 - 80000);
        const Value& target = _state["family"]["1c0000000000000000000002"];
        if (reply.members.at("data")["upgrade"].getInt() == 1) {
            ++taken;
            EXPECT_EQ(target["exp"].getInt(), 330);
        } else {
            ++missed;
            // After a miss the target keeps both its experience and its level, although the
            // material and the coin are gone.
            EXPECT_EQ(target["exp"].getInt(), 300);
            EXPECT_EQ(target["level"].getInt(), 8);
        }
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(missed, 0);
}

} // namespace
