/*
 * Uses items from a small hand-written backpack, with the packaged tables behind the handlers, and
 * checks counts, refusals and upgrade times. use() runs a request against the fixture's state,
 * which keeps the result, so the calls of a test follow on from each other. The clock stands at
 * 1000 throughout, and upgrade end times are judged against it.
 */
#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Patch.h"
#include "tests/server/PackagedTables.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

constexpr const char* kSeals = "2b0000000000000000000003";
constexpr const char* kCloth = "2b0000000000000000000002";

struct UseItem : testing::Test {
    UseItem() { server::addStoreModules(handlers, readPackaged); }

    server::Reply use(JsonBox::Array args)
    {
        server::Request request{uid, args, state, now, chance};
        return (*handlers.find("backpack.use_item"))(request);
    }

    server::Handlers handlers;
    std::string uid = "p1";
    std::int64_t now = 1000;
    server::Chance chance{7};
    Value state = Value::parse(R"({"city": {}, "item": {
        "2b0000000000000000000003": {"iid": "302001", "num": 2, "lv": 1},
        "2b0000000000000000000002": {"iid": "3001", "num": 20, "lv": 1}}})");
};

} // namespace

TEST_F(UseItem, ATruceSealEndsABattleOneAtATimeAndTheStackIsSentWhole)
{
    const Value before = state;
    ASSERT_FALSE(use({Value(kSeals)}).refusal);
    EXPECT_EQ(state["item"][kSeals]["num"].getInt(), 1);
    const Value patch = server::derivePatch(before, state);
    // Just the count changed, from 2 to 1, yet the patch carries the iid too, since a changed
    // stack goes out complete.
    EXPECT_EQ(patch["item"][kSeals]["iid"].getString(), "302001");
    EXPECT_EQ(patch["item"][kSeals]["num"].getInt(), 1);

    ASSERT_FALSE(use({Value(kSeals)}).refusal);
    // Using the last seal removes the entry instead of leaving a count of 0, so a third use finds
    // no item.
    EXPECT_FALSE(state["item"].contains(kSeals));
    EXPECT_EQ(use({Value(kSeals)}).refusal, server::ErrorCode::ItemMissing);
}

TEST_F(UseItem, OnlyATruceSealIsUsedWithoutABuilding)
{
    EXPECT_EQ(use({Value(kCloth)}).refusal, server::ErrorCode::MalformedRequest);
    EXPECT_EQ(state["item"][kCloth]["num"].getInt(), 20);
    EXPECT_EQ(use({}).refusal, server::ErrorCode::MalformedRequest);
}

TEST_F(UseItem, ASpeedUpTicketTakesOffWhatItsItemRowSays)
{
    // The same rows tell the game what each ticket will leave of the upgrade.
    const struct {
        const char* itemId;
        std::int64_t estimatedAfter;
    } tickets[] = {{"301001", 50000 - 7200}, {"301002", 50000 - 18000}, {"301003", 1000}};
    for (const auto& ticket : tickets) {
        // City and ticket are set up again in each round, because the ticket before was the last
        // of its stack and moved the end time. The first takes 50000 down to 42800, the second to
        // 32000, and the third brings it to the present, 1000.
        state.member("city") = Value::parse(R"({"hq": {"lv": 3, "estimated": 50000}})");
        state.member("item").member("2b0000000000000000000009") =
            Value::parse(std::string(R"({"num": 1, "lv": 1, "iid": ")") + ticket.itemId + "\"}");
        const server::Reply reply =
            use({Value("2b0000000000000000000009"), Value(JsonBox::Object{{"building_name", "hq"}})});
        ASSERT_FALSE(reply.refusal) << ticket.itemId;
        EXPECT_EQ(state["city"]["hq"]["estimated"].getInt64(), ticket.estimatedAfter) << ticket.itemId;
    }
    // 900 lies before the present 1000, so the upgrade has ended and a ticket has nothing to
    // shorten.
    state.member("city").member("hq").member("estimated") = 900;
    state.member("item").member("2b0000000000000000000009") = Value::parse(R"({"num": 1, "iid": "301001"})");
    EXPECT_EQ(use({Value("2b0000000000000000000009"), Value(JsonBox::Object{{"building_name", "hq"}})}).refusal,
              server::ErrorCode::NoUpgradeRunning);
}
