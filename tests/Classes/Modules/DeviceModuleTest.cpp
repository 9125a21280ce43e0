/*
 * Checks how DeviceModule and TalkingData calls reach Java, what they return when Java answers or
 * stays silent, and which never ask it. FakeJava takes the place of the Java side: it records each
 * call in a list and returns the answers a test has set. The analytics test reads log lines
 * through a replaced sink instead, and the link test needs no fixture because it only examines
 * text.
 */
#include "Modules/DeviceModule.h"

#include "Modules/GameAnalytics.h"
#include "Modules/TalkingData.h"
#include "support/EngineTest.h"
#include "support/FakeJava.h"

#include <gmock/gmock.h>

using engine::JavaArguments;
using engine::JavaValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* kDevice = "com/morvale/tavrosk/DeviceModule";
constexpr const char* kActivity = "com/morvale/tavrosk/tavrosk";

class DeviceModuleTest : public EngineTest {
protected:
    DeviceModuleTest() : java(FakeJava::install()) {}

    /// The one call that `action` made, as class.name signature and its arguments.
    std::pair<std::string, JavaArguments> onlyCall(const std::function<void()>& action)
    {
        // Earlier calls are dropped, so the count below covers this action alone.
        java.calls.clear();
        action();
        EXPECT_EQ(java.calls.size(), 1u);
        // EXPECT lets the function go on after a failure, and ASSERT cannot be used where a value
        // is returned, so the empty list must be caught before front().
        if (java.calls.empty())
            return {};
        const auto& call = java.calls.front();
        return {call.method.className + "." + call.method.name + call.method.signature, call.arguments};
    }

    FakeJava& java;
};

TEST_F(DeviceModuleTest, CallsEachJavaMethodByItsNameAndSignature)
{
    // One expected call: what to run, the full Java name with its signature, and the arguments.
    struct Row {
        std::function<void()> action;
        std::string method;
        JavaArguments arguments;
    };
    const std::string text = "兵营可以收获了";
    const std::vector<Row> rows = {
        {[] { DeviceModule::getMacAddress(); },
         std::string(kDevice) + ".getMacAddress()Ljava/lang/String;",
         {}},
        {[] { DeviceModule::getBatteryLevel(); }, std::string(kDevice) + ".getBatteryLevel()F", {}},
        {[] { DeviceModule::openURL("https://a.b/"); },
         std::string(kDevice) + ".openURL(Ljava/lang/String;)V",
         {std::string("https://a.b/")}},
        {[] { DeviceModule::isAppExists("pkg"); },
         std::string(kDevice) + ".isAppExist(Ljava/lang/String;)I",
         {std::string("pkg")}},
        {[&] { DeviceModule::scheduleLocalNotification(3600, text); },
         std::string(kDevice) + ".scheduleLocalNotification(JLjava/lang/String;)V",
         {std::int64_t{3600}, text}},
        {[&] { DeviceModule::schedulePushReward(0, text); },
         std::string(kDevice) + ".schedulePushReward(JLjava/lang/String;)V",
         {std::int64_t{0}, text}},
        {[&] { DeviceModule::schedulePushVerify(7, text); },
         std::string(kDevice) + ".schedulePushVerify(JLjava/lang/String;)V",
         {std::int64_t{7}, text}},
        {[] { DeviceModule::isFromPushVerify(); }, std::string(kDevice) + ".isFromPushVerify()Z", {}},
        {[] { DeviceModule::addTextview(1, 2, 3, 4); },
         std::string(kActivity) + ".addTextView(IIII)V",
         {std::int32_t{1}, std::int32_t{2}, std::int32_t{3}, std::int32_t{4}}},
        {[] { DeviceModule::setTextviewString("信"); },
         std::string(kActivity) + ".setTextviewString(Ljava/lang/String;)V",
         {std::string("信")}},
        {[] { TalkingData::loginWithAccount("ren"); },
         std::string(kActivity) + ".convertedWithAppKey(Ljava/lang/String;)V",
         {std::string("ren")}},
        {[] { TalkingData::onCustEvent(2); }, std::string(kActivity) + ".onCustEvent(I)V", {std::int32_t{2}}},
        {[] { TalkingData::activiatedWithAppKey(nullptr); },
         std::string(kActivity) + ".activiatedWithAppKey(Ljava/lang/String;)V",
         {std::string()}},
    };
    // No answers are set here, so only the outgoing call is compared, not the result.
    for (const Row& row : rows) {
        const auto [method, arguments] = onlyCall(row.action);
        EXPECT_EQ(method, row.method);
        EXPECT_EQ(arguments, row.arguments) << row.method;
    }
    // Text getters without an answer leave warnings, as the test on missing answers shows; they
    // are expected here and taken away.
    takeWarnings();
}

TEST_F(DeviceModuleTest, ReturnsWhatJavaAnswers)
{
    java.answer("getAppVersion", std::string("1.4.2"));
    java.answer("getBatteryLevel", 0.5f);
    // Java returns an int, and anything but 0 means the app exists; 2 makes sure the code does not
    // compare with 1.
    java.answer("isAppExist", std::int32_t{2});
    java.answer("isFromPushReward", true);
    EXPECT_EQ(DeviceModule::getAppVersion(), "1.4.2");
    EXPECT_EQ(DeviceModule::getBatteryLevel(), 0.5f);
    EXPECT_TRUE(DeviceModule::isAppExists("pkg"));
    EXPECT_TRUE(DeviceModule::isFromPushReward());
}

TEST_F(DeviceModuleTest, MissingTextGettersShowTheBoxAndOthersGiveNothing)
{
    // These three calls find no answer and leave one warning each.
    EXPECT_EQ(DeviceModule::getAppVersion(), "");
    EXPECT_EQ(DeviceModule::getTextviewString(), "");
    DeviceModule::cancelAllLocalNotifications();
    const auto warnings = takeWarnings();
    // Stops the test if the count is wrong, since warnings[0] must exist for the next check.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings[0], HasSubstr("Assert error"));

    // The remaining calls fall back to 0, false or nothing without a warning. The list was emptied
    // by takeWarnings above, so the last check sees only what these add.
    EXPECT_EQ(DeviceModule::getBatteryLevel(), 0);
    EXPECT_FALSE(DeviceModule::openApp("pkg"));
    EXPECT_FALSE(DeviceModule::isAppExists("pkg"));
    EXPECT_FALSE(DeviceModule::isFromPushReward());
    DeviceModule::scheduleLocalNotification(10, "x");
    TalkingData::onCustEvent(1);
    EXPECT_THAT(takeWarnings(), IsEmpty());
}

TEST_F(DeviceModuleTest, SomeAnswersNeverAskJava)
{
    // An answer is ready on purpose: the empty result shows that getIdfa does not ask for it.
    java.answer("getIdfa", std::string("idfa"));
    EXPECT_EQ(DeviceModule::getIdfa(), "");
    EXPECT_EQ(DeviceModule::getReachability(), 1);
    DeviceModule::cancelPushReward();
    DeviceModule::cancelPushVerify();
    TalkingData::onPay("a", "b", 6, "CNY");
    EXPECT_THAT(java.calls, IsEmpty());
}

TEST_F(DeviceModuleTest, GameAnalyticsGoToTheLog)
{
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so the former one must be back before lines goes out of
    // scope. It is restored ahead of the check, whatever that finds.
    const auto former =
        engine::setLogSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    TDCCAccount* account = TDCCAccount::setAccount("u42");
    account->setAccountType(TDCCAccount::kAccountRegistered);
    TDCCVirtualCurrency::onReward(50, "getGold");
    TDCCMission::onFailed("长篠", "fail");
    engine::setLogSink(former);
    EXPECT_THAT(lines,
                ElementsAre("analytics: account u42", "analytics: account u42 type 1",
                            "analytics: reward 50 gold for getGold", "analytics: mission 长篠 failed: fail"));
}

} // namespace

TEST(DeviceModule, OnlyAWebPageOpensFromALink)
{
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://tavrosk.game/invite", true},
        {"http://tavrosk.game/invite?from=1", true},
        {"HTTPS://tavrosk.game/", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"tavrosk.game/invite", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https://a.b/ && rm -rf ~", false},
        {"https://a.b/\nx", false},
        {"ftp://tavrosk.game/", false},
        {"market://details", false},
        {"; rm -rf /", false},
        {" https://x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceModule::isWebLink(c.link), c.opens) << c.link;
}
