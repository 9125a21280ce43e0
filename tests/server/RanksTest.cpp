/*
 * Calls each ranking's handler directly, without a server, and checks the order of the list it
 * returns. One viewer's state, holding nothing but a user with some coin, serves all the requests.
 */
#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

using JsonBox::Value;

TEST(Ranks, EachRankingListsThePlayersBestFirstByItsOwnFigureWithTheViewersStatus)
{
    const struct {
        const char* request;
        // The figure that this ranking sorts by, as named in its rows.
        const char* field;
    } cases[] = {
        {"hq.get_rank_list", "hq_level"},
        {"player.get_gold_rank_list", "gold_cost"},
        {"arena.refresh_rank_list", "score"},
        {"arena.refresh_challenge_rank_list", "reputation"},
        {"player.get_population_rank_list", "population"},
        {"player.get_coin_rank_list", "coin"},
    };
    server::Handlers handlers;
    server::addRanksModule(handlers);
    Value state = Value::parse(R"({"user": {"coin": 10}})");
    for (const auto& c : cases) {
        // Made anew with the same seed, so no case depends on those before it through chance.
        server::Chance chance{1};
        const JsonBox::Array none;
        server::Request request{"10001", none, state, 1744000000, chance};
        const server::Reply reply = (*handlers.find(c.request))(request);
        const Value& list = reply.members.at("data")["list"];
        ASSERT_GE(list.getArray().size(), 10u) << c.request;
        // Neighbours may be equal, but none may rise.
        for (std::size_t i = 1; i < list.getArray().size(); ++i)
            EXPECT_GE(list[i - 1][c.field].getInt64(), list[i][c.field].getInt64()) << c.request << " " << i;
        // The viewer's state holds no friends, so the first player shows no relation.
        EXPECT_EQ(list[0]["status"].getInt(), -1) << c.request;
        EXPECT_FALSE(list[0]["user_name"].getString().empty()) << c.request;
    }
}
