/*
 * Tests the channel plugins against a fake Java side that records each call and can be told which
 * methods answer. Payments travel from a plugin to the fake, and the relay functions play the part
 * of the SDK on the way back. Relayed results reach the listeners only when a frame runs, while
 * payments that fail at once report without one. The flags for a payment under way are static, so
 * the fixture clears them before each test.
 */
#include "App/ChannelPlugins.h"

#include "Engine/Services/PluginRegistry.h"
#include "support/EngineTest.h"
#include "support/FakeJava.h"

#include <gmock/gmock.h>

#include <thread>

using engine::JavaObject;
using engine::PluginRegistry;
using engine::StringMap;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One callback as it arrived, with the thread it ran on, so that a test can check where results
// are delivered.
struct PayResult {
    int code;
    std::string message;
    StringMap productInfo;
    std::thread::id thread;
};

// Keeps its own copies in order of arrival, so results can be checked after the plugin has moved
// on.
class Store : public PayResultListener {
public:
    void onPayResult(int code, const std::string& message, const StringMap& productInfo) override
    {
        results.push_back({code, message, productInfo, std::this_thread::get_id()});
    }

    std::vector<PayResult> results;
};

class ChannelPluginsTest : public EngineTest {
protected:
    ChannelPluginsTest() : java(FakeJava::install())
    {
        // These flags outlive a test. OnePaymentAtATimeUntilItsResultArrives ends with a payment
        // still open, which would make the next test's payment be ignored.
        ProtocolDynamic::m_bPaying = false;
        ProtocolPinMoney::m_bPaying = false;
        // Gives the Java side a payment method; a test that erases this answer gets a channel that
        // cannot pay.
        java.answer("payForProduct", {});
        registerChannelPlugins();
    }

    // Counts by method name alone, over the calls of all plugins together.
    int callsOf(const std::string& name) const
    {
        return static_cast<int>(
            std::count_if(java.calls.begin(), java.calls.end(),
                          [&](const FakeJava::Call& call) { return call.method.name == name; }));
    }

    // Repeated calls give the same plugin and set the same listener again. The pointer is not
    // checked, so the plugin must be registered and able to load.
    DynamicLoginAndPay& channel()
    {
        auto* plugin = PluginRegistry::shared().load<DynamicLoginAndPay>("DynamicLoginAndPay");
        plugin->setPayResultListener(&store);
        return *plugin;
    }

    FakeJava& java;
    Store store;
    const StringMap product{{"Product_Id", "gold_60"}, {"Product_Price", "6"}};
};

TEST_F(ChannelPluginsTest, RegistryMakesEachChannelOnceAndNothingElse)
{
    PluginRegistry& registry = PluginRegistry::shared();
    auto* first = registry.load<ProtocolDynamic>("DynamicLoginAndPay");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(registry.load<ProtocolDynamic>("DynamicLoginAndPay"), first);
    // Checked before other plugins are loaded, as the list must hold exactly one object after two
    // loads.
    EXPECT_THAT(java.created, ElementsAre("com/morvale/tavrosk/plugin/DynamicLoginAndPay"));

    EXPECT_EQ(registry.load("AnalyticsUmeng"), nullptr);
    EXPECT_EQ(registry.load("Dynamic92"), nullptr);
    EXPECT_EQ(registry.load<ProtocolDynamic>("DynamicLingQianGame"), nullptr)
        << "a wallet, not a ProtocolDynamic";
    // The same name works with the right type, so null above came from the type and not from a
    // missing plugin.
    EXPECT_NE(registry.load<ProtocolPinMoney>("DynamicLingQianGame"), nullptr);

    // The class must go missing before the first load, because the registry hands out a plugin it
    // has already made.
    java.missingClasses.insert("com/morvale/tavrosk/plugin/Dynamic91");
    EXPECT_EQ(registry.load("Dynamic91"), nullptr) << "its init fails without the Java class";
}

TEST_F(ChannelPluginsTest, ChannelsNameThemselves)
{
    PluginRegistry& registry = PluginRegistry::shared();
    struct Row {
        const char* name;
        const char* version;
    };
    for (const Row& row :
         {Row{"DynamicLoginAndPay", "v0.1.01"}, Row{"DynamicLingQianGame", "v0.1.01"},
          Row{"Dynamic91", "Dynamic91, v0.1.01 , subclass should override this interface!"}}) {
        engine::Plugin* plugin = registry.load(row.name);
        ASSERT_NE(plugin, nullptr) << row.name;
        EXPECT_EQ(plugin->getPluginName(), row.name);
        EXPECT_EQ(plugin->getPluginVersion(), row.version);
    }
    EXPECT_EQ(registry.load<ProtocolDynamic>("DynamicLoginAndPay")->getPluginAbility(), 4);
    EXPECT_EQ(registry.load<ProtocolPinMoney>("DynamicLingQianGame")->getPluginAbility(), 4);
    // The ability of 4 is answered without asking Java.
    EXPECT_EQ(callsOf("getPluginAbility"), 0);
}

TEST_F(ChannelPluginsTest, OnePaymentAtATimeUntilItsResultArrives)
{
    DynamicLoginAndPay& plugin = channel();
    plugin.payForProduct(product);
    // This one is dropped while the first is open. The argument check below shows that Java got
    // the first product.
    plugin.payForProduct({{"Product_Id", "gold_300"}});
    EXPECT_EQ(callsOf("payForProduct"), 1);
    EXPECT_TRUE(ProtocolDynamic::m_bPaying);
    ASSERT_EQ(java.calls.back().arguments.size(), 1u);
    EXPECT_EQ(std::get<StringMap>(java.calls.back().arguments[0]), product);

    relayChannelPayResult(plugin.javaObject(), 0, "ok");
    EXPECT_THAT(store.results, IsEmpty()) << "results wait for the next frame";
    runFrames(1);
    ASSERT_EQ(store.results.size(), 1u);
    EXPECT_EQ(store.results[0].code, 0);
    EXPECT_EQ(store.results[0].message, "ok");
    // The relay passes only a code and a message, so the product comes from what the plugin
    // remembered.
    EXPECT_EQ(store.results[0].productInfo, product);
    EXPECT_FALSE(ProtocolDynamic::m_bPaying);

    // With the result delivered, the next payment goes through and the count rises to 2.
    plugin.payForProduct({{"Product_Id", "gold_300"}});
    EXPECT_EQ(callsOf("payForProduct"), 2);
}

TEST_F(ChannelPluginsTest, ResultsFromAnotherThreadReachTheListenerOnTheMainThread)
{
    DynamicLoginAndPay& plugin = channel();
    plugin.payForProduct(product);
    std::thread sdk([&] { relayChannelPayResult(plugin.javaObject(), 3, "cancelled"); });
    // Joining first makes sure the result is waiting before the frame runs.
    sdk.join();
    runFrames(1);
    ASSERT_EQ(store.results.size(), 1u);
    EXPECT_EQ(store.results[0].code, 3);
    // The relay ran on the other thread, but the listener must be called on the one that runs the
    // frames.
    EXPECT_EQ(store.results[0].thread, std::this_thread::get_id());
}

TEST_F(ChannelPluginsTest, AnEmptyProductFailsAtOnceAndBlocksNothing)
{
    channel().payForProduct({});
    // No frame has run, so the failure was reported within the call itself.
    ASSERT_EQ(store.results.size(), 1u);
    EXPECT_EQ(store.results[0].code, 1);
    EXPECT_EQ(store.results[0].message, "Product info error");
    EXPECT_FALSE(ProtocolDynamic::m_bPaying);
    EXPECT_EQ(callsOf("payForProduct"), 0);
}

TEST_F(ChannelPluginsTest, AChannelWithoutPaymentFailsAtOnceAndBlocksNothing)
{
    // Must come before the payment, since the fixture has set this answer for every test.
    java.answers.erase("payForProduct");
    auto* wallet = PluginRegistry::shared().load<ProtocolPinMoney>("DynamicLingQianGame");
    wallet->setPayResultListener(&store);
    wallet->payForProduct(product);
    ASSERT_EQ(store.results.size(), 1u);
    EXPECT_EQ(store.results[0].code, 1);
    EXPECT_EQ(store.results[0].productInfo, product);
    EXPECT_FALSE(ProtocolPinMoney::m_bPaying);

    // The other family of channels behaves the same. Both report to one store, hence two results.
    channel().payForProduct(product);
    EXPECT_EQ(store.results.size(), 2u);
    EXPECT_FALSE(ProtocolDynamic::m_bPaying);
}

TEST_F(ChannelPluginsTest, ResultsReachOnlyTheListenersOfTheirOwnPlugin)
{
    struct Login : LoginResultListener {
        void onLoginResult(int code, const std::string&, const std::string& user, const std::string&) override
        {
            heard.push_back(std::to_string(code) + " " + user);
        }
        std::vector<std::string> heard;
    } login;
    struct Logout : LogoutListener {
        void onLogoutResult() override { ++count; }
        int count = 0;
    } logout;

    DynamicLoginAndPay& plugin = channel();
    plugin.setLoginResultListener(&login);
    plugin.setLogoutResultListener(&logout);
    relayChannelLoginResult(plugin.javaObject(), 0, "ok", "u1", "token");
    // No plugin owns this object, so its login must reach nobody, although the code and message
    // match a real one.
    relayChannelLoginResult(JavaObject{99}, 0, "ok", "stranger", "token");
    relayChannelLogout(plugin.javaObject());
    runFrames(1);
    EXPECT_THAT(login.heard, ElementsAre("0 u1"));
    EXPECT_EQ(logout.count, 1);

    // After the listener is taken away, a further login is dropped and the list stays as it was.
    plugin.setLoginResultListener(nullptr);
    relayChannelLoginResult(plugin.javaObject(), 0, "ok", "u2", "token");
    runFrames(1);
    EXPECT_THAT(login.heard, ElementsAre("0 u1"));
}

TEST_F(ChannelPluginsTest, EmptyMapsStayOnThisSide)
{
    DynamicLoginAndPay& plugin = channel();
    plugin.configDeveloperInfo({});
    plugin.share({});
    // Neither count can be negative, so a sum of 0 means that both calls were held back.
    EXPECT_EQ(callsOf("configDeveloperInfo") + callsOf("share"), 0);

    // A filled map does reach Java, so the zero above is due to the maps being empty.
    plugin.configDeveloperInfo({{"loginServer", "http://127.0.0.1/"}});
    EXPECT_EQ(callsOf("configDeveloperInfo"), 1);
}

} // namespace
