/*
 * Sweeps stages that the player has already cleared, either one stage for several rounds with
 * "instance.team_sweep" or a whole level with "instance.sweep". The tests compare the rows of the
 * reply with what was taken from the player's energy and gold and what was added to the items.
 * Each test starts from the same state and changes just the fields it is about before sending a
 * request. The clock stands still, so energy grows only where a test moves the last regrow time
 * back.
 */
#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

#include <set>

using JsonBox::Value;
using server::ErrorCode;

namespace {

/// A player with level 1's first two stages cleared and the third still open.
class SweepTest : public testing::Test {
protected:
    SweepTest()
    {
        // A sweep brings home what the stage's card offers, and reads nothing else of the package.
        server::addInstanceModule(_handlers, [](const std::string& path) {
            // Any other path gives a null Value. Stage 102 offers a single item, which lets a test
            // tell exactly what may drop there.
            return path == "level/1/data.json" ? Value::parse(R"({"EnemyPosList": {"EnemyPos": [
                {"id": "101", "reward": "3001,110001"}, {"id": "102", "reward": "4001"},
                {"id": "103", "reward": "120001"}]}})")
                                               : Value();
        });
        // The regrow time equals the time of the requests, so the 12 energy stays 12 until a sweep
        // spends it. One sweep of a level is free, and the one stack held leaves nine places in
        // the bag.
        _state = Value::parse(R"({
            "user": {"energy": 12, "last_energy_regrow_time": 1744000000, "gold": 60, "bag": 10},
            "sweep": {"current": 0, "free": 1},
            "item": {"2b0000000000000000000001": {"iid": "3001", "num": 4, "lv": 1}},
            "instance_attack_list": {"1": {"team_info": {
                "101": {"status": 1, "star": 3}, "102": {"status": 1, "star": 2},
                "103": {"status": 0, "star": 0}}}}})");
    }

    // The expectation does not stop the test, so the name must be a registered one before the
    // handler is called.
    server::Reply send(const std::string& name, JsonBox::Array args)
    {
        const server::Handler* handler = _handlers.find(name);
        EXPECT_NE(handler, nullptr) << name;
        server::Request request{"10001", args, _state, 1744000000, _chance};
        return (*handler)(request);
    }

    int energy() const { return _state["user"]["energy"].getInt(); }
    int gold() const { return _state["user"]["gold"].getInt(); }

    /// What the rows brought home, by item id.
    static std::map<std::string, int> won(const Value& rows)
    {
        // The rows come in two shapes: an array with one row a round for a stage sweep, and an
        // object keyed by stage id for a level sweep.
        std::map<std::string, int> total;
        auto count = [&](const Value& row) {
            // A round can be fought and still bring nothing, which its row tells with the item id
            // "0".
            if (row["stat"].getInt() == 0 && row["iid"].getString() != "0")
                total[row["iid"].getString()] += row["num"].getInt();
        };
        if (rows.isArray())
            for (const Value& row : rows.getArray())
                count(row);
        else
            for (const auto& [stage, row] : rows.getObject())
                count(row);
        return total;
    }

    // Adds up all stacks of the item, and checks on the way that every record is filed under an id
    // of 24 characters.
    int held(const std::string& iid) const
    {
        int total = 0;
        for (const auto& [id, record] : _state["item"].getObject()) {
            EXPECT_EQ(id.size(), 24u) << id;
            if (record["iid"].getString() == iid) {
                total += record["num"].getInt();
            }
        }
        return total;
    }

    server::Handlers _handlers;
    server::Chance _chance{7};
    Value _state;
};

} // namespace

TEST_F(SweepTest, StageSweepPaysEnergyAndGoldAndCarriesTheDropsHome)
{
    const int before3001 = held("3001");
    // The arguments are level, stage and size; size "1" means five rounds and size "2" ten.
    const server::Reply reply = send("instance.team_sweep", {Value("1"), Value("102"), Value("1")});
    ASSERT_FALSE(reply.refusal);
    const Value& rows = reply.members.at("data")["rewards"]["1"]["102"];
    ASSERT_EQ(rows.getArray().size(), 5u);
    // A round costs one energy and five gold: 12 - 5 = 7 and 60 - 25 = 35.
    EXPECT_EQ(energy(), 7);
    EXPECT_EQ(gold(), 35);
    const auto drops = won(rows);
    EXPECT_FALSE(drops.empty()) << "seven's dice bring something home in five rounds";
    for (const auto& [iid, num] : drops) {
        EXPECT_EQ(iid, "4001") << "only what the stage's card offers";
        EXPECT_EQ(held(iid), num + (iid == "3001" ? before3001 : 0)) << iid;
    }
}

TEST_F(SweepTest, StageSweepRefusalsChangeNothing)
{
    // The first two rows fall short in one thing each: ten rounds need 10 energy and 50 gold, and
    // the other amount is enough, so the code shows which check refused.
    const struct {
        const char* why;
        JsonBox::Array args;
        int energy;
        int gold;
        ErrorCode code;
    } cases[] = {
        {"ten rounds on 8 energy", {Value("1"), Value("101"), Value("2")}, 8, 60, ErrorCode::NoEnergy},
        {"ten rounds on 40 gold", {Value("1"), Value("101"), Value("2")}, 12, 40, ErrorCode::SweepGoldShort},
        {"a stage not yet cleared", {Value("1"), Value("103"), Value("1")}, 12, 60, ErrorCode::StageClosed},
        {"a level not opened", {Value("2"), Value("201"), Value("1")}, 12, 60, ErrorCode::StageClosed},
        {"an unknown size", {Value("1"), Value("101"), Value("3")}, 12, 60, ErrorCode::MalformedRequest},
        {"no size at all", {Value("1"), Value("101")}, 12, 60, ErrorCode::MalformedRequest},
    };
    for (const auto& c : cases) {
        _state.member("user").member("energy") = c.energy;
        _state.member("user").member("gold") = c.gold;
        // The whole state is compared, so a handler has to finish its checks before it takes or
        // writes anything.
        const Value before = _state;
        const server::Reply reply = send("instance.team_sweep", c.args);
        EXPECT_EQ(reply.refusal, c.code) << c.why;
        EXPECT_EQ(_state, before) << c.why;
    }
}

TEST_F(SweepTest, LevelSweepRowsFollowTheStagesAndStopWhenEnergyRunsOut)
{
    // One point pays for the first stage alone, so the three rows show three outcomes. A stat of 0
    // is a stage fought, 1 one not yet cleared and 2 one that energy no longer reached.
    _state.member("user").member("energy") = 1;
    const server::Reply reply = send("instance.sweep", {Value("1")});
    ASSERT_FALSE(reply.refusal);
    const Value& rows = reply.members.at("data")["rewards"]["1"];
    EXPECT_EQ(rows["101"]["stat"].getInt(), 0);
    const std::set<std::string> firstStage = {"0", "3001", "110001"};
    EXPECT_TRUE(firstStage.contains(rows["101"]["iid"].getString()))
        << "the first stage's own rewards, or nothing";
    EXPECT_EQ(rows["102"]["stat"].getInt(), 2) << "no energy is left for the second stage";
    EXPECT_EQ(rows["103"]["stat"].getInt(), 1) << "the third is not cleared";
    EXPECT_EQ(energy(), 0);
    // A free sweep is counted too, or each later one would be free as well.
    EXPECT_EQ(_state["sweep"]["current"].getInt(), 1);
    EXPECT_EQ(gold(), 60) << "the first sweep of the day is free";
}

TEST_F(SweepTest, LevelSweepsAfterTheFreeOnesCostGold)
{
    // The count has reached the number of free sweeps, so this one costs 20 gold: 60 - 20 = 40.
    _state.member("sweep").member("current") = 1;
    ASSERT_FALSE(send("instance.sweep", {Value("1")}).refusal);
    EXPECT_EQ(gold(), 40);
    EXPECT_EQ(_state["sweep"]["current"].getInt(), 2);

    // One gold short of the price. The sweep above left energy over from its two stages, so gold
    // alone is the reason for the refusal.
    _state.member("user").member("gold") = 19;
    EXPECT_EQ(send("instance.sweep", {Value("1")}).refusal, ErrorCode::SweepGoldShort);
    _state.member("user").member("energy") = 0;
    _state.member("user").member("gold") = 60;
    EXPECT_EQ(send("instance.sweep", {Value("1")}).refusal, ErrorCode::NoEnergy);
    // With the energy still at 0, a level that is not open is reported as closed and not as a lack
    // of energy.
    EXPECT_EQ(send("instance.sweep", {Value("9")}).refusal, ErrorCode::StageClosed);
}

TEST_F(SweepTest, AFullBagLeavesNewItemsBehindButStacksStillGrow)
{
    // The one stack of 3001 already fills a bag of one place, so 110001 finds no room while more
    // of 3001 still fits its stack.
    _state.member("user").member("bag") = 1;
    // Three sweeps of ten rounds use exactly 30 energy, and the 500 gold is more than the 150 they
    // cost.
    _state.member("user").member("energy") = 30;
    _state.member("user").member("gold") = 500;
    for (int sweep = 0; sweep < 3; ++sweep) {
        const server::Reply reply = send("instance.team_sweep", {Value("1"), Value("101"), Value("2")});
        ASSERT_FALSE(reply.refusal);
        for (const Value& row : reply.members.at("data")["rewards"]["1"]["101"].getArray()) {
            // A stat of 3 marks a drop left behind for want of room, and its row must not name the
            // item.
            if (row["stat"].getInt() == 3) {
                EXPECT_EQ(row["iid"].getString(), "0");
            }
        }
    }
    EXPECT_EQ(_state["item"].getObject().size(), 1u);
    EXPECT_GT(held("3001"), 4);
}

TEST_F(SweepTest, EnergyGrownSinceTheLastSweepCounts)
{
    _state.member("user").member("energy") = 3;
    // One point grows in 180 seconds, so the sweep has 3 + 6 = 9 points to spend. Without counting
    // them first, 3 would not pay for five rounds.
    _state.member("user").member("last_energy_regrow_time") = 1744000000 - 6 * 180;
    ASSERT_FALSE(send("instance.team_sweep", {Value("1"), Value("101"), Value("1")}).refusal);
    EXPECT_EQ(energy(), 4) << "six points grew, five were spent";
}
