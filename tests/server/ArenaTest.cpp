/*
 * Runs the arena's request handlers against a built-in player state and checks both the replies
 * and the state they leave. Each test has its own fixture and so a fresh state; call() looks a
 * handler up by name and lets it change that state, so later steps of a test build on earlier
 * ones. Time and chance come in with the request, which lets a fight or the end of a week be
 * replayed. Several tests edit the state between calls to leave one reason for a refusal.
 */
#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Seed.h"
#include "server/world/Pool.h"

#include <gtest/gtest.h>

#include <set>

using JsonBox::Array;
using JsonBox::Value;

namespace {

// This is 44800 seconds, or 12 h 26 min 40 s, after the Monday midnight from which the weekly test
// counts, so just past noon.
constexpr std::int64_t kNow = 1744000000;

struct Arena : ::testing::Test {
    Arena() { server::addArenaModule(handlers); }

    // Makes a new Chance from the seed on each call, so equal seeds start equal draws, and calls
    // that leave the seed out start from 1 again. The name must be a registered one, as the result
    // of find() is dereferenced unchecked.
    server::Reply call(const char* name, Array args = {}, std::uint64_t seed = 1, std::int64_t now = kNow)
    {
        server::Chance chance{seed};
        server::Request request{"10001", args, state, now, chance};
        return (*handlers.find(name))(request);
    }

    std::set<std::string> rivalUids() const
    {
        // A set merges equal uids, so comparing sizes also shows up a rival listed twice.
        std::set<std::string> uids;
        for (const Value& row : state["arena"]["today_rivals"].getArray())
            uids.insert(row["uid"].getString());
        return uids;
    }

    server::Handlers handlers;
    Value state = server::Seed::builtIn().playerState("veteran", "10001");
};

} // namespace

TEST_F(Arena, ANewSetOfRivalsCostsGoldAndNeverShortensTheList)
{
    const std::set<std::string> before = rivalUids();
    const std::int64_t gold = state["user"]["gold"].getInt64();
    const server::Reply reply = call("arena.refresh_enemy_list");
    ASSERT_FALSE(reply.refusal);
    EXPECT_EQ(state["user"]["gold"].getInt64(), gold - state["arena"]["refresh_gold_cost"].getInt64());
    EXPECT_EQ(rivalUids().size(), before.size());
    for (const std::string& uid : rivalUids())
        EXPECT_FALSE(before.contains(uid)) << uid << " was offered already";
    const Value& first = state["arena"]["today_rivals"][0];
    for (const char* field : {"uid", "sid", "user_name", "hq_level", "score", "rate"})
        EXPECT_FALSE(first[field].isNull()) << field;
    EXPECT_GT(state["arena"]["score_bonus"].getInt(), 0) << "league replies set the score a win gives";

    state.member("user").member("gold") = 0;
    EXPECT_EQ(call("arena.refresh_enemy_list").refusal, server::ErrorCode::NotEnoughGold);
}

TEST_F(Arena, ALeagueFightIsRefusedOutsideTheDaysRivalsOrBeforeTheHeadquartersIsReady)
{
    EXPECT_EQ(call("arena.today_battle", {Value("nobody")}).refusal, server::ErrorCode::RivalUnknown);
    EXPECT_EQ(call("arena.today_battle").refusal, server::ErrorCode::MalformedRequest);
    state.member("city").member("hq").member("lv") = 3;
    // A real rival of the day, so the refusal can come from the lowered headquarters level and not
    // from an unknown uid.
    const std::string uid = state["arena"]["today_rivals"][0]["uid"].getString();
    EXPECT_EQ(call("arena.today_battle", {Value(uid)}).refusal, server::ErrorCode::ArenaClosed);
}

TEST_F(Arena, AWonFightScoresAndTheBeatenRivalGivesWayToOneNewcomer)
{
    // Fights until one is won and one is lost, each against the first rival of the day.
    state.member("user").member("coin") = 100000000;
    bool sawWin = false, sawLoss = false;
    // Tries seeds 1 to 39 until both outcomes are seen. Each fight costs coin, hence the large
    // purse set before the loop.
    for (std::uint64_t seed = 1; seed < 40 && !(sawWin && sawLoss); ++seed) {
        // A copy, not a reference: the fight changes the state, and the checks need the values
        // from before it. The first rival is read anew in each round because a win removes that
        // rival.
        const Value before = state["arena"];
        const std::string uid = before["today_rivals"][0]["uid"].getString();
        const server::Reply reply = call("arena.today_battle", {Value(uid)}, seed);
        // The refusal is dereferenced only when the assertion fails, that is, when it holds a
        // value.
        ASSERT_FALSE(reply.refusal) << int(*reply.refusal);
        const Value& base = reply.members.at("data")["base"];
        EXPECT_TRUE(base["rewards"].isNull()) << "the game adds the reward of a win itself";
        const bool won = base["result"]["result"].getInt() == 1;
        const Array& append = base["today_rivals_append"].getArray();
        // Holds for either outcome: a win takes one rival out and appends one, a loss leaves the
        // number alone.
        EXPECT_EQ(state["arena"]["today_rivals"].getArray().size(), before["today_rivals"].getArray().size());
        EXPECT_EQ(base["arena"]["score"].getInt(), state["arena"]["score"].getInt());
        if (won) {
            sawWin = true;
            EXPECT_EQ(state["arena"]["score"].getInt(), before["score"].getInt() + state["arena"]["score_bonus"].getInt());
            ASSERT_EQ(append.size(), 1u);
            EXPECT_FALSE(rivalUids().contains(uid)) << "the beaten rival is gone";
            EXPECT_EQ(state["arena"]["today_rivals"].getArray().back()["uid"].getString(), append[0]["uid"].getString());
            EXPECT_EQ(state["arena"]["series_success"].getInt(), before["series_success"].getInt() + 1);
        } else {
            sawLoss = true;
            EXPECT_TRUE(append.empty());
            // A loss overwrites the bonus that an earlier win left with 0 and ends the winning
            // series.
            EXPECT_EQ(state["arena"]["score_bonus"].getInt(), 0);
            EXPECT_EQ(state["arena"]["series_success"].getInt(), 0);
            EXPECT_EQ(state["arena"]["failure"].getInt(), before["failure"].getInt() + 1);
        }
    }
    EXPECT_TRUE(sawWin);
}

TEST_F(Arena, AFightCostsTheCorpsFeeInCoin)
{
    const std::string uid = state["arena"]["today_rivals"][0]["uid"].getString();
    const std::int64_t coin = state["user"]["coin"].getInt64();
    ASSERT_FALSE(call("arena.today_battle", {Value(uid)}).refusal);
    // The fee is measured from a real fight, then the purse is set one coin short of it. The rival
    // is read again below because a won fight has replaced the first one.
    const std::int64_t fee = coin - state["user"]["coin"].getInt64();
    EXPECT_GT(fee, 0);
    state.member("user").member("coin") = fee - 1;
    const std::string next = state["arena"]["today_rivals"][0]["uid"].getString();
    EXPECT_EQ(call("arena.today_battle", {Value(next)}).refusal, server::ErrorCode::NotEnoughCoin);
}

TEST_F(Arena, EachFriendIsFoughtOnceADayAndOnlyFriendsAreOffered)
{
    const server::Reply list = call("arena.refresh_friend_list");
    ASSERT_FALSE(list.refusal);
    // Refers into list, which therefore has to outlive it. The later list, again, is a copy
    // because its reply is a temporary.
    const Array& friends = list.members.at("data").getArray();
    ASSERT_FALSE(friends.empty());
    for (const Value& row : friends)
        EXPECT_EQ(state["friends"][row["uid"].getString()]["status"].getInt(), 1) << row["uid"].getString();
    EXPECT_GT(state["arena"]["kizuna"].getInt(), 0) << "the prize is named before the match";
    EXPECT_EQ(state["arena"]["score_bonus"].getInt(), 0);

    const std::string uid = friends[0]["uid"].getString();
    const std::int64_t kizuna = state["user"]["kizuna"].getInt64();
    // Read before the fight, since the prize is announced with the list. A win pays exactly this
    // amount and a loss pays nothing.
    const int prize = state["arena"]["kizuna"].getInt();
    const server::Reply fight = call("arena.friend_battle", {Value(uid)});
    ASSERT_FALSE(fight.refusal);
    const bool won = fight.members.at("data")["base"]["result"]["result"].getInt() == 1;
    EXPECT_EQ(state["user"]["kizuna"].getInt64(), kizuna + (won ? prize : 0));
    EXPECT_EQ(call("arena.friend_battle", {Value(uid)}).refusal, server::ErrorCode::FoughtToday);
    const Array again = call("arena.refresh_friend_list").members.at("data").getArray();
    EXPECT_EQ(again[0]["today_battle"].getInt(), 1) << "the friend fought is marked for the day";

    // The next day the friend is there to fight again.
    server::Chance chance{3};
    const Array args{Value(uid)};
    // One day of 86400 seconds later, the uid just refused as FoughtToday is accepted again.
    server::Request tomorrow{"10001", args, state, kNow + 86400, chance};
    EXPECT_FALSE((*handlers.find("arena.friend_battle"))(tomorrow).refusal);

    // Loops over the rows of the reply, not over the state's friends, since those are being
    // erased. Without its entry the same uid counts as unknown.
    for (const Value& row : friends)
        state.member("friends").erase(row["uid"].getString());
    EXPECT_EQ(call("arena.friend_battle", {Value(uid)}).refusal, server::ErrorCode::RivalUnknown);
}

TEST_F(Arena, AChallengeTakesEnergyAndStartsTheCooldownAndMoreEnergyIsBoughtUpToTheLimit)
{
    const server::Reply list = call("arena.refresh_challenge_list");
    ASSERT_FALSE(list.refusal);
    const Array& rivals = list.members.at("data").getArray();
    ASSERT_FALSE(rivals.empty());
    EXPECT_FALSE(state["arena"]["challenge"]["celebrity"].isNull()) << "the ladder crowns its first for the statue";
    Value& ladder = state.member("arena").member("challenge");
    // Two, so that one is left after the fight and the next refusal comes from the cooldown, not
    // from a lack of energy.
    ladder.member("energy") = 2;
    const std::string uid = rivals[0]["uid"].getString();
    const int rank = ladder["challenge_rank"].getInt();
    const std::int64_t reputation = state["user"]["reputation"].getInt64();
    const server::Reply fight = call("arena.challenge_battle", {Value(uid)});
    ASSERT_FALSE(fight.refusal);
    const Value& result = fight.members.at("data")["base"]["result"];
    EXPECT_EQ(state["arena"]["challenge"]["energy"].getInt(), 1);
    EXPECT_GT(state["arena"]["challenge"]["cd_time"].getInt64(), kNow);
    EXPECT_EQ(state["user"]["reputation"].getInt64(), reputation + result["reputation"].getInt());
    // A smaller rank stands higher, so a win must lower the number.
    if (result["result"].getInt() == 1) {
        EXPECT_LT(state["arena"]["challenge"]["challenge_rank"].getInt(), rank);
    }
    // A win moves the player up, so the rivals within reach are asked for again.
    const std::string next = call("arena.refresh_challenge_list").members.at("data")[0]["uid"].getString();
    EXPECT_EQ(call("arena.challenge_battle", {Value(next)}).refusal, server::ErrorCode::ChallengeCooling);

    // With the cooldown cleared, energy is the one thing missing.
    state.member("arena").member("challenge").member("cd_time") = 0;
    state.member("arena").member("challenge").member("energy") = 0;
    EXPECT_EQ(call("arena.challenge_battle", {Value(next)}).refusal, server::ErrorCode::NoChallengeEnergy);

    const std::int64_t gold = state["user"]["gold"].getInt64();
    ASSERT_FALSE(call("arena.buy_challenge_credit").refusal);
    EXPECT_EQ(state["arena"]["challenge"]["energy"].getInt(), 1);
    EXPECT_EQ(state["user"]["gold"].getInt64(), gold - 10);
    state.member("arena").member("challenge").member("energy") = state["arena"]["challenge"]["limit"];
    EXPECT_EQ(call("arena.buy_challenge_credit").refusal, server::ErrorCode::ChallengeEnergyFull);

    // Energy is back and the cooldown is still 0, which leaves the start time, 90 seconds ahead,
    // as the reason for the refusal.
    state.member("arena").member("challenge").member("energy") = 1;
    state.member("arena").member("challenge").member("start_time") = kNow + 90;
    EXPECT_EQ(call("arena.challenge_battle", {Value(next)}).refusal, server::ErrorCode::ArenaClosed)
        << "no challenge before the season opens";
}

TEST_F(Arena, AfterAClimbTheLadderGivesEveryPlaceToOnePlayer)
{
    // The rival beaten at a place gives it up to the player and stands one lower, as does everyone below.
    state.member("arena").member("challenge").member("challenge_rank") = 3;
    const server::Reply reply = call("arena.refresh_challenge_rank_list");
    ASSERT_FALSE(reply.refusal);
    // Starts with the player's own place. insert() returns false in second for a place already in
    // the set, so a rival standing at 3 fails just as two rivals sharing a place do.
    std::set<int> places{3};
    for (const Value& row : reply.members.at("data")["list"].getArray())
        EXPECT_TRUE(places.insert(row["challenge_rank"].getInt()).second)
            << "place " << row["challenge_rank"].getInt() << " is taken twice";
    const server::Reply within = call("arena.refresh_challenge_list");
    for (const Value& row : within.members.at("data").getArray())
        EXPECT_LT(row["challenge_rank"].getInt(), 3) << "the rivals within reach stand above the player";
}

TEST_F(Arena, AWeekPaysOffItsPlacingsAndTheLadderOpensItsNextSeasonAtMondayNoon)
{
    // The world begins on a Monday (UTC+8); the veteran's league and ladder pay off within that week.
    constexpr std::int64_t kNextMonday = 1743955200 + 7 * 86400;
    // This is 02:00 on that Monday: past the payoff, yet ten hours before the ladder opens at
    // noon.
    constexpr std::int64_t kEarly = kNextMonday + 2 * 3600;
    ASSERT_LT(state["arena"]["payoff_time"].getInt64(), kEarly);
    const std::string bag = state["item"].toJson();
    const std::string rival = state["arena"]["challenge_rivals"][0]["uid"].getString();

    ASSERT_FALSE(call("arena.refresh_rank_list", {}, 1, kEarly).refusal);
    EXPECT_NE(state["item"].toJson(), bag) << "the placings pay into the bag";
    EXPECT_EQ(state["arena"]["score"].getInt(), 0) << "the week's score starts again";
    EXPECT_EQ(state["arena"]["today_score"].getInt(), 0);
    EXPECT_EQ(state["arena"]["payoff_time"].getInt64(), kNextMonday + 7 * 86400);
    EXPECT_EQ(state["arena"]["challenge"]["payoff_time"].getInt64(), kNextMonday + 7 * 86400);
    EXPECT_EQ(state["arena"]["challenge"]["start_time"].getInt64(), kNextMonday + 12 * 3600);
    EXPECT_EQ(call("arena.challenge_battle", {Value(rival)}, 1, kEarly).refusal, server::ErrorCode::ArenaClosed)
        << "the new season opens at noon";

    const std::string paid = state["item"].toJson();
    // A minute later the payoff time lies a week ahead, so the same request pays nothing more.
    ASSERT_FALSE(call("arena.refresh_rank_list", {}, 1, kEarly + 60).refusal);
    EXPECT_EQ(state["item"].toJson(), paid) << "a week pays once";
}

TEST_F(Arena, RivalsOfferedCarryTheRelationThatThePlayersFriendListKeeps)
{
    // The whole world is asked or befriended, so that no rival offered is a stranger.
    int status = 1;
    // Statuses alternate between 1 and 0 over the pool, so both kinds can turn up among the
    // rivals. This has to come before the refresh, which writes the status into the rows it
    // offers.
    for (const server::world::PoolPlayer& player : server::world::Pool::shared().players()) {
        state.member("friends").member(player.uid) = JsonBox::Object{{"status", status}, {"can_help", 1}};
        status = 1 - status;
    }
    ASSERT_FALSE(call("arena.refresh_enemy_list").refusal);
    ASSERT_FALSE(state["arena"]["today_rivals"].getArray().empty());
    for (const Value& row : state["arena"]["today_rivals"].getArray())
        EXPECT_EQ(row["status"].getInt(), state["friends"][row["uid"].getString()]["status"].getInt())
            << row["uid"].getString();
}
