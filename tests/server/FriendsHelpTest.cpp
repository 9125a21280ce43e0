#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/world/Pool.h"

#include <optional>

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

namespace {

/// The friend requests against a small state that knows three players of the world: a friend, one who
/// asked the player and one whom the player asked.
struct FriendWorld {
    FriendWorld()
    {
        server::addFriendsModule(_handlers);
        const auto& players = server::world::Pool::shared().players();
        _friend = players[3].uid;
        _asking = players[4].uid;
        _asked = players[5].uid;
        _stranger = players[6].uid;
        _state = Value::parse(R"({"user": {"coin": 800}, "friends": {)"
                              R"(")" + _friend + R"(": {"status": 1, "can_help": 1},)"
                              R"(")" + _asking + R"(": {"status": 2, "can_help": 1},)"
                              R"(")" + _asked + R"(": {"status": 0, "can_help": 1}}})");
    }

    server::Reply call(const char* name, const std::string& uid)
    {
        server::Chance chance{1};
        const JsonBox::Array args{Value(uid)};
        server::Request request{"10001", args, _state, 1744000000, chance};
        return (*_handlers.find(name))(request);
    }
    int status(const std::string& uid) const
    {
        const Value& entry = _state["friends"][uid];
        return entry.isObject() ? entry["status"].getInt() : -1;
    }

    server::Handlers _handlers;
    Value _state;
    std::string _friend, _asking, _asked, _stranger;
};

} // namespace

TEST(FriendRequests, EachActionChangesOnlyTheRelationItIsFor)
{
    FriendWorld w;
    using server::ErrorCode;
    const struct {
        const char* request;
        std::string FriendWorld::*who;
        std::optional<ErrorCode> refusal;
        int statusAfter;
    } cases[] = {
        {"friends.accept", &FriendWorld::_asking, {}, 1},
        {"friends.accept", &FriendWorld::_asked, ErrorCode::FriendUnknown, 0},
        {"friends.cancel", &FriendWorld::_asked, {}, -1},
        {"friends.cancel", &FriendWorld::_asking, {}, -1},
        {"friends.cancel", &FriendWorld::_friend, ErrorCode::FriendUnknown, 1},
        {"friends.delete", &FriendWorld::_friend, {}, -1},
        {"friends.delete", &FriendWorld::_asking, ErrorCode::FriendUnknown, 2},
        {"friends.send", &FriendWorld::_stranger, {}, 0},
        {"friends.send", &FriendWorld::_friend, ErrorCode::FriendAlreadyAsked, 1},
        {"friends.send", &FriendWorld::_asking, ErrorCode::FriendAlreadyAsked, 2},
    };
    for (const auto& c : cases) {
        FriendWorld fresh;
        const std::string& uid = fresh.*c.who;
        const server::Reply reply = fresh.call(c.request, uid);
        EXPECT_EQ(reply.refusal, c.refusal) << c.request << " " << uid;
        EXPECT_EQ(fresh.status(uid), c.statusAfter) << c.request << " " << uid;
    }
    EXPECT_EQ(w.call("friends.send", "nobody").refusal, ErrorCode::FriendUnknown);
    // The friend search tells a second request by the code in "err".
    EXPECT_EQ(w.call("friends.send", w._friend).members.at("err").getInt(), 9001);
}

TEST(FriendRequests, AHelpCostsFiveHundredCoinsAndOnlyOnce)
{
    FriendWorld w;
    auto& _state = w._state;
    const std::string& _friend = w._friend;
    const auto call = [&](const char* name, const std::string& uid) { return w.call(name, uid); };
    EXPECT_FALSE(call("friends.help", _friend).refusal);
    EXPECT_EQ(_state["user"]["coin"].getInt64(), 300);
    EXPECT_EQ(_state["friends"][_friend]["can_help"].getInt(), 0);
    EXPECT_EQ(_state["help_friends_times"].getInt(), 1);
    EXPECT_EQ(call("friends.help", _friend).refusal, server::ErrorCode::FriendHelpedToday);
    EXPECT_EQ(call("friends.help", w._asking).refusal, server::ErrorCode::FriendUnknown);

    _state.member("friends").member(_friend).member("can_help") = 1;
    EXPECT_EQ(call("friends.help", _friend).refusal, server::ErrorCode::NotEnoughCoin);
    EXPECT_EQ(_state["user"]["coin"].getInt64(), 300);
}

TEST(FriendRequests, NoRequestShowsAsHelpedAndAFriendJustAcceptedCanBeHelpedAtOnce)
{
    FriendWorld w;
    EXPECT_FALSE(w.call("friends.send", w._stranger).refusal);
    EXPECT_EQ(w._state["friends"][w._stranger]["can_help"].getInt(), 1);

    // The friend list takes the request's own "can_help" on into the friendship, without a reload.
    server::Chance chance{1};
    const JsonBox::Array none;
    server::Request list{"10001", none, w._state, 1744000000, chance};
    const server::Reply listed = (*w._handlers.find("friends.get_friends_info"))(list);
    for (const Value& row : listed.members.at("friends_info").getArray()) {
        if (row["status"].getInt() != 1) {
            EXPECT_EQ(row["can_help"].getInt(), 1) << row["uuid"].getString();
        }
    }

    EXPECT_FALSE(w.call("friends.accept", w._asking).refusal);
    EXPECT_EQ(w._state["friends"][w._asking]["can_help"].getInt(), 1);
    EXPECT_FALSE(w.call("friends.help", w._asking).refusal);
    EXPECT_EQ(w._state["friends"][w._asking]["can_help"].getInt(), 0);
}

TEST(FriendRequests, TheListAndTheSearchSayWhereEachPlayerStands)
{
    FriendWorld w;
    auto& _state = w._state;
    auto& _handlers = w._handlers;
    const std::string& _stranger = w._stranger;
    server::Chance chance{1};
    const JsonBox::Array none;
    server::Request request{"10001", none, _state, 1744000000, chance};
    const server::Reply list = (*_handlers.find("friends.get_friends_info"))(request);
    const Value& rows = list.members.at("friends_info");
    ASSERT_EQ(rows.getArray().size(), 3u);
    for (const Value& row : rows.getArray())
        EXPECT_EQ(row["status"].getInt(), w.status(row["uuid"].getString())) << row["uuid"].getString();

    const std::string& name = server::world::Pool::shared().find(_stranger)->name;
    const JsonBox::Array args{Value(name)};
    server::Request byName{"10001", args, _state, 1744000000, chance};
    const server::Reply searched = (*_handlers.find("friends.search"))(byName);
    const Value& found = searched.members.at("friend_info");
    ASSERT_FALSE(found.getArray().empty());
    EXPECT_EQ(found[0]["user_name"].getString(), name);
    EXPECT_EQ(found[0]["status"].getInt(), -1);

    const JsonBox::Array empty{Value("")};
    server::Request blank{"10001", empty, _state, 1744000000, chance};
    EXPECT_TRUE((*_handlers.find("friends.search"))(blank).members.at("friend_info").getArray().empty());
}
