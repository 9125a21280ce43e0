/*
 * Sends the game's request batches to a practice server in the same process and checks both ends.
 * The fixture gives server and game the same keys, adds a player and stores the server's address
 * and session where the game looks for them. A batch then travels through the cipher and HTTP, and
 * its answer comes back to a Menu node, which patches the player state in DatModule and keeps a
 * copy for the test. Settings, the Java host and DatModule are shared by the whole process, so the
 * fixture must set them before a batch is sent.
 */
#include "Engine/Scene/Director.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"
#include "Modules/NetModule.h"
#include "Modules/RVCryptor.h"
#include "desktop/java/Cipher.h"
#include "server/PracticeServer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using JsonBox::Value;

namespace {

constexpr const char* kUid = "10001";
constexpr const char* kEarn = "test.earn";
constexpr const char* kVersion = "2.4.1";

/// The desktop's cipher, on a device that knows its application's version.
class DesktopDevice : public engine::JavaHost {
    // Answers the version itself and leaves other calls to the desktop cipher, whose result is
    // passed on as it is.
    std::optional<engine::JavaValue> call(engine::JavaObject, const engine::JavaMethod& method,
                                          const engine::JavaArguments& arguments) override
    {
        if (method.name == "getAppVersion")
            return engine::JavaValue{std::string(kVersion)};
        return desktop::answerCipher(method, arguments);
    }
    engine::JavaObject createObject(const std::string&) override { return engine::JavaObject::None; }
    void releaseObject(engine::JavaObject) override {}
};

/// Takes its answers as a menu does: a success patches the player state.
class Menu : public engine::Node {
public:
    static Menu* create(std::vector<Value>* responses) { return engine::make<Menu>(responses); }
    explicit Menu(std::vector<Value>* responses) : _responses(responses) {}

    // The data pointer is a Value whose "response" member holds the answer. A result of 0 leaves
    // the player state alone, but the answer is recorded either way.
    void onAnswer(engine::Node*, void* data)
    {
        const Value& response = (*static_cast<const Value*>(data))["response"];
        if (response["result"].getInt() != 0)
            DatModule::updateUserDataServer(DatModule::sharedDatModule()->_userDataServer,
                                            response["base_data"]);
        _responses->push_back(response);
    }

private:
    // Borrowed from the fixture, which has to outlive the delivery of the answer.
    std::vector<Value>* _responses;
};

/// The game's request module against a real practice server, over HTTP on the loopback interface.
class GatewayRoundTripTest : public EngineTest {
protected:
    GatewayRoundTripTest()
        : _server(server::PracticeServer::Config{
              (folder() / "practice.sqlite").string(), _keys, [] { return engine::Clock::shared().now(); }, 1,
              "new", [this](const std::string& line) { _serverLog.push_back(line); }})
    {
        engine::Settings::shared().setTransient(RVCryptor::kKeySetting, _keys.cipherKey);
        engine::Settings::shared().setTransient(NetModule::kSaltSetting, _keys.signingSalt);
        engine::JavaBridge::shared().setHost(std::make_unique<DesktopDevice>());
        // A static flag outlives a test, so it is cleared before and after each one.
        NetModule::s_bAddPlayerInit = false;

        // A request that only this test knows: it earns coin, as much as its argument says.
        _server.addHandler(kEarn, [](server::Request& request) {
            // A reference into the request's state, so the new sum is written to the player and
            // not to a copy.
            Value& user = request.state.member("user");
            user.member("coin") = user["coin"].getInt() + request.args.at(0).getInt();
            return server::Reply::ok();
        });
        _server.addPlayer(kUid);

        DatModule& store = *DatModule::sharedDatModule();
        store._selectedServer = JsonBox::Object{{"game_base_url", _server.url()}};
        // Doubled braces are fmt's escape for single ones; the text becomes
        // {"data":{"player_data":{"uid":"10001"}}}.
        store._loginData = Value::parse(fmt::format(R"({{"data":{{"player_data":{{"uid":"{}"}}}}}})", kUid));
        store._gameServerSession =
            JsonBox::Object{{"data", JsonBox::Object{{"sid", _server.openSession(kUid)}}}};
    }

    ~GatewayRoundTripTest() override
    {
        NetModule::s_bAddPlayerInit = false;
        DatModule::purgeDatModule();
    }

    // Carries a batch through to its answer. The wait blocks until HTTP is idle, and the frame
    // after it delivers the answer on the game's side, so a test may read _responses on return.
    void exchange(NetModule* batch)
    {
        batch->send();
        runFrames(1);
        engine::HttpClient::shared().waitUntilIdle();
        runFrames(1);
    }

    std::int64_t coin() const
    {
        return DatModule::sharedDatModule()->_userDataServer["user"]["coin"].getInt64();
    }

    std::vector<std::string> _serverLog;
    // The log and the keys stand before the server because members are built in order of
    // declaration and the server's configuration uses both.
    server::Keys _keys = server::Keys::draw();
    server::PracticeServer _server;
    std::vector<Value> _responses;
};

} // namespace

TEST_F(GatewayRoundTripTest, ABatchChangesThePlayerStateOnTheServerAndInTheGame)
{
    NetModule* batch = NetModule::create(nullptr, false);
    batch->addRequest(Menu::create(&_responses), &Menu::onAnswer, "player.getinfo");
    exchange(batch);
    ASSERT_EQ(_responses.size(), 1u);
    // This answer is the state itself, with "user" at its top level, and becomes the base that
    // later answers patch. The earning request returns its changes under "base_data" instead.
    DatModule::sharedDatModule()->_userDataServer = _responses[0];
    const std::int64_t before = coin();
    // Starts from a real balance: from 1000, the checks below would want 1250 in the answer and in
    // the patched state.
    ASSERT_GT(before, 0);

    batch = NetModule::create(nullptr, false);
    batch->addRequest(Menu::create(&_responses), &Menu::onAnswer, kEarn, {250});
    exchange(batch);
    ASSERT_EQ(_responses.size(), 2u);
    EXPECT_EQ(_responses[1]["result"].getInt(), 1);
    EXPECT_EQ(_responses[1]["base_data"]["user"]["coin"].getInt64(), before + 250);
    EXPECT_EQ(coin(), before + 250);

    // The server kept it: a fresh look at the state agrees with the patched one.
    batch = NetModule::create(nullptr, false);
    batch->addRequest(Menu::create(&_responses), &Menu::onAnswer, "player.getinfo");
    exchange(batch);
    ASSERT_EQ(_responses.size(), 3u);
    EXPECT_EQ(_responses[2]["user"]["coin"].getInt64(), before + 250);
    // The server reported no trouble during the three exchanges.
    EXPECT_EQ(_serverLog, std::vector<std::string>{});
}

TEST_F(GatewayRoundTripTest, AnEndedSessionRestartsTheGameWithoutAnswers)
{
    _server.openSession(kUid); // The game's session ends with it.
    NetModule* batch = NetModule::create(nullptr, false);
    batch->addRequest(Menu::create(&_responses), &Menu::onAnswer, kEarn, {250});
    exchange(batch);
    EXPECT_THAT(_responses, testing::IsEmpty());
    // The refused batch reaches no handler; the only trace in the game is the change of scene.
    EXPECT_TRUE(engine::Director::shared().isInTransition());
    EXPECT_FALSE(NetModule::s_bAddPlayerInit);
}
