/*
 * Follows a player through a week of the country tournament: sign-up, list of entrants, rounds and
 * replays. There is no clock to wait for, as each `call` carries its own time, while the state
 * lives on in the fixture so that a sign-up on Monday counts on Saturday.
 */
#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Seed.h"

#include <gtest/gtest.h>

using JsonBox::Array;
using JsonBox::Value;

namespace {

/// Monday 2025-04-07, 10:00 in UTC+8.
constexpr std::int64_t kMonday = 1743991200;
// Five days and eleven hours after Monday 10:00, which is Saturday 21:00 in UTC+8.
constexpr std::int64_t kSaturdayNight = kMonday + 5 * 86400 + 11 * 3600;

struct Country : ::testing::Test {
    Country() { server::addCountryModule(handlers); }

    server::Reply call(const char* name, std::int64_t now, Array args = {})
    {
        // The chance starts from the same seed on each call, so a request does not depend on how
        // many came before it.
        server::Chance chance{1};
        server::Request request{"10001", args, state, now, chance};
        return (*handlers.find(name))(request);
    }

    server::Handlers handlers;
    Value state = server::Seed::builtIn().playerState("veteran", "10001");
};

} // namespace

TEST_F(Country, TheSignUpIsPaidOnceAWeekDayAndTheRoundsAreFoughtOnSaturdayNight)
{
    server::Reply before = call("country.init", kMonday);
    ASSERT_FALSE(before.refusal);
    EXPECT_EQ(before.members.at("my_formation").getInt(), 0);
    // Fifteen others are listed without the player, who makes the sixteenth after signing up.
    EXPECT_EQ(before.members.at("user_list").getArray().size(), 15u);

    const std::int64_t gold = state["user"]["gold"].getInt64();
    ASSERT_FALSE(call("country.registration", kMonday).refusal);
    EXPECT_EQ(state["user"]["gold"].getInt64(), gold - 100);
    // The second try is refused before the week is over, and the gold was checked after the first
    // one alone.
    EXPECT_EQ(call("country.registration", kMonday).refusal, server::ErrorCode::AlreadyRegistered);

    server::Reply signedUp = call("country.init", kMonday);
    EXPECT_EQ(signedUp.members.at("my_formation").getInt(), 1);
    EXPECT_EQ(signedUp.members.at("user_list").getArray().size(), 16u);
    EXPECT_TRUE(signedUp.members.at("battle_list")["last"].getObject().empty()) << "no round before Saturday";
    EXPECT_FALSE(signedUp.members.at("battle_list")["current"]["data"].isNull());

    server::Reply fought = call("country.init", kSaturdayNight);
    const Value& rounds = fought.members.at("battle_list");
    ASSERT_FALSE(rounds["last"].getObject().empty());
    EXPECT_TRUE(rounds["last"]["16"].isObject()) << "everyone fights the first round";
    const Value& current = rounds["current"];
    const int reached = current["rank"].getInt();
    // Rounds of 16, 8, 4 and 2: the winner fights all four, one who loses in a round fights up to it.
    std::size_t expected = 0;
    // The loop counts the rounds down to the one reached. For 4 it takes 16, 8 and 4, which is
    // three; for 1 it takes all four and stops at 2.
    for (int round = 16; round >= 2 && round >= reached; round /= 2)
        ++expected;
    EXPECT_EQ(rounds["last"].getObject().size(), expected) << "reached " << reached;
    // "is_attack" is negative for a player who has been beaten and not for the winner, whose rank
    // is 1.
    EXPECT_EQ(current["is_attack"].getInt() < 0, reached != 1);
    for (const auto& [key, round] : rounds["last"].getObject()) {
        // Each round's "battle_id" must lead back to a battle with a record, since the replay is
        // fetched by that id alone.
        const server::Reply replay = call("country.view_battle", kSaturdayNight, {round["battle_id"]});
        ASSERT_FALSE(replay.refusal) << key;
        EXPECT_FALSE(replay.members.at("data")["base"]["run"].isNull()) << key;
    }
    EXPECT_EQ(call("country.view_battle", kSaturdayNight, {Value("1-2-3-4")}).refusal,
              server::ErrorCode::CountryBattleUnknown);
    // On Saturday sign-up is closed as well, but a player who is already in is told so first.
    EXPECT_EQ(call("country.registration", kSaturdayNight).refusal, server::ErrorCode::AlreadyRegistered);
}

TEST_F(Country, ASignUpIsRefusedAfterFridayOrWithoutTheFee)
{
    // Saturday 10:00 is already too late. This player has not signed up, so the closed sign-up is
    // the reason given.
    EXPECT_EQ(call("country.registration", kMonday + 5 * 86400).refusal, server::ErrorCode::RegistrationOver);
    // One gold short of the fee of 100.
    state.member("user").member("gold") = 99;
    EXPECT_EQ(call("country.registration", kMonday).refusal, server::ErrorCode::CountryFeeShort);
}
