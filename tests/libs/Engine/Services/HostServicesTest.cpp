#include "Engine/Services/Assert.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/CredentialStore.h"
#include "Engine/Services/PluginProtocols.h"
#include "Engine/Services/PluginRegistry.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Calls = std::vector<std::string>;

/// The fixture's record of what reached the host, which may still be called while the engine shuts down.
class HostServicesTest : public EngineTest {
protected:
    // Each recorder holds its own reference, so the list lives until the last of them is gone.
    std::shared_ptr<Calls> _calls = std::make_shared<Calls>();
};

struct RecordingDevice : AudioDevice {
    explicit RecordingDevice(std::shared_ptr<Calls> calls) : calls(std::move(calls)) {}

    void playMusic(const std::string& path, bool) override { calls->push_back("music " + path); }
    void stopMusic() override { calls->push_back("stop music"); }
    void setMusicPaused(bool paused) override { calls->push_back(paused ? "pause" : "resume"); }
    void setMusicVolume(float volume) override { calls->push_back(fmt::format("music at {}", volume)); }
    void playEffect(int id, const std::string&) override { calls->push_back(fmt::format("effect {}", id)); }
    void stopEffect(int id) override { calls->push_back(fmt::format("stop {}", id)); }
    void setEffectsVolume(float volume) override { calls->push_back(fmt::format("effects at {}", volume)); }

    std::shared_ptr<Calls> calls;
};

TEST_F(HostServicesTest, AudioPassesOnOnlyWhatCanBePlayed)
{
    writeFile("gong.ogg", "");
    Audio& audio = Audio::shared();
    audio.setMusicVolume(0.5f);
    // Volumes end at 1, so the device is told 1 and not 7.
    audio.setEffectsVolume(7);
    audio.playMusic("gong.ogg", true);
    // A new device first hears both volumes set earlier. The music asked for while there was none
    // is not started: the first "music" line comes only after "pause".
    audio.setDevice(std::make_unique<RecordingDevice>(_calls));

    audio.stopEffect(audio.playEffect("gong.ogg"));
    // An empty path plays nothing, and stopping what was returned for it does not reach the device
    // either.
    audio.stopEffect(audio.playEffect(""));
    audio.pauseMusic();
    // The pause outlasts a change of music, so the device gets "pause" again right after the new
    // piece.
    audio.playMusic("gong.ogg", true);
    audio.resumeMusic();
    // A missing file stops the current piece and leaves one warning.
    audio.playMusic("lost.ogg", true);

    EXPECT_THAT(*_calls,
                ElementsAre("music at 0.5", "effects at 1", "effect 1", "stop 1", "pause",
                            "music " + (folder() / "gong.ogg").string(), "pause", "resume", "stop music"));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("lost.ogg")));
}

TEST_F(HostServicesTest, AFailedAssertionIsShownAndLoggedAndTheCodeGoesOn)
{
    setAssertionPresenter([this](const std::string& title, const std::string& text) {
        *_calls = {title, text};
    });
    // The macro reports the line where it stands, which is the next one.
    const int line = __LINE__ + 1;
    ENGINE_ASSERT(line < 0);
    ENGINE_ASSERT(line > 0);

    // GoogleTest turns the body of each test into a method named TestBody.
    const std::string text = fmt::format("{} function:TestBody line:{}", __FILE__, line);
    EXPECT_THAT(*_calls, ElementsAre("Assert error", text));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(text)));
}

TEST_F(HostServicesTest, WithoutAKeyringASecretStaysInMemory)
{
    CredentialStore::shared().write("password", "plum");
    EXPECT_EQ(CredentialStore::shared().read("password"), "plum");
    CredentialStore::shared().remove("password");
    EXPECT_FALSE(CredentialStore::shared().read("password"));
}

constexpr auto kShopObject = JavaObject{5};

/// A Java side with the one class "Shop", whose one method is "getPluginName".
struct ShopOnlyJava : JavaHost {
    explicit ShopOnlyJava(std::shared_ptr<Calls> calls) : calls(std::move(calls)) {}

    std::optional<JavaValue> call(JavaObject, const JavaMethod& method, const JavaArguments&) override
    {
        calls->push_back(method.name);
        // No value stands for a method that the Java side does not have.
        return method.name == "getPluginName" ? std::optional<JavaValue>("shop") : std::nullopt;
    }
    JavaObject createObject(const std::string& name) override
    {
        return name == "Shop" ? kShopObject : JavaObject::None;
    }
    void releaseObject(JavaObject) override { calls->push_back("release"); }

    std::shared_ptr<Calls> calls;
};

// Leaves getPluginName() to the base class, which asks Java for it.
struct BarePlugin : Plugin {
    using Plugin::Plugin;
    std::string getPluginVersion() override { return "1"; }
};

TEST_F(HostServicesTest, TheBridgeReportsMissingMethodsAndHoldsBackWrongArguments)
{
    JavaBridge& bridge = JavaBridge::shared();
    // Without a host the call gives no value and, as the single warning below shows, no report.
    EXPECT_FALSE(bridge.callStatic({"Shop", "getPluginName", "()Ljava/lang/String;"}));

    bridge.setHost(std::make_unique<ShopOnlyJava>(_calls));
    // The signature asks for a long, a String and a byte array, and returns a boolean.
    const JavaMethod remind{"Shop", "remind", "(JLjava/lang/String;[B)Z"};
    EXPECT_FALSE(bridge.callStatic(remind, {std::int64_t{1}, "tea", JavaBytes{1}}));
    // A plain 1 is an int where the signature has J, so the call never reaches the host and
    // "remind" is recorded once.
    EXPECT_FALSE(bridge.callStatic(remind, {1, "tea", JavaBytes{1}}));
    EXPECT_THAT(*_calls, ElementsAre("remind"));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("Shop.remind")));
}

TEST_F(HostServicesTest, APluginIsMadeOnceAndHearsOnlyItsOwnJavaObject)
{
    JavaBridge::shared().setHost(std::make_unique<ShopOnlyJava>(_calls));
    // The optional lets the test destroy the registry while a relayed call is still waiting.
    std::optional<PluginRegistry> registry(std::in_place);
    for (const char* name : {"Shop", "Absent"})
        registry->add(name, [name] { return std::make_unique<BarePlugin>(name); });

    Plugin* shop = registry->load("Shop");
    ASSERT_TRUE(shop);
    EXPECT_EQ(registry->load<BarePlugin>("Shop"), shop);
    EXPECT_FALSE(registry->load<PurchasePlugin>("Shop"));
    // "Absent" has a factory but no Java object, while "Unknown" was never added; both load as
    // null.
    EXPECT_FALSE(registry->load("Absent"));
    EXPECT_FALSE(registry->load("Unknown"));

    Calls heard;
    const auto hear = [&](Plugin& plugin) { heard.push_back(plugin.getPluginName()); };
    // Java may call from a thread of its own. The handlers must wait for the next frame, and of
    // the three only the first has both the right plugin type and the right object.
    std::thread([&] {
        registry->relay<BarePlugin>(kShopObject, hear);
        registry->relay<PurchasePlugin>(kShopObject, hear);
        registry->relay<BarePlugin>(JavaObject{6}, hear);
    }).join();
    EXPECT_TRUE(heard.empty());
    runFrames(1);
    EXPECT_THAT(heard, ElementsAre("shop"));

    registry->relay<BarePlugin>(kShopObject, hear);
    // Destroying the registry drops the call that still waits and releases the Java object. Had
    // the handler run, a second "getPluginName" would be in the list.
    registry.reset();
    runFrames(1);
    EXPECT_THAT(*_calls, ElementsAre("getPluginName", "release"));
}

} // namespace
