/*
 * Runs DeviceModule and the two plugins on the desktop Java host and reads their effects back from
 * the log, the settings and a listener. The fixture installs the host and gathers log lines, so a
 * notification or an opened link can be checked as text. The link and address tests call their
 * functions directly and need no fixture.
 */
#include "desktop/java/JavaHost.h"
#include "desktop/java/PracticeChannel.h"

#include "App/ChannelPlugins.h"
#include "Engine/Services/PluginRegistry.h"
#include "Engine/Services/Settings.h"
#include "Modules/DeviceModule.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <regex>

using namespace desktop;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class JavaHostTest : public EngineTest {
protected:
    JavaHostTest()
    {
        installJavaHost();
        // The sink writes to this fixture's lines, so the former sink is kept and put back before
        // the fixture goes away. Lines logged while the host is installed come earlier and are not
        // gathered.
        _former =
            engine::setLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~JavaHostTest() override { engine::setLogSink(_former); }

    std::vector<std::string> lines;

private:
    engine::LogSink _former;
};

TEST(WebLink, OnlyHttpAndHttpsOpen)
{
    struct Row {
        const char* url;
        bool opens;
    };
    // The scheme's case does not matter, but it must start the text and be followed by two
    // slashes. A line break further on refuses the link as well.
    for (const Row& row : {Row{"https://example.invalid/a?b=1", true}, Row{"HTTP://example.invalid", true},
                           Row{"file:///etc/passwd", false}, Row{"javascript:alert(1)", false},
                           Row{"https:example.invalid", false}, Row{"-https://x", false},
                           Row{"https://x/\n--help", false}, Row{"", false}})
        EXPECT_EQ(isWebLink(row.url), row.opens) << row.url;
}

TEST(MacAddress, IsLocallyAdministeredAndRandom)
{
    const std::string address = makeMacAddress();
    EXPECT_TRUE(std::regex_match(address, std::regex("[0-9a-f]{2}(:[0-9a-f]{2}){5}"))) << address;
    const int first = std::stoi(address.substr(0, 2), nullptr, 16);
    // The low two bits of the first byte are tested: 0x5e gives 2 and passes, while 0x5c gives 0
    // and fails.
    EXPECT_EQ(first & 0x03, 0x02) << "local, and not a group address";
    EXPECT_NE(makeMacAddress(), address);
}

TEST_F(JavaHostTest, DeviceDataIsMadeUpAndKept)
{
    const std::string address = DeviceModule::getMacAddress();
    // A second call must give the same address, which is also stored in the settings.
    EXPECT_EQ(DeviceModule::getMacAddress(), address);
    EXPECT_EQ(engine::Settings::shared().getString(kMacAddressKey), address);
    EXPECT_FALSE(DeviceModule::getAppVersion().empty());
    EXPECT_EQ(DeviceModule::getLocale(), "zh_CN");
    EXPECT_TRUE(DeviceModule::isWiFiActive());
    EXPECT_FALSE(DeviceModule::isAppExists("any"));
}

TEST_F(JavaHostTest, NotificationsAndLinksGoToTheLog)
{
    DeviceModule::scheduleLocalNotification(3600, "兵营可以收获了");
    DeviceModule::cancelAllLocalNotifications();
    DeviceModule::openURL("https://example.invalid/");
    DeviceModule::openURL("file:///etc/passwd");
    EXPECT_THAT(lines, Contains("device: notification in 3600 s: 兵营可以收获了"));
    EXPECT_THAT(lines, Contains("device: notifications cancelled"));
    EXPECT_THAT(lines, Contains("device: link https://example.invalid/"));
    // Searches all gathered lines, so the refused file link may not appear even in a message about
    // its refusal.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("passwd"))));
}

TEST_F(JavaHostTest, AJourneyChoosesTheLaunchSource)
{
    EXPECT_FALSE(DeviceModule::isFromPushReward());
    setLaunchSource(LaunchSource::PushReward);
    EXPECT_TRUE(DeviceModule::isFromPushReward());
    // One source is held at a time: choosing PushReward leaves the PushVerify question false.
    EXPECT_FALSE(DeviceModule::isFromPushVerify());
    setLaunchSource(LaunchSource::PushVerify);
    EXPECT_TRUE(DeviceModule::isFromPushVerify());
}

TEST_F(JavaHostTest, TheTextViewKeepsItsText)
{
    DeviceModule::setTextviewString("阁下");
    EXPECT_EQ(DeviceModule::getTextviewString(), "阁下");
    DeviceModule::removeTextview();
    EXPECT_EQ(DeviceModule::getTextviewString(), "");
}

TEST_F(JavaHostTest, ThePracticeChannelLogsInAndPaysWithoutShowingSecrets)
{
    // One object takes both results. Codes start at -1, so a 0 later proves that the callback ran.
    struct Listener : LoginResultListener, PayResultListener {
        void onLoginResult(int code, const std::string&, const std::string& user,
                           const std::string& token) override
        {
            login = {code, user, token};
        }
        void onPayResult(int code, const std::string&, const engine::StringMap& product) override
        {
            pay = {code, product.at("Product_Id")};
        }
        std::tuple<int, std::string, std::string> login{-1, "", ""};
        std::pair<int, std::string> pay{-1, ""};
    } listener;

    auto* channel = engine::PluginRegistry::shared().load<ProtocolDynamic>("DynamicLoginAndPay");
    ASSERT_NE(channel, nullptr);
    channel->setLoginResultListener(&listener);
    channel->setPayResultListener(&listener);
    channel->configDeveloperInfo({{"APP_SECRET", "0123456789abcdef"}});
    channel->login();
    channel->payForProduct({{"Product_Id", "gold_60"}});
    // Both results must have reached the listener by the end of this one frame.
    runFrames(1);

    const auto& [code, user, token] = listener.login;
    EXPECT_EQ(code, 0);
    EXPECT_EQ(user, engine::Settings::shared().getString(kPracticeAccountKey));
    // The length check also gives the log check below its meaning, since an empty token would be
    // found in every line.
    EXPECT_EQ(token.size(), 32u);
    EXPECT_TRUE(channel->isLogined());
    EXPECT_EQ(listener.pay, std::make_pair(0, std::string("gold_60")));
    EXPECT_FALSE(ProtocolDynamic::m_bPaying);
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr(token)));
        EXPECT_THAT(line, Not(HasSubstr("0123456789abcdef")));
    }
    // The listener is a local of this test, so the channel must let go of it before it is
    // destroyed.
    channel->setLoginResultListener(nullptr);
    channel->setPayResultListener(nullptr);
}

TEST_F(JavaHostTest, AnalyticsPluginWritesToTheLog)
{
    auto* analytics = engine::PluginRegistry::shared().load<engine::AnalyticsPlugin>("AnalyticsUmeng");
    ASSERT_NE(analytics, nullptr);
    analytics->startSession("0123456789abcdef01234567");
    analytics->logTimedEvent("online", 5000, {{"uid", "u1"}});
    EXPECT_THAT(lines, Contains("analytics: online for 5000 ms uid=u1"));
    // Looks for the key's first 16 characters, so a shortened key in the log would fail too.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("0123456789abcdef"))));
}

} // namespace
