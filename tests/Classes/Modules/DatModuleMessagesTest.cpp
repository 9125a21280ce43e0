/*
 * Covers what the store does with messages, broadcasts, push timers, analytics sessions and the
 * proxy list. Most tests write JSON into the store's public fields, call one method and read the
 * fields or the return value back. The push tests also move a fixed clock and let the timers tick,
 * while observers, Java answers and a recording plugin note what leaves the store. Module, clock,
 * plugins and the player reload flag are shared, so the fixtures set them up and purge the module
 * afterwards.
 */
#include "Engine/Services/Clock.h"
#include "Engine/Services/NotificationCenter.h"
#include "Engine/Services/PluginProtocols.h"
#include "Engine/Services/PluginRegistry.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"
#include "Modules/NetModule.h"
#include "Modules/RVCryptor.h"
#include "support/EngineTest.h"
#include "support/FakeJava.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using JsonBox::Value;
using testing::ElementsAre;

namespace {

// Wraps a list of rows in the base/base nesting in which the store looks for the rows of a table.
Value rows(const std::string& json)
{
    Value table;
    table.member("base").member("base") = Value::parse(json);
    return table;
}

// Binds the shared module once per test. The reference is good only until the module is purged,
// which happens in the destructor, so no test here purges it halfway.
class DatModuleMessagesTest : public EngineTest {
protected:
    // A failed exchange marks the player state for reloading in a flag that outlives the engine, so each
    // test starts and ends with it clear.
    DatModuleMessagesTest() { NetModule::s_bAddPlayerInit = false; }
    ~DatModuleMessagesTest() override
    {
        DatModule::purgeDatModule();
        NetModule::s_bAddPlayerInit = false;
    }

    // Files messages whose creation time equals their id, in ascending order. The highest id is
    // therefore the newest, and the order in the store can be read from the ids alone.
    void fileMessages(int first, int count)
    {
        JsonBox::Array messages;
        for (int id = first; id < first + count; ++id)
            messages.emplace_back(JsonBox::Object{{"id", id}, {"create_time", id}});
        store.processMessages(std::move(messages));
    }

    // Keeps the stored order, since the order is what the test checks.
    std::vector<int> messageIds() const
    {
        std::vector<int> ids;
        for (const Value& message : store._userDataServer["messages"].getArray())
            ids.push_back(message["id"].getInt());
        return ids;
    }

    DatModule& store = *DatModule::sharedDatModule();
};

} // namespace

// An empty delivery returns 0 and does not even create the list. After that 99 + 3 = 102 messages
// are filed; the list is cut to 100 with the newest in front, so it runs from 102 down to 3, and 1
// and 2 are dropped.
TEST_F(DatModuleMessagesTest, KeepsTheNewestHundredMessagesFirst)
{
    EXPECT_EQ(store.processMessages({}), 0);
    EXPECT_FALSE(store._userDataServer.contains("messages"));

    fileMessages(1, 99);
    fileMessages(100, 3);
    const std::vector<int> ids = messageIds();
    ASSERT_EQ(ids.size(), 100u);
    EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 4), ElementsAre(102, 101, 100, 99));
    EXPECT_EQ(ids.back(), 3);
    // The time stamp is that of the newest message and not of the last entry in the list, which
    // would give 3.
    EXPECT_EQ(store.getLastMessageTimeStamp(), 102);
}

// Only status 1 counts as read. Status 0, a missing status and a plain text are all unread, which
// makes 3 of the 4.
TEST_F(DatModuleMessagesTest, CountsUnreadMessagesUntilAllAreRead)
{
    store._userDataServer.member("messages") =
        Value::parse(R"([{"status": 0}, {"status": 1}, {}, "a plain text"])");
    EXPECT_EQ(store.getNumOfNewMessages(), 3);
    store.markAllMessagesAsRead();
    // A plain text has no field to hold a status, so it goes on counting as unread and must come
    // through the marking unchanged.
    EXPECT_EQ(store.getNumOfNewMessages(), 1);
    EXPECT_EQ(store._userDataServer["messages"][3], Value("a plain text"));
}

TEST_F(DatModuleMessagesTest, FillsTemplates)
{
    store._messageTemplates = rows(R"([
        {"id": "5", "data_sc": "%n 的来信"},
        {"id": "3", "data_sc": "%p 送你 %i 一件"},
        {"id": "7", "data_sc": "%x 与 %n 同行"},
        {"id": "8", "data_sc": "%a 胜 %b 一场"}])");
    store._itemTable = rows(R"([{"ID": "100001", "name_sc": "太刀"}])");
    // Builds the id index of the item table, through which %i finds its name. The message
    // templates above are found without this call.
    DatModule::genDictData(&store._itemTable);

    // Ids match whether sent as number or text, and numeric values are written out. %i becomes the
    // item's name only on an exact id: 10000, a mere beginning of 100001, stays as it is, and so
    // does the unlisted 999999. When %x has no value the later %n stays too, although n was sent.
    // An inserted value is not searched again, so a = "%b" remains in the result while the
    // template's own %b becomes 光秀. An unknown template gives an empty text, and a message that is
    // already text is returned as it stands.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id": 5, "n": "信长"})", "信长 的来信"},
        {R"({"id": "5", "n": 12})", "12 的来信"},
        {R"({"id": "3", "p": "秀吉", "i": "100001"})", "秀吉 送你 太刀 一件"},
        {R"({"id": "3", "p": "秀吉", "i": "10000"})", "秀吉 送你 10000 一件"},
        {R"({"id": "3", "p": "秀吉", "i": "999999"})", "秀吉 送你 999999 一件"},
        {R"({"id": "7", "n": "家康", "y": 1})", "%x 与 %n 同行"},
        {R"({"id": "8", "a": "%b", "b": "光秀"})", "%b 胜 光秀 一场"},
        {R"({"id": "9", "a": 1})", ""},
        {R"("天下布武")", "天下布武"},
    };
    for (const auto& [json, text] : cases) {
        Value message = Value::parse(json);
        EXPECT_EQ(store.getMessageString(message), text) << json;
    }

    Value message = Value::parse(R"({"id": 5, "n": "信长"})");
    store.getMessageString(message);
    // The lookup changes its argument: a numeric id is rewritten as text in the message itself.
    // That is why the message is a variable and not a constant.
    EXPECT_EQ(message["id"], Value("5"));

    // Broadcasts have a template table of their own and do not translate %i, so the id that gave
    // 太刀 in a message stays 100001 here, and this against the same item table.
    store._broadcastTemplates = rows(R"([{"id": "3", "data_sc": "%p 得到 %i 了"}])");
    Value broadcast = Value::parse(R"({"id": "3", "p": "秀吉", "i": "100001"})");
    EXPECT_EQ(store.getBroadcastString(broadcast), "秀吉 得到 100001 了");
}

TEST_F(DatModuleMessagesTest, QueuesBroadcastsAndReadsSmallTexts)
{
    EXPECT_EQ(store.processBroadcasts(Value::parse(R"(["a", "b"])").getArray()), 2);
    // An empty delivery adds nothing and leaves the two queued entries in their order.
    EXPECT_EQ(store.processBroadcasts({}), 0);
    EXPECT_EQ(store._broadcastQueue.toJson(), R"(["a","b"])");

    store._playerInfoTable = rows(R"([{"id": "lv", "data_sc": "等级"}])");
    EXPECT_EQ(store.getPlayerInfoString("lv"), "等级");
    EXPECT_EQ(store.getPlayerInfoString("hp"), "");

    // With no verification entry at all the address counts as verified; only the stored result 1
    // turns that round.
    EXPECT_TRUE(store.isVerifiedEmail());
    store._userDataServer.member("verify_notification").member("result") = 1;
    EXPECT_FALSE(store.isVerifiedEmail());
}

namespace {

/// Counts the push notifications that the store posts.
class PushTest : public DatModuleMessagesTest {
protected:
    // Subscribes to three notifications and sets the clock to 1000, ten seconds before the reward
    // window opens.
    PushTest()
    {
        for (const char* name : {"PUSH_REWARD", "PUSH_REWARD_INVALID", "PUSH_VERIFY_INVALID"})
            engine::NotificationCenter::shared().addObserver(*listener, name,
                                                             [this, name] { posted.push_back(name); });
        engine::Clock::shared().fix(1000s);
        // The questions to the server are signed and enciphered, then refused at once on the loopback
        // interface: a gateway without a host would be looked up by name, and fail late or never.
        store._selectedServer = JsonBox::Object{{"game_base_url", "http://127.0.0.1:9/"}};
        engine::Settings::shared().setString(NetModule::kSaltSetting, "salt");
        engine::Settings::shared().setString(RVCryptor::kKeySetting, "0123456789abcdef");
        FakeJava::install().answer("getAppVersion", std::string("1.0"));
        store._userDataServer = Value::parse(R"({"notification": {"start_time": 1010, "end_time": 1020}})");
    }

    // The observers are registered under this object, so it lives as long as the fixture.
    engine::RefPtr<engine::Ref> listener = engine::make<engine::Ref>();
    std::vector<std::string> posted;
};

} // namespace

// The window includes its start and excludes its end. At 1000 it is closed, which is posted once
// as invalid; at 1010 it is open; at 1020 it is closed again. Each stretch of running has time for
// several ticks, yet only a change is posted.
TEST_F(PushTest, PostsEachChangeOfTheRewardWindowOnce)
{
    store.schedulePushReward();
    EXPECT_TRUE(store.isPushRewardScheduled());
    runFor(1.5f);
    EXPECT_THAT(posted, ElementsAre("PUSH_REWARD_INVALID"));

    engine::Clock::shared().fix(1010s);
    runFor(3);
    engine::Clock::shared().fix(1020s);
    runFor(3);
    EXPECT_THAT(posted, ElementsAre("PUSH_REWARD_INVALID", "PUSH_REWARD", "PUSH_REWARD_INVALID"));

    store.unschedulePushReward();
    // At 1020 this window would be open and would have to be posted, so the unchanged count of 3
    // shows that the timer has really stopped.
    store._userDataServer.member("notification") = Value::parse(R"({"start_time": 1000, "end_time": 2000})");
    runFor(3);
    EXPECT_FALSE(store.isPushRewardScheduled());
    EXPECT_EQ(posted.size(), 3u);
}

// Calls the tick directly instead of waiting for the timer. Questions go out on ticks 1, 62 and
// 122: 60 further ticks after the first bring none and the next one does, then 59 bring none and
// the next one does.
TEST_F(PushTest, AfterTheWindowTheServerIsAskedOnceAMinute)
{
    int questions = 0;
    // The observer sees the requests as readable JSON. It refers to local variables of the test,
    // so it is taken off again before they go out of scope.
    NetModule::setSendObserver([&](const std::string& requests) {
        EXPECT_EQ(requests, R"([["notification.get_current_notification"]])");
        ++questions;
    });
    engine::Clock::shared().fix(1020s);
    const auto tick = [&](int count) {
        for (int i = 0; i < count; ++i)
            store.updatePushReward();
        return questions;
    };
    EXPECT_EQ(tick(1), 1);
    EXPECT_EQ(tick(60), 1);
    EXPECT_EQ(tick(1), 2);
    EXPECT_EQ(tick(59), 2);
    EXPECT_EQ(tick(1), 3);
    NetModule::setSendObserver({});
    // All those ticks find the window closed, so the repeated questions do not lead to repeated
    // posts.
    EXPECT_THAT(posted, ElementsAre("PUSH_REWARD_INVALID"));
}

// Result 1 means success here and 0 failure. Messages and broadcasts are taken from either answer,
// but the reward window is replaced only on success.
TEST_F(PushTest, TheAnswerBringsTheNextWindowOnlyOnSuccess)
{
    Value reply = Value::parse(R"({"request": ["notification.get_current_notification"], "response": {
        "result": 0, "base_data": {"notification": {"start_time": 1}}, "new_messages": [{"id": 1}],
        "new_broadcast": ["b"]}})");
    store.onUpdatePushReward(nullptr, &reply);
    // The failed answer carried 1 as the start, and the stored 1010 has to survive it.
    EXPECT_EQ(store._userDataServer["notification"]["start_time"].getInt(), 1010);
    EXPECT_EQ(store._userDataServer["messages"].size(), 1u);
    EXPECT_EQ(store._broadcastQueue.size(), 1u);

    reply.member("response").member("result") = 1;
    store.onUpdatePushReward(nullptr, &reply);
    EXPECT_EQ(store._userDataServer["notification"]["start_time"].getInt(), 1);
    // The same answer was handed over twice and the list now holds two entries, so messages with
    // equal ids are not merged.
    EXPECT_EQ(store._userDataServer["messages"].size(), 2u);
}

// Without a verification entry the running timer neither plans nor posts anything. With one due at
// 1002 it plans anew on each tick with the time left, then posts once that the reminder is over.
TEST_F(PushTest, RemindsOfAnUnverifiedAddressEveryTickUntilTheReminderIsDue)
{
    FakeJava& java = FakeJava::install();
    std::vector<std::int64_t> delays;
    // Takes the delay as a 64-bit integer and the text as a string. std::get throws when an
    // argument has another type, so the types passed to Java are checked as well.
    java.answers["schedulePushVerify"] = [&](const engine::JavaArguments& arguments) {
        delays.push_back(std::get<std::int64_t>(arguments[0]));
        EXPECT_EQ(std::get<std::string>(arguments[1]), DatModule::kVerifyReminder);
        return engine::JavaValue{};
    };
    store.schedulePushVerify();
    runFor(2.5f);
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(delays.empty());

    store._userDataServer.member("verify_notification") =
        Value::parse(R"({"result": 1, "start_time": 1002})");
    // The running times let one tick fall at 1000 and one at 1001, which gives the delays 1002 -
    // 1000 = 2 and 1002 - 1001 = 1. At 1002 no delay of 0 is planned; the invalid notification is
    // posted instead, and later ticks do not repeat it.
    runFor(1.1f);
    engine::Clock::shared().fix(1001s);
    runFor(1);
    engine::Clock::shared().fix(1002s);
    runFor(2);
    EXPECT_THAT(delays, ElementsAre(2, 1));
    EXPECT_THAT(posted, ElementsAre("PUSH_VERIFY_INVALID"));
    store.unschedulePushVerify();
    EXPECT_FALSE(store.isPushVerifyScheduled());
}

namespace {

/// Stands in for the analytics SDK and writes down what it is told.
class RecordingAnalytics : public engine::AnalyticsPlugin {
public:
    // Appends to a list owned by the fixture, so the events can be read without access to the
    // plugin.
    explicit RecordingAnalytics(std::vector<std::string>& log) : AnalyticsPlugin("analytics"), _log(log) {}

    bool init() override { return true; }
    std::string getPluginVersion() override { return "1"; }
    void startSession(const std::string&) override {}
    void logEvent(const std::string& event, const engine::StringMap& parameters) override
    {
        _log.push_back(event + describe(parameters));
    }
    void logTimedEvent(const std::string& event, std::int64_t milliseconds,
                       const engine::StringMap& parameters) override
    {
        _log.push_back(fmt::format("{} {}{}", event, milliseconds, describe(parameters)));
    }

private:
    // Writes each parameter as " key=value" in the order of the map, so the name, the duration and
    // the parameters of an event can be compared as one string.
    static std::string describe(const engine::StringMap& parameters)
    {
        std::string text;
        for (const auto& [key, value] : parameters)
            text += fmt::format(" {}={}", key, value);
        return text;
    }

    std::vector<std::string>& _log;
};

class AnalyticsTest : public DatModuleMessagesTest {
protected:
    // Starts at second 0 with an offset of eight hours. Local time then reads 08:00:00 while the
    // GMT value is 0, so the two cannot be mistaken for each other in a session.
    AnalyticsTest()
    {
        engine::Clock::shared().setUtcOffset(8h);
        engine::Clock::shared().fix(0s);
        store._loginData = Value::parse(R"({"data": {"game_server": [{"server_id": 3}]}})");
        store._userDataServer = Value::parse(R"({"user": {"uid": 42}})");
    }

    // Registering is a separate step, because one of the tests needs a session without any plugin.
    void withPlugin()
    {
        engine::PluginRegistry::shared().add("AnalyticsUmeng",
                                             [this] { return std::make_unique<RecordingAnalytics>(events); });
    }

    std::vector<std::string> events;
};

} // namespace

TEST_F(AnalyticsTest, ASessionRunsFromTheEntryToTheLogout)
{
    withPlugin();
    // A fresh store blocks the login, so this call must leave no session behind.
    store.logEvtlogin();
    EXPECT_TRUE(store._analyticsSession.isNull());

    store._analyticsLoginBlocked = false;
    store.logEvtlogin();
    engine::Clock::shared().advance(90);
    // A second login during a session does not restart it: the session still shows second 0 and
    // not 90.
    store.logEvtlogin();
    EXPECT_EQ(store._analyticsSession.toJson(),
              R"({"login":"1970-01-01 08:00:00","logingmt":"0","svr":"3","uid":"42"})");

    // The duration is returned in milliseconds, 90 * 1000 = 90000. Logging out closes the session,
    // so a second logout returns 0 and adds no event.
    EXPECT_EQ(store.logEvtlogout(), 90000);
    EXPECT_EQ(store.logEvtlogout(), 0);
    EXPECT_TRUE(store._analyticsSession.isNull());
    // Numbers in the purchase are turned into text, as the plugin takes string parameters only. No
    // open session is needed for it.
    store.logEvtPurchase(Value::parse(R"({"amount": 6, "item": "gold"})"));
    EXPECT_THAT(events,
                ElementsAre("online 90000 duration=90000 login=1970-01-01 08:00:00 logingmt=0 online=90000 "
                            "onlinegmt=90 svr=3 uid=42",
                            "purchase amount=6 item=gold"));
}

TEST_F(AnalyticsTest, WithoutThePluginNothingIsToldButTheSessionCloses)
{
    store._analyticsLoginBlocked = false;
    store.logEvtlogin();
    engine::Clock::shared().advance(5);
    // Stores the time so far in the session as text in milliseconds: 5 seconds become "5000".
    store.updateOnlineDuration();
    EXPECT_EQ(store._analyticsSession["duration"], Value("5000"));
    // Five seconds have passed, yet 0 is returned because no plugin took the event. The session
    // closes all the same, so the next login starts at 10 and not at 0.
    EXPECT_EQ(store.logEvtlogout(), 0);

    engine::Clock::shared().advance(5);
    store.logEvtlogin();
    EXPECT_EQ(store._analyticsSession["logingmt"], Value("10"));
}

// The code is passed as a number but listed as text, and the port may be either. An unlisted code
// raises an assertion warning and leaves the earlier choice in force.
TEST_F(DatModuleMessagesTest, ChoosesAListedProxy)
{
    store.setProxyServerList(
        R"([{"code": "1", "host": "a.example", "port": "8080"}, {"code": "2", "host": "b", "port": 81}])");
    store.setProxyURL(2);
    EXPECT_EQ(store.getProxyURL(), "b:81");
    store.setProxyURL(3);
    EXPECT_EQ(store.getProxyURL(), "b:81");
    EXPECT_THAT(takeWarnings(), ElementsAre(testing::StartsWith("Assert error")));
}
