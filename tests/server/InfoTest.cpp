/*
 * Sends gift code, invitation code and player info requests straight to their handlers, with no
 * server or network between. An Info pairs the handler table with one player's JSON state, and
 * what a request writes to that state is there for the next one. The rows of a case table
 * therefore depend on those before them, and a new Info starts a test afresh.
 */
#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/world/Pool.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

using JsonBox::Array;
using JsonBox::Value;
using server::ErrorCode;

namespace {

constexpr const char* kUid = "10001";

/// The player page's requests against one player's state.
struct Info {
    Info()
    {
        server::addPlayerModule(handlers);
        server::addInfoModule(handlers);
        state = Value::parse(R"({"user": {"uid": "10001", "gold": 50, "coin": 3000, "kizuna": 0}})");
    }

    // Each call rolls from a new Chance with seed 1. The name must be one registered in the
    // constructor, because the result of find is used at once.
    server::Reply call(const char* name, Array args)
    {
        server::Chance chance{1};
        server::Request request{kUid, args, state, 1744000000, chance};
        return (*handlers.find(name))(request);
    }

    server::Handlers handlers;
    Value state;
};

} // namespace

TEST(GiftCodes, AGiftGoesToTheSessionsAccountOnceAndOtherCodesAreRefused)
{
    Info info;
    // A row without a refusal must succeed. Order matters: SAKURA2026 counts as used because the
    // row before it redeemed the same code in small letters.
    const struct {
        Array args;
        std::optional<ErrorCode> refusal;
    } cases[] = {
        {{Value("99999"), Value("SAKURA2026")}, ErrorCode::GiftAccountMismatch},
        {{Value(kUid), Value("NOSUCHCODE")}, ErrorCode::GiftCodeUnknown},
        {{Value(kUid), Value("")}, ErrorCode::GiftCodeUnknown},
        {{Value(kUid)}, ErrorCode::MalformedRequest},
        {{Value(kUid), Value(std::int64_t(5))}, ErrorCode::MalformedRequest},
        {{Value(kUid), Value("sakura2026")}, {}},
        {{Value(kUid), Value("SAKURA2026")}, ErrorCode::GiftCodeUsed},
        {{Value(kUid), Value("KIZUNA")}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(info.call("admin.get_gift_bag", c.args).refusal, c.refusal) << Value(c.args).toJson();
    // The sums start from the state's 50 gold, 3000 coins and 0 kizuna, so a gift paid twice or
    // paid despite a refusal would show here.
    EXPECT_EQ(info.state["user"]["gold"].getInt(), 100);
    EXPECT_EQ(info.state["user"]["coin"].getInt(), 3000 + 5000 + 2000);
    EXPECT_EQ(info.state["user"]["kizuna"].getInt(), 20);
}

TEST(InvitationCodes, EnteringTheGameGivesAnOwnCodeThatOnlyOthersCanUseOnce)
{
    Info info;
    // The player's own code is written to the state by player.init, so this must come before any
    // use of it.
    ASSERT_FALSE(info.call("player.init", {}).refusal);
    const std::string own = info.state["code"].getString();
    EXPECT_EQ(own, "WS10001");
    EXPECT_TRUE(info.state["code_url"].getString().starts_with("https://"));
    ASSERT_FALSE(info.call("player.init", {}).refusal);
    EXPECT_EQ(info.state["code"].getString(), own) << "the code stays the same";

    // The small prefix checks that letter case is ignored; the state later holds the code with
    // "WS".
    const std::string pooled = "ws" + server::world::Pool::shared().players()[0].uid;
    const struct {
        Array args;
        std::optional<ErrorCode> refusal;
    } cases[] = {
        {{Value(own)}, ErrorCode::InvitationOwnCode},
        {{Value("WS")}, ErrorCode::InvitationCodeUnknown},
        {{Value("WS42")}, ErrorCode::InvitationCodeUnknown},
        {{Value("hello")}, ErrorCode::InvitationCodeUnknown},
        {{}, ErrorCode::MalformedRequest},
        {{Value(pooled)}, {}},
        {{Value(pooled)}, ErrorCode::InvitationGiven},
    };
    for (const auto& c : cases)
        EXPECT_EQ(info.call("friends.code", c.args).refusal, c.refusal) << Value(c.args).toJson();
    EXPECT_EQ(info.state["code_from"].getString(), "WS" + server::world::Pool::shared().players()[0].uid);
}

TEST(PlayerInfo, TheFactsArePairsOfTexts)
{
    Info info;
    // Two of the three entries have status 1, and the text expected below counts just those.
    info.state.member("friends") =
        Value::parse(R"({"1": {"status": 1}, "2": {"status": 2}, "3": {"status": 1}})");
    const server::Reply reply = info.call("player.get_player_info", {});
    ASSERT_FALSE(reply.refusal);
    const Value& facts = reply.members.at("data");
    ASSERT_GT(facts.size(), 3u);
    for (const Value& fact : facts.getArray()) {
        ASSERT_EQ(fact.size(), 2u);
        EXPECT_TRUE(fact[0].isString() && fact[1].isString()) << fact.toJson();
    }
    EXPECT_EQ(facts[0][1].getString(), kUid);
    // The projection compares the first text of each pair, so the fact may stand anywhere in the
    // list.
    const auto friends =
        std::ranges::find(facts.getArray(), Value("friends"), [](const Value& f) { return f[0]; });
    ASSERT_NE(friends, facts.getArray().end());
    EXPECT_EQ((*friends)[1].getString(), "2位");
}
