#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Patch.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

constexpr const char* kSeals = "2b0000000000000000000003";
constexpr const char* kCloth = "2b0000000000000000000002";

struct UseItem : testing::Test {
    UseItem() { server::addBackpackModule(handlers); }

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
    EXPECT_EQ(patch["item"][kSeals]["iid"].getString(), "302001");
    EXPECT_EQ(patch["item"][kSeals]["num"].getInt(), 1);

    ASSERT_FALSE(use({Value(kSeals)}).refusal);
    EXPECT_FALSE(state["item"].contains(kSeals));
    EXPECT_EQ(use({Value(kSeals)}).refusal, server::ErrorCode::ItemMissing);
}

TEST_F(UseItem, OnlyATruceSealIsUsedWithoutABuilding)
{
    EXPECT_EQ(use({Value(kCloth)}).refusal, server::ErrorCode::MalformedRequest);
    EXPECT_EQ(state["item"][kCloth]["num"].getInt(), 20);
    EXPECT_EQ(use({}).refusal, server::ErrorCode::MalformedRequest);
}
