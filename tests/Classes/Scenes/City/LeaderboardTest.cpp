/*
 * Checks which request and caption a ranking key yields, which title a reputation earns, and how
 * wide the spacer between boards is. The table passed in matters only for keys without a built-in
 * request.
 */
#include "Scenes/City/Layers/Menus/Leaderboard/CMLeaderboard.h"
#include "Scenes/City/Layers/Menus/Leaderboard/LeaderboardRules.h"

#include <gtest/gtest.h>

using JsonBox::Value;

TEST(Leaderboard, TheSixRankingsAskTheirOwnRequestWhateverTheTableSaysAndOtherKeysAskTheTables)
{
    // The table gives key 5 another request, which must be ignored. Key 6 has no built-in ranking
    // and takes its request from here; key 7 is in neither place and yields an empty request.
    const Value table = Value::parse(R"({"base": {"req": {"5": {"acc": "player.something_else"},
        "6": {"acc": "family.get_rank_list"}}}})");
    const struct {
        const char* key;
        const char* request;
        const char* caption;
    } cases[] = {
        {"0", "hq.get_rank_list", "本丸等级"},
        {"3", "arena.refresh_challenge_rank_list", "当前名声"},
        {"5", "player.get_coin_rank_list", "當前銅幣"},
        {"6", "family.get_rank_list", nullptr},
        {"7", "", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leaderboard::requestFor(table, c.key), c.request) << c.key;
        const leaderboard::Ranking* ranking = leaderboard::rankingFor(c.key);
        EXPECT_EQ(ranking ? std::string(ranking->caption) : std::string(), c.caption ? c.caption : "") << c.key;
    }
}

TEST(Leaderboard, AReputationEarnsTheFirstTitleWhoseScoreItDoesNotExceed)
{
    // Each score is an inclusive upper limit: 100 still earns title 0 and 101 earns title 1. Above
    // the last score the last title stays, and without a table the result is -1.
    const Value scores = Value::parse("[100, 500, 1000]");
    const struct {
        int reputation;
        int title;
    } cases[] = {{0, 0}, {100, 0}, {101, 1}, {500, 1}, {501, 2}, {1000, 2}, {5000, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(leaderboard::titleIndexFor(c.reputation, scores), c.title) << c.reputation;
    EXPECT_EQ(leaderboard::titleIndexFor(10, Value()), -1);
}

TEST(Leaderboard, ThreeBoardsFillTheStripExactlyAndMoreOverflowIt)
{
    EXPECT_EQ(CMLeaderboard::spacerWidth(3), 21);
    EXPECT_EQ(CMLeaderboard::spacerWidth(4), -65);
}
