#include "Modules/NetModule.h"

#include "Classes/Modules/LoopbackGameServer.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/HttpClient.h"
#include "Modules/DatModule.h"
#include "support/EngineTest.h"

using namespace loopback;

namespace {

/// Takes every answer that it is given.
class Menu : public engine::Node {
public:
    static Menu* create(std::vector<Value>* answers) { return engine::make<Menu>(answers); }
    explicit Menu(std::vector<Value>* answers) : _answers(answers) {}

    void onAnswer(engine::Node* sender, void* data)
    {
        EXPECT_NE(dynamic_cast<NetModule*>(sender), nullptr);
        _answers->push_back(*static_cast<const Value*>(data));
    }

private:
    std::vector<Value>* _answers;
};

class NetModuleTest : public EngineTest {
protected:
    std::string baseUrl(const char* path) const { return _server.baseUrl(path); }

    /// Sends the batch and runs the frame that hands its answer over.
    void exchange(NetModule* batch)
    {
        _server.answerWith(_answer);
        batch->send();
        runFrames(1); // Lets go of all but what the batch holds.
        engine::HttpClient::shared().waitUntilIdle();
        runFrames(1);
    }

    std::vector<Value> received() { return _server.received(); }
    std::string lastEnvelope() { return _server.lastEnvelope(); }

    Answer _answer = echo;

private:
    GameServer _server;
};

} // namespace

TEST_F(NetModuleTest, SignsEnciphersAndPostsTheBatchToTheGateway)
{
    engine::Clock::shared().fix(std::chrono::microseconds(1'700'000'000'005'000));
    std::vector<std::string> observed;
    NetModule::setSendObserver([&](const std::string& requests) { observed.push_back(requests); });
    std::vector<Value> answers;

    for (const char* base : {"/s1", "/s1/"}) {
        DatModule::sharedDatModule()->_selectedServer.member("game_base_url") = baseUrl(base);
        NetModule* batch = NetModule::create(nullptr, false);
        batch->addRequest(Menu::create(&answers), &Menu::onAnswer, "player.getinfo");
        batch->addRequest(Menu::create(&answers), &Menu::onAnswer, "instance.attack",
                          {7, JsonBox::Array{1, "2"}});
        exchange(batch);
    }
    NetModule::setSendObserver(nullptr);

    // The second batch on a clock that stood still is stamped a microsecond after the first, since the server
    // takes no batch that is not newer than the one before.
    const std::string text = R"([[\"10086\",\"50011700000000\",\"1700000000.5001\",\"\"],)"
                             R"([[\"player.getinfo\"],[\"instance.attack\",7,[1,\"2\"]]]])";
    const std::string signedText =
        R"([["10086","50011700000000","1700000000.5001",""],[["player.getinfo"],["instance.attack",7,[1,"2"]]]])";
    EXPECT_EQ(lastEnvelope(), R"({"data":")" + text + R"(","hotver":3,"sid":"session-7","sig":")" +
                                  md5Hex(kSalt + signedText) + R"(","subver":"2.4.1","ver":"2.4.1"})");
    EXPECT_EQ(observed, std::vector<std::string>(2, R"([["player.getinfo"],["instance.attack",7,[1,"2"]]])"));
    EXPECT_EQ(received().size(), 2u);
    ASSERT_EQ(answers.size(), 4u);
    for (const Value& answer : answers)
        EXPECT_EQ(answer["response"]["result"].getInt(), 1) << answer;
}

TEST_F(NetModuleTest, HandsEachResultToItsReceiverAndKeepsReceiversAliveUntilThen)
{
    std::vector<Value> first;
    std::vector<Value> second;
    // Nothing but the batch holds the menus once the frame has ended.
    NetModule* batch = NetModule::create(Menu::create(&first), false);
    batch->addRequest(Menu::create(&first), &Menu::onAnswer, "city.collect", {"barrack"});
    batch->addRequest(nullptr, nullptr, "task.seen");
    batch->addRequest(Menu::create(&second), &Menu::onAnswer, "samuri.list");
    _answer = reply(
        R"({"result":[{"data":{"result":1,"gold":5}},{"data":{}},{"data":{"result":0,"data":12}}]})", true);
    exchange(batch);

    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].toJson(),
              R"({"request":["city.collect","barrack"],"response":{"gold":5,"result":1}})");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].toJson(), R"({"request":["samuri.list"],"response":{"data":12,"result":0}})");
    EXPECT_EQ(received().at(0).toJson(), R"([["city.collect","barrack"],["task.seen"],["samuri.list"]])");
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);
}

TEST_F(NetModuleTest, ARequestThatTheAnswerLeavesOutFailsAlone)
{
    std::vector<Value> answers;
    NetModule* batch = NetModule::create(nullptr, false);
    for (const char* name : {"a.one", "a.two"})
        batch->addRequest(Menu::create(&answers), &Menu::onAnswer, name);
    _answer = reply(R"({"result":[{"data":{"result":1}}]})");
    exchange(batch);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["response"].toJson(), R"({"result":1})");
    EXPECT_EQ(answers[1].toJson(), R"({"request":["a.two"],"response":{"err":-1}})");
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);
}

TEST_F(NetModuleTest, AnEndedSessionAnswersNobody)
{
    std::vector<Value> answers;
    NetModule* batch = NetModule::create(nullptr, false);
    batch->addRequest(Menu::create(&answers), &Menu::onAnswer, "a.one");
    _answer = reply(R"({"err_id":0,"result":[{"data":{"result":1}}]})");
    exchange(batch);

    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(engine::Director::shared().isInTransition());
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);
}

TEST_F(NetModuleTest, AFailedExchangeFailsEveryRequestAndReloadsThePlayerStateNextTime)
{
    const std::pair<const char*, Answer> failures[] = {
        {"dropped",
         [](const Value&, Response& out) {
             out.set_content_provider(100, kBinary, [](size_t, size_t, httplib::DataSink& sink) {
                 sink.write("01234", 5);
                 return false;
             });
         }},
        {"garbage", [](const Value&, Response& out) { out.set_content(std::string(200, '\x9c'), kBinary); }},
        {"bad CRC",
         [](const Value&, Response& out) { out.set_content(sealed(R"({"result":[]})", true, 1), kBinary); }},
        {"error page",
         [](const Value&, Response& out) {
             out.status = 500;
             out.set_content(sealed(R"({"result":[]})"), kBinary);
         }},
        {"no result", reply(R"({"result":null,"data":[]})")},
    };
    for (const auto& [what, answer] : failures) {
        NetModule::s_bAddPlayerInit = false;
        std::vector<Value> answers;
        NetModule* batch = NetModule::create(nullptr, false);
        batch->addRequest(Menu::create(&answers), &Menu::onAnswer, "a.one", {1});
        _answer = answer;
        exchange(batch);

        ASSERT_EQ(answers.size(), 1u) << what;
        EXPECT_EQ(answers[0].toJson(), R"({"request":["a.one",1],"response":{"err":-1}})") << what;
        EXPECT_TRUE(NetModule::s_bAddPlayerInit) << what;
        EXPECT_FALSE(engine::Director::shared().isInTransition()) << what;
    }
}

TEST_F(NetModuleTest, OnlyAnAcceptedStateReplacesThePlayerState)
{
    DatModule& store = *DatModule::sharedDatModule();
    store._userDataServer = Value::parse(R"({"user":{"lv":1}})");
    for (const char* refusal : {R"({"err":3})", R"({"result":0,"data":12})", "[1,2]", "null"}) {
        NetModule::s_bAddPlayerInit = true;
        std::vector<Value> answers;
        NetModule* batch = NetModule::create(nullptr, false);
        batch->addRequest(Menu::create(&answers), &Menu::onAnswer, "city.collect");
        _answer = reply(fmt::format(R"({{"result":[{{"data":{}}},{{"data":{{"result":1}}}}]}})", refusal));
        exchange(batch);

        EXPECT_EQ(received().back().toJson(), R"([["player.getinfo"],["city.collect"]])");
        EXPECT_EQ(store._userDataServer.toJson(), R"({"user":{"lv":1}})") << refusal;
        EXPECT_TRUE(NetModule::s_bAddPlayerInit) << refusal;
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0]["request"][0].getString(), "city.collect");
    }

    NetModule* batch = NetModule::create(nullptr, false);
    batch->addRequest(nullptr, nullptr, "city.collect");
    _answer = reply(R"({"result":[{"data":{"user":{"lv":5}}},{"data":{"result":1}}]})");
    exchange(batch);
    EXPECT_EQ(store._userDataServer.toJson(), R"({"user":{"lv":5}})");
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);

    NetModule::s_bAddPlayerInit = true;
    EXPECT_EQ(NetModule::create(nullptr, true)->requests().size(), 0u);
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);
}

TEST_F(NetModuleTest, ABatchGoesOutOnce)
{
    NetModule* batch = NetModule::create(nullptr, false);
    batch->addRequest(nullptr, nullptr, "a.one");
    exchange(batch);
    batch = NetModule::create(nullptr, false);
    batch->send();
    batch->send();
    batch->addRequest(nullptr, nullptr, "a.late");
    engine::HttpClient::shared().waitUntilIdle();
    runFrames(1);
    EXPECT_EQ(takeWarnings().size(), 2u);
    EXPECT_EQ(received().size(), 2u);
    EXPECT_EQ(received().back().toJson(), "[]");
}

TEST_F(NetModuleTest, NamesTheErrorOfAResponse)
{
    DatModule& store = *DatModule::sharedDatModule();
    store.setPostfix("_sc");
    store._stringTable =
        Value::parse(R"({"StringList":{"String":[{"id":"sys_error12","string_sc":"兵力不足"},)"
                     R"({"id":"item_hint_061","string_sc":"网络不通"}]}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"data":12})", "兵力不足"},
        {R"({"data":0,"err":12})", "兵力不足"},
        {R"({"data":13})", "Unknown Error Code 13!"},
        {R"({"err":-1})", "网络不通"},
        {R"({"data":-5})", "default"},
        {R"({"data":0,"err":0})", "default"},
        {R"({"data":"12"})", "default"},
    };
    for (const auto& [response, text] : cases)
        EXPECT_EQ(NetModule::getErrorText(Value::parse(response), "default"), text) << response;
    EXPECT_EQ(NetModule::getErrorText(Value::parse(R"({"data":-5})"), ""), "Unknown Error Code -5!");
}

TEST(NetModuleText, EncodesEveryByteButLettersAndDigits)
{
    EXPECT_EQ(NetModule::urlencode("a /\xC3\xA9"), "a%20%2F%C3%A9");
    EXPECT_EQ(NetModule::urlencode("Az09-_.~%"), "Az09%2D%5F%2E%7E%25");
}
