#include "ServerFixture.h"
#include "server/Wire.h"

#include <atomic>
#include <future>
#include <thread>

using JsonBox::Value;
using server::Failure;
using server::Reply;
using server::Request;

namespace {

constexpr int kUnknownRequest = 1001;
constexpr int kMalformedRequest = 1002;
constexpr int kServerFault = 1003;

/// Earns coin, as the argument says, and notes when.
Reply earn(Request& request)
{
    Value& user = request.state.member("user");
    user.member("coin") = user["coin"].getInt() + request.args.at(0).getInt();
    user.member("earned_at") = request.now;
    return Reply::ok({{"earned", request.args.at(0)}});
}

const Value& data(const Value& answer, int index)
{
    return answer["result"][index]["data"];
}

} // namespace

TEST_F(ServerTest, AnswersTheWholeStateCompressed)
{
    const auto raw = post(seal(json(R"([["player.getinfo"]])"), _sid, _keys.signingSalt, _keys.cipherKey));
    ASSERT_TRUE(raw);
    ASSERT_EQ(raw->status, 200);
    EXPECT_TRUE(answerHeader(raw->body).starts_with("ok,1,")) << answerHeader(raw->body);

    const Value answer = Value::parse(server::wire::open(_keys.cipherKey, raw->body).value_or(""));
    const Value& state = data(answer, 0);
    EXPECT_EQ(state["result"], Value(1));
    EXPECT_EQ(state["user"]["uid"].getString(), kUid);
    EXPECT_EQ(state["city"]["hq"]["lv"].getInt(), 1);
    EXPECT_TRUE(state.contains("backend_broadcast"));
    EXPECT_FALSE(state.contains("base_data"));
}

TEST_F(ServerTest, RefusesWhatIsNotSignedForALiveSession)
{
    _server->addPlayer("10002");
    const Value requests = json(R"([["player.getinfo"]])");
    const std::string& salt = _keys.signingSalt;
    const std::string& key = _keys.cipherKey;
    const struct {
        const char* fault;
        std::string body;
        int status;
    } cases[] = {
        {"not sealed", "plain text, not sealed", 400},
        {"another key", seal(requests, _sid, salt, "fedcba9876543210"), 400},
        {"another salt", seal(requests, _sid, "saltsalt0", key), 403},
        {"unknown session", seal(requests, "0badc0de", salt, key), 200},
        {"another player's head", seal(requests, _sid, salt, key, "10002"), 200},
    };
    for (const auto& test : cases) {
        const auto result = post(test.body);
        ASSERT_TRUE(result) << test.fault;
        EXPECT_EQ(result->status, test.status) << test.fault;
        if (test.status == 200) {
            const auto answer = server::wire::open(key, result->body);
            EXPECT_EQ(Value::parse(answer.value_or(""))["err_id"], Value(1)) << test.fault;
        }
    }
}

TEST_F(ServerTest, ANewSessionEndsTheOldOne)
{
    const std::string old = std::exchange(_sid, _server->openSession(kUid));
    EXPECT_EQ(ask(json(R"([["player.getinfo"]])"))["result"].size(), 1u);
    _sid = old;
    EXPECT_TRUE(ask(json(R"([["player.getinfo"]])")).contains("err_id"));
}

TEST_F(ServerTest, RefusesUnknownRequestsAndAnswersTheRest)
{
    const Value answer = ask(json(R"([["castle.fly", 1], ["player.getinfo"], [42], []])"));
    ASSERT_EQ(answer["result"].size(), 4u);
    EXPECT_EQ(data(answer, 0)["result"], Value(0));
    EXPECT_EQ(data(answer, 0)["data"], Value(kUnknownRequest));
    EXPECT_EQ(data(answer, 1)["result"], Value(1));
    for (int index : {2, 3})
        EXPECT_EQ(data(answer, index)["data"], Value(kMalformedRequest)) << index;
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(data(answer, index).contains("backend_broadcast")) << index;
}

TEST_F(ServerTest, PatchesWhatAHandlerChangedAndKeepsItAcrossARestart)
{
    _server->addHandler("test.earn", earn);
    _now += 60;
    const Value answer = ask(json(R"([["test.earn", 10], ["test.earn", 5]])"));
    EXPECT_EQ(data(answer, 0)["base_data"], json(R"({"user":{"coin":3010,"earned_at":1744000060}})"));
    EXPECT_EQ(data(answer, 1)["base_data"], json(R"({"user":{"coin":3015}})"));
    EXPECT_EQ(data(answer, 1)["earned"], Value(5));

    restart();
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")), 0)["user"]["coin"], Value(3015));
}

TEST_F(ServerTest, ARefusalOrAFaultChangesNothing)
{
    _server->addHandler("test.refuse", [](Request& request) {
        earn(request);
        return Reply::refuse(server::ErrorCode::UnknownRequest);
    });
    _server->addHandler("test.fault", [](Request& request) -> Reply {
        earn(request);
        request.state.member("server_send_noice_time") = JsonBox::Array{};
        throw std::out_of_range("no such argument");
    });
    const Value answer = ask(json(R"([["test.refuse", 10], ["test.fault", 10], ["test.fault"]])"));
    EXPECT_FALSE(data(answer, 0).contains("base_data"));
    for (int index : {1, 2})
        EXPECT_EQ(data(answer, index)["data"], Value(kServerFault)) << index;
    restart();
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")), 0)["user"]["coin"], Value(3000));
}

TEST_F(ServerTest, PlaysWhatAJourneyArranged)
{
    _server->reply("player.getinfo", json(R"({"result":0,"data":7})"));
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")), 0), json(R"({"result":0,"data":7})"));
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")), 0)["result"], Value(1));

    const std::string body = seal(json(R"([["player.getinfo"]])"), _sid, _keys.signingSalt, _keys.cipherKey);
    _server->fail(Failure::Drop);
    const auto dropped = post(body);
    EXPECT_TRUE(!dropped || dropped->body.empty());
    _server->fail(Failure::Garbage);
    const auto garbage = post(body);
    ASSERT_TRUE(garbage);
    EXPECT_FALSE(server::wire::open(_keys.cipherKey, garbage->body));
    _server->fail(Failure::Expired);
    EXPECT_TRUE(ask(json(R"([["player.getinfo"]])")).contains("err_id"));
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")), 0)["result"], Value(1));

    const std::vector<std::string> log = _server->requests();
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(log.front(), R"(["player.getinfo"])");
}

TEST_F(ServerTest, ABroadcastComesOnceWithTheNextAnswer)
{
    _server->broadcast("天守阁今夜放烟火");
    const Value answer = ask(json(R"([["player.getinfo"], ["player.getinfo"]])"));
    EXPECT_EQ(data(answer, 0)["new_broadcast"], json(R"([{"content": "天守阁今夜放烟火"}])"));
    EXPECT_FALSE(data(answer, 1).contains("new_broadcast"));
    EXPECT_FALSE(data(ask(json(R"([["player.getinfo"]])")), 0).contains("new_broadcast"));
}

namespace {

std::string typeOf(const Value& value)
{
    return value.isString() ? "text" : value.isArray() ? "list" : value.isObject() ? "object" : "number";
}

/// How many fields, at any depth, differ in type between the two; a field that differs is not entered.
int typeChanges(const Value& honest, const Value& mistyped)
{
    if (typeOf(honest) != typeOf(mistyped) || honest.isBoolean() != mistyped.isBoolean())
        return 1;
    int changes = 0;
    if (honest.isObject())
        for (const auto& [key, member] : honest.getObject())
            changes += typeChanges(member, mistyped[key]);
    if (honest.isArray())
        for (std::size_t index = 0; index < honest.size(); ++index)
            changes += typeChanges(honest[index], mistyped[index]);
    return changes;
}

} // namespace

TEST_F(ServerTest, AMistypedAnswerKeepsItsShapeAndItsChangesButNotItsTypes)
{
    _server->addHandler("player.earn", earn);
    const Value honest = data(ask(json(R"([["player.getinfo"]])")), 0);

    _server->fail(Failure::Mistyped);
    const Value answer = ask(json(R"([["player.getinfo"], ["player.earn", 5]])"));
    const Value& state = data(answer, 0);
    ASSERT_TRUE(state.isObject());
    EXPECT_EQ(state.size(), honest.size());
    EXPECT_GT(typeChanges(honest, state), 3);
    EXPECT_TRUE(data(answer, 1).isObject());

    // The change was stored as honestly as ever.
    EXPECT_EQ(data(ask(json(R"([["player.getinfo"]])")), 0)["user"]["coin"], Value(3005));
}

TEST_F(ServerTest, ALateAnswerLeavesOnceItsTimeHasComeOnTheServersClock)
{
    std::atomic<std::int64_t> now = _now;
    server::PracticeServer::Config steppedClock = config();
    steppedClock.clock = [&now] { return now.load(); };
    _server.reset();
    _server = std::make_unique<server::PracticeServer>(steppedClock);
    _sid = _server->openSession(kUid);
    useServerAt(_server->url());

    EXPECT_FALSE(_server->lateAnswerDue());
    _server->fail(Failure::Late);
    auto answer = std::async(std::launch::async, [this] { return ask(json(R"([["player.getinfo"]])")); });
    while (!_server->lateAnswerDue())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(*_server->lateAnswerDue(), _now + server::kLateSeconds);
    now += server::kLateSeconds - 1;
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    now += 1;
    EXPECT_EQ(data(answer.get(), 0)["result"], Value(1));
    EXPECT_FALSE(_server->lateAnswerDue());
    _server.reset();
}
