/*
 * Sends requests to the inbox, replay, support mail and player detail handlers and checks both the
 * replies and the state they leave. Social holds the handlers and one player's state, which starts
 * as an empty object and which some tests fill with messages first. Senders and players come from
 * the shared pool, so expected records are taken from the same world code that the handlers answer
 * for.
 */
#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/world/Pool.h"
#include "server/world/Veteran.h"

#include <optional>

#include <gtest/gtest.h>

using JsonBox::Array;
using JsonBox::Value;
using server::ErrorCode;

namespace {

constexpr std::int64_t kNow = 1744000000;

/// The inbox's, the mailbox's and the detail's requests against one player's state.
struct Social {
    Social()
    {
        server::addMessageModule(handlers);
        server::addBattleHistoryModule(handlers);
        server::addMailModule(handlers);
        server::addPlayerDetailModule(handlers);
    }

    // State lives on between calls, while the time is given per call, which lets a test ask again
    // a minute later. Nothing is put back after a refusal, so checks on state see what the handler
    // itself did.
    server::Reply call(const char* name, Array args, std::int64_t now = kNow)
    {
        server::Chance chance{1};
        server::Request request{"10001", args, state, now, chance};
        return (*handlers.find(name))(request);
    }

    server::Handlers handlers;
    Value state = Value(JsonBox::Object{});
};

} // namespace

TEST(Inbox, MarkingReadTakesTheNewestTimeAsAnIntegerAndLeavesLaterMessagesUnread)
{
    Social s;
    s.state = Value::parse(R"({"messages": [{"status": 0, "create_time": 300, "type": 4, "content": {}},
        {"status": 0, "create_time": 200, "type": 4, "content": {}}, {"status": 1, "create_time": 100, "type": 4}]})");
    // The time must come as an integer: "200" as a string is refused, and so is a request without
    // it.
    EXPECT_EQ(s.call("message.mark_as_read", {Value("200")}).refusal, ErrorCode::MalformedRequest);
    EXPECT_EQ(s.call("message.mark_as_read", {}).refusal, ErrorCode::MalformedRequest);
    EXPECT_EQ(s.state["messages"][1]["status"].getInt(), 0);

    // Everything up to and including 200 becomes read; the message of 300 stays unread.
    EXPECT_FALSE(s.call("message.mark_as_read", {Value(std::int64_t(200))}).refusal);
    EXPECT_EQ(s.state["messages"][0]["status"].getInt(), 0) << "newer than what the game holds";
    EXPECT_EQ(s.state["messages"][1]["status"].getInt(), 1);
    EXPECT_EQ(s.state["messages"].size(), 3u);
}

TEST(Inbox, AReplayIsAskedForBySenderThenReplayIdAndOnlyForTheMessagesOfThePlayer)
{
    const server::world::PoolPlayer& sender = server::world::Pool::shared().players()[4];
    const std::int64_t replay = server::world::replayId(-1, 3);
    Social s;
    s.state = Value::parse(R"({"messages": [{"status": 0, "create_time": 1, "type": 1, "content": {"sender": ")" +
                           sender.uid + R"(", "replay_id": )" + std::to_string(replay) + "}}]}");
    const std::string id = std::to_string(replay);
    // The message stores the replay id as a number, but the request must give it as a string. The
    // other rows each break one thing: the type, the order, the id itself, a trailing letter, or a
    // missing argument.
    const struct {
        Array args;
        std::optional<ErrorCode> refusal;
    } cases[] = {
        {{Value(sender.uid), Value(id)}, {}},
        {{Value(sender.uid), Value(replay)}, ErrorCode::ReplayUnknown},
        {{Value(id), Value(sender.uid)}, ErrorCode::ReplayUnknown},
        {{Value(sender.uid), Value(std::to_string(replay + 1))}, ErrorCode::ReplayUnknown},
        {{Value(sender.uid), Value(id + "x")}, ErrorCode::ReplayUnknown},
        {{Value(sender.uid)}, ErrorCode::MalformedRequest},
    };
    for (const auto& c : cases) {
        const server::Reply reply = s.call("arena.get_battle_history", c.args);
        EXPECT_EQ(reply.refusal, c.refusal) << Value(c.args).toJson();
        if (!c.refusal) {
            EXPECT_EQ(reply.members.at("data"), server::world::replayRecord(sender.uid, replay));
        }
    }
}

TEST(SupportMail, ALetterIsAnsweredAMinuteAfterItCameAndReadOnce)
{
    Social s;
    EXPECT_EQ(s.call("mail.get_all_mail", {}).members.at("data").size(), 0u);
    // Blanks alone count as no content. The title's limit is counted in characters and not in
    // bytes: 18 characters pass and 19 are refused, although 18 of these already take 54 bytes in
    // UTF-8.
    const struct {
        const char* title;
        const char* content;
        std::optional<ErrorCode> refusal;
    } letters[] = {
        {"", "内容", ErrorCode::MailIncomplete},
        {"标题", "  ", ErrorCode::MailIncomplete},
        {"一二三四五六七八九十一二三四五六七八九", "内容", ErrorCode::MailTooLong},
        {"一二三四五六七八九十一二三四五六七八", "町屋的铜钱少了", {}},
    };
    for (const auto& letter : letters) {
        const server::Reply reply = s.call("mail.send_mail", {Value(letter.title), Value(letter.content)});
        EXPECT_EQ(reply.refusal, letter.refusal) << letter.title;
        EXPECT_EQ(reply.inWords, bool(letter.refusal)) << "support words its refusals: " << letter.title;
    }
    // Of the four letters just the accepted one was stored.
    ASSERT_EQ(s.state["mail"].size(), 1u);
    EXPECT_EQ(s.call("mail.get_all_mail", {}, kNow + 59).members.at("data").size(), 0u) << "not yet answered";

    // The letter came at kNow, so its answer is due at kNow + 60, and the list leaves it out until
    // that very second.
    const Value answered = s.call("mail.get_all_mail", {}, kNow + 60).members.at("data");
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0]["reply_time"].getInt64(), kNow + 60);
    EXPECT_EQ(answered[0]["is_read"].getInt(), 0);
    // The answer quotes the title of the letter.
    EXPECT_NE(answered[0]["reply"].getString().find("一二三四五六七八九十一二三四五六七八"), std::string::npos);

    EXPECT_FALSE(s.call("mail.set_mail_status", {answered[0]["mail_id"]}).refusal);
    EXPECT_EQ(s.state["mail"][0]["is_read"].getInt(), 1);
    EXPECT_EQ(s.call("mail.set_mail_status", {Value("99")}).refusal, ErrorCode::MailUnknown);
}

TEST(PlayerDetail, TheFiveObjectsOfAPlayerOfTheWorldAreMembersOfTheResponse)
{
    Social s;
    const server::world::PoolPlayer& player = server::world::Pool::shared().players()[2];
    for (const char* name : {"player.player_detail", "country.player_detail"}) {
        const server::Reply reply = s.call(name, {Value(player.uid)});
        ASSERT_FALSE(reply.refusal) << name;
        // The objects stand directly among the reply's members, not under "data" as in the replies
        // above.
        for (const char* key : {"samurai", "item", "corp", "formation", "family"})
            EXPECT_TRUE(reply.members.contains(key)) << name << " " << key;
        EXPECT_EQ(reply.members.at("corp"), player.lineup.corp);
    }
    EXPECT_EQ(s.call("player.player_detail", {Value("nobody")}).refusal, ErrorCode::FriendUnknown);
    // A missing argument is treated like an unknown player here, not as a malformed request.
    EXPECT_EQ(s.call("player.player_detail", {}).refusal, ErrorCode::FriendUnknown);
}
