#include "server/Chance.h"
#include "server/Handlers.h"

#include <gtest/gtest.h>

using JsonBox::Value;

TEST(FriendsHelp, TheSummaryPaysFiveHundredCoinsForEachHelpAndStartsTheCountsAgain)
{
    const struct {
        const char* counts;
        std::int64_t coin;
    } cases[] = {
        {R"("helped_friends_times": 2, "help_friends_times": 1)", 500000 + 1500},
        {R"("helped_friends_times": 3, "help_friends_times": 0)", 500000 + 1500},
        // The client marks a summary it has shown with -1 until the server's figures come back.
        {R"("helped_friends_times": -1, "help_friends_times": 1)", 500000 + 500},
        {R"("help_friends_times": 0)", 500000},
    };
    for (const auto& c : cases) {
        server::Handlers handlers;
        server::addFriendsModule(handlers);
        Value state = Value::parse(std::string(R"({"user": {"coin": 500000}, )") + c.counts + "}");
        server::Chance chance{1};
        server::Request request{"10001", {}, state, 1744000000, chance};
        const server::Reply reply = (*handlers.find("friends.reset_friends_help"))(request);
        EXPECT_FALSE(reply.refusal) << c.counts;
        EXPECT_EQ(state["user"]["coin"].getInt64(), c.coin) << c.counts;
        EXPECT_EQ(state["helped_friends_times"].getInt(), 0) << c.counts;
        EXPECT_EQ(state["help_friends_times"].getInt(), 0) << c.counts;
    }
}
