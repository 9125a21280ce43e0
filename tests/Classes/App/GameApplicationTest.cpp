/*
 * Drives GameApplication through leaving and returning to the foreground, channel logout and
 * launch, and checks its effects on the Java side, the director and the scene registry. FakeJava
 * records each call and supplies answers, the clock stands at a fixed second, and the tables and
 * player state are written straight into the shared DatModule. Delays therefore follow from the
 * literals in each case. Module, settings, plugins and scene factories are shared state, so a test
 * sets what it needs before the call that it checks.
 */
#include "App/GameApplication.h"
#include "App/ChannelPlugins.h"
#include "App/ReloadScene.h"
#include "App/SceneRegistry.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/PluginRegistry.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"
#include "Modules/LuaLoader.h"
#include "support/EngineTest.h"
#include "support/FakeJava.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using JsonBox::Value;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

constexpr long kNow = 100000;
/// The server's clock runs this far behind the device's: its now is 99950.
constexpr long kServerBehind = 50;
constexpr long kServerNow = kNow - kServerBehind;

/// Texts of the string and push-reward tables, so that each notification shows which one it is.
void fillTables(DatModule& store)
{
    // The three descriptions belong to the barrack, the house and the server's own announcements,
    // as the expected calls below show. The texts all differ, so a notification planned from the
    // wrong row fails its case.
    store._stringTable = Value::parse(R"({"StringList": {"String": [
        {"id": "notify_desc_001", "string_sc": "兵营"}, {"id": "notify_desc_002", "string_sc": "民居"},
        {"id": "notify_desc_003", "string_sc": "公告"}]}})");
    // A reward text is found in two steps: the notification's id picks a row here, and that row's
    // item picks a name in the item table. Id 2 leads to 100002 and so to 米袋.
    store._pushRewardTable = Value::parse(R"({"push": {"base": [
        {"id": "1", "item": "100001"}, {"id": "2", "item": "100002"}]}})");
    store._itemTable = Value::parse(R"({"base": {"base": [
        {"id": "100001", "name_sc": "金锭"}, {"id": "100002", "name_sc": "米袋"}]}})");
    // Doubled braces are how fmt writes a literal brace, so this parses as {"time_diff": 50}. The
    // difference is subtracted from the device's time to get the server's.
    store._gameServerSession = Value::parse(fmt::format(R"({{"time_diff": {}}})", kServerBehind));
}

// Gives each test a recorded Java side, a filled store and an application. The members are built
// in their declared order, so Java and the store are there before the application, and all three
// before the constructor body runs.
class GameApplicationTest : public EngineTest {
protected:
    GameApplicationTest() : java(FakeJava::install())
    {
        java.answer("cancelAllLocalNotifications", {});
        engine::Clock::shared().fix(std::chrono::seconds(kNow));
        fillTables(store);
    }
    // The module is shared by the whole process, so it is purged here; otherwise the tables and
    // player state of one test would reach the next.
    ~GameApplicationTest() override { DatModule::purgeDatModule(); }

    /// Each call to the Java side as "method delay text", or the method alone.
    std::vector<std::string> javaCalls() const
    {
        // Integers and strings are written out and arguments of other types are left out of the
        // line. A call with 3600 and 兵营 reads "scheduleLocalNotification 3600 兵营".
        std::vector<std::string> calls;
        for (const FakeJava::Call& call : java.calls) {
            std::string line = call.method.name;
            for (const engine::JavaValue& argument : call.arguments) {
                if (const auto* number = std::get_if<std::int64_t>(&argument))
                    line += " " + std::to_string(*number);
                else if (const auto* text = std::get_if<std::string>(&argument))
                    line += " " + *text;
            }
            calls.push_back(line);
        }
        return calls;
    }

    FakeJava& java;
    DatModule& store = *DatModule::sharedDatModule();
    GameApplication application;
};

// Without player state nothing is called, not even the cancelling. With it the old notifications
// are cancelled first and the new ones follow, so repeated departures do not pile up duplicates.
TEST_F(GameApplicationTest, GoingAwayPlansEveryNotificationAgain)
{
    // Start and collect times are compared with the server's 99950. A barrack due at 99950 gives
    // delay 0 and is still planned, while a house due at 99949 is past and left out; 103550 gives
    // 3600. The announcement times are delays already, and -1 is skipped. A reward that began at
    // 99000 is left out, but its next one gives 100550 - 99950 = 600. The verification reminder
    // needs result 1 and a start still ahead: 100050 gives 100, whereas 99950 plans nothing,
    // unlike a building that is due now.
    const struct {
        const char* state;
        std::vector<std::string> calls;
    } cases[] = {
        {"null", {}},
        {R"({"city": {"barrack": {"next_collect_time": 99950}, "house": {"next_collect_time": 99949}}})",
         {"cancelAllLocalNotifications", "scheduleLocalNotification 0 兵营"}},
        {R"({"city": {"house": {"next_collect_time": 103550}}})",
         {"cancelAllLocalNotifications", "scheduleLocalNotification 3600 民居"}},
        {R"({"server_send_noice_time": [3600, -1, 0]})",
         {"cancelAllLocalNotifications", "scheduleLocalNotification 3600 公告",
          "scheduleLocalNotification 0 公告"}},
        {R"({"notification": {"id": 1, "start_time": 99000, "next": {"id": "2", "start_time": 100550}}})",
         {"cancelAllLocalNotifications", "schedulePushReward 600 你被米袋砸中了!"}},
        {R"({"notification": {"id": 1, "start_time": 99960, "next": {"id": "2", "start_time": 99970}}})",
         {"cancelAllLocalNotifications", "schedulePushReward 10 你被金锭砸中了!",
          "schedulePushReward 20 你被米袋砸中了!"}},
        {R"({"verify_notification": {"result": 0, "start_time": 100050}})", {"cancelAllLocalNotifications"}},
        {R"({"verify_notification": {"result": 1, "start_time": 100050}})",
         {"cancelAllLocalNotifications",
          std::string("schedulePushVerify 100 ") + DatModule::kVerifyReminder}},
        {R"({"verify_notification": {"result": 1, "start_time": 99950}})", {"cancelAllLocalNotifications"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Drops what the preceding case recorded, its return to the foreground included, so that
        // the comparison covers this departure alone.
        java.calls.clear();
        store._userDataServer = Value::parse(c.state);
        application.onEnterBackground();
        // The matcher compares order as well as content, which is what holds the cancelling to the
        // first place.
        EXPECT_THAT(javaCalls(), ElementsAreArray(c.calls));
        EXPECT_TRUE(engine::Director::shared().isPaused());
        // The return undoes the pause, so each case starts from a running director.
        application.onEnterForeground();
        EXPECT_FALSE(engine::Director::shared().isPaused());
    }
}

/// Counts the cities that the switch builds.
class ComingBackTest : public GameApplicationTest {
protected:
    ComingBackTest()
    {
        // The factory captures this fixture, so the registry must be cleared before the fixture
        // goes; the destructor does that.
        SceneRegistry::add(kSceneCity, [this](int) {
            ++cities;
            return engine::Scene::create();
        });
        // The reward window lies ahead, from 600 to 900 seconds after the server's now. Without a
        // result for the verification the address counts as verified.
        store._userDataServer =
            Value::parse(fmt::format(R"({{"notification": {{"start_time": {}, "end_time": {}}}}})",
                                     kServerNow + 600, kServerNow + 900));
    }
    ~ComingBackTest() override
    {
        // This destructor runs before the base class purges the module, so the timer is stopped
        // while its store is still the shared one.
        store.unschedulePushReward();
        SceneRegistry::clear();
    }

    // Makes one trip to the background and back, then runs long enough for a scene switch to build
    // its target. The count is handed over and reset in one step, so each call reports its own
    // trip only.
    int comeBack()
    {
        application.onEnterBackground();
        application.onEnterForeground();
        runFor(0.2f);
        return std::exchange(cities, 0);
    }

    int cities = 0;
};

// Two conditions must hold together. The first trip has neither, the second has only Java's answer
// that a reward notification was tapped, and the third adds the running timer and builds one city.
TEST_F(ComingBackTest, ARewardNotificationOpensTheCityWhileTheRewardTimerRuns)
{
    EXPECT_EQ(comeBack(), 0);
    java.answer("isFromPushReward", true);
    EXPECT_EQ(comeBack(), 0) << "no push-reward timer runs";
    store.schedulePushReward();
    EXPECT_EQ(comeBack(), 1);
}

TEST_F(ComingBackTest, TheVerificationNotificationOpensTheCityForAnUnverifiedAddress)
{
    java.answer("isFromPushVerify", true);
    EXPECT_EQ(comeBack(), 0) << "the address is verified";
    // Result 1 marks the address as unverified. Java's answer stays the same, so this value alone
    // turns the count from 0 to 1.
    store._userDataServer.member("verify_notification").member("result") = 1;
    EXPECT_EQ(comeBack(), 1);
}

TEST_F(GameApplicationTest, AChannelLogoutRestartsTheSessionAndLogsOutOfTheChannel)
{
    registerChannelPlugins();
    // The override picks the channel protocol and is replaced right after the call, so it applies
    // only while onLogoutResult runs.
    LuaLoader::setGlobalOverride("ProtocolType", "DynamicLoginAndPay");
    application.onLogoutResult();
    LuaLoader::setGlobalOverride("ProtocolType", "");
    // Runs a tenth of a second past the fade, because the reload scene is looked for as the
    // director's running scene once the switch is through.
    runFor(ReloadScene::kFadeSeconds + 0.1f);
    EXPECT_NE(dynamic_cast<ReloadScene*>(engine::Director::shared().runningScene()), nullptr);
    EXPECT_THAT(javaCalls(), testing::Contains("logout"));
}

TEST_F(GameApplicationTest, TheSharedAppIsTheOneInstance)
{
    // Compares addresses: the shared pointer must lead to the fixture's own application and not to
    // a second one.
    EXPECT_EQ(GameApplication::getSharedApp(), &application);
}

/// Hears which sessions the game starts.
class RecordingAnalytics : public engine::AnalyticsPlugin {
public:
    // Writes into the caller's list, so the test can read the keys without holding the plugin that
    // the registry makes.
    explicit RecordingAnalytics(std::vector<std::string>& keys) : AnalyticsPlugin({}), _keys(keys) {}

    bool init() override { return true; }
    std::string getPluginVersion() override { return "1"; }
    void startSession(const std::string& key) override { _keys.push_back(key); }
    void logEvent(const std::string&, const engine::StringMap&) override {}
    void logTimedEvent(const std::string&, std::int64_t, const engine::StringMap&) override {}

private:
    std::vector<std::string>& _keys;
};

// A session needs both a registered plugin and a key of 24 hexadecimal digits. The first launch
// lacks the plugin, the second has both, and the later ones have a bad key.
TEST_F(GameApplicationTest, LaunchStartsAnAnalyticsSessionOnlyWithAPluginAndAWellFormedKey)
{
    const std::string key = "0123456789abcdefABCDEF01";
    engine::Settings::shared().setTransient(GameApplication::kAnalyticsKeySetting, key);
    application.onLaunch();
    takeWarnings();

    std::vector<std::string> sessions;
    engine::PluginRegistry::shared().add(GameApplication::kAnalyticsPlugin,
                                         [&] { return std::make_unique<RecordingAnalytics>(sessions); });
    application.onLaunch();
    takeWarnings();
    EXPECT_THAT(sessions, ElementsAre(key));

    // The wrong keys are empty, one digit short at 23, and of the right length but ending in g,
    // which is no hexadecimal digit. Length and alphabet are thus tested apart.
    for (const char* wrong : {"", "0123456789abcdefABCDEF0", "0123456789abcdefABCDEF0g"}) {
        engine::Settings::shared().setTransient(GameApplication::kAnalyticsKeySetting, std::string(wrong));
        application.onLaunch();
        EXPECT_THAT(takeWarnings(), testing::Contains(testing::HasSubstr("analytics has no session")));
    }
    // The count is still 1 from the good launch, so none of the wrong keys reached the plugin.
    EXPECT_EQ(sessions.size(), 1u);
}

} // namespace
