/*
 * Connects the game to the engine's application callbacks. Launch prepares files, screen, network
 * timeouts and scene makers, and only then shows the first scene. Going to the background pauses
 * everything and plans the local notifications; coming back resumes it and may switch to the city
 * with a popup flag raised. A logout reported by a channel restarts the session and then logs out
 * of the channel.
 */
#include "App/GameApplication.h"

#include "App/KitSampler.h"
#include "App/LocalNotifications.h"
#include "App/ProtocolDynamic.h"
#include "App/ReloadScene.h"
#include "App/SceneRegistry.h"
#include "App/TransitionScene.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/PluginRegistry.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Words.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/SndModule.h"
#include "Modules/TalkingData.h"
#include "Scenes/Arena/ArenaScene.h"
#include "Scenes/Battle/BattleScene.h"
#include "Scenes/City/CityScene.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/Info/InfoScene.h"
#include "Scenes/Level/LevelScene.h"
#include "Scenes/Title/SplashScene.h"
#include "Scenes/Title/TitleScene.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {

constexpr float kDesignHeight = 640;
constexpr float kFrameInterval = 1.0f / 60;
constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::seconds kReadTimeout{120};
constexpr std::size_t kAnalyticsKeyLength = 24;
constexpr const char* kWordList = "text/words.txt";

// Not owned here: the constructor sets it and the destructor clears it.
GameApplication* sharedApp = nullptr;
// Read once, in onLaunch, so startOnKitSampler has an effect only when it is called before launch.
bool startsOnKitSampler = false;

// Accepts exactly 24 hexadecimal digits, in either case. The lambda takes an unsigned char because
// isxdigit is undefined for the negative values that a plain char can hold.
bool isAnalyticsKey(const std::string& key)
{
    return key.size() == kAnalyticsKeyLength &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

/// A build without the analytics plugin has no sessions to report.
void startAnalyticsSession()
{
    auto* analytics = PluginRegistry::shared().load<AnalyticsPlugin>(GameApplication::kAnalyticsPlugin);
    if (!analytics)
        return;
    const std::string key = Settings::shared().getString(GameApplication::kAnalyticsKeySetting);
    if (!isAnalyticsKey(key)) {
        // The message names the setting and the expected length but leaves out the value that was
        // found.
        logWarning("The setting {} holds no key of {} hexadecimal digits; analytics has no session",
                   GameApplication::kAnalyticsKeySetting, kAnalyticsKeyLength);
        return;
    }
    analytics->startSession(key);
}

void switchToCity()
{
    // When no transition can be made, the current scene simply stays.
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(kSceneCity, -1);
        Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}

} // namespace

GameApplication* GameApplication::getSharedApp()
{
    return sharedApp;
}

void GameApplication::startOnKitSampler(bool kit)
{
    startsOnKitSampler = kit;
}

GameApplication::GameApplication()
{
    sharedApp = this;
}

GameApplication::~GameApplication()
{
    sharedApp = nullptr;
}

bool GameApplication::onLaunch()
{
    startAnalyticsSession();
    Files::shared().setResourceDirectory("res_hd");
    // Lines of Chinese break between these words, from the story's first page on.
    if (const std::optional<std::string> words = Files::shared().read(kWordList))
        Words::shared().load(*words);

    Director& director = Director::shared();
    const Size window = director.frameSize();
    // The height is fixed at 640 and the width follows the shape of the window: 1920 by 1080 gives
    // 640 * 1920 / 1080, about 1138 units.
    director.setDesignSize({kDesignHeight * window.width / window.height, kDesignHeight});
    director.setFrameInterval(kFrameInterval);

    HttpClient::shared().setConnectTimeout(kConnectTimeout);
    HttpClient::shared().setReadTimeout(kReadTimeout);
    BattleScene::registerScene();

    // The makers are registered before the first scene is shown, so that scene can already lead to
    // any of these.
    SceneRegistry::add(kSceneTitle, [](int) -> Scene* { return TitleScene::create(); });
    CityScene::registerMaker();
    ArenaScene::registerMaker();
    InfoScene::registerMaker();
    // A negative level is the one shown last.
    SceneRegistry::add(kSceneLevel, [](int level) -> Scene* {
        return level < 0 ? LevelScene::create() : LevelScene::create(level);
    });

    // Without a first scene the launch reports failure, and the activation call further down is
    // not reached.
    Scene* first = startsOnKitSampler ? KitSampler::createScene() : SplashScene::scene();
    if (!first)
        return false;
    director.replaceScene(first);

    TalkingData::activiatedWithAppKey(DatModuleUtil::getTalkingDataChannelID().c_str());
    return true;
}

void GameApplication::onEnterBackground()
{
    Director::shared().pause();
    Director::shared().stopAnimation();
    Audio::shared().pauseMusic();
    // The plan is made anew each time the game leaves the screen, so the delays until the barrack
    // and house collections are counted from this moment.
    planLocalNotifications();
}

void GameApplication::onEnterForeground()
{
    // Undoes the three pausing steps of onEnterBackground before looking at what brought the
    // player back.
    Director::shared().resume();
    Director::shared().startAnimation();
    Audio::shared().resumeMusic();

    // The city opens the popup of the notification that brought the player back.
    DatModule& store = *DatModule::sharedDatModule();
    if (DeviceModule::isFromPushReward() && store.isPushRewardScheduled()) {
        // The flag goes up before the switch, so it is already set when the new city is built.
        CityHud::s_bPopupPushReward = true;
        switchToCity();
    }
    // The reminder leads to the city only while the address is still unverified; a player who has
    // verified it in the meantime stays where they are.
    if (!store.isVerifiedEmail() && DeviceModule::isFromPushVerify()) {
        CityHud::s_bPopupPushVerify = true;
        switchToCity();
    }
}

void GameApplication::reloadScene()
{
    SndModule::sharedSndModule()->playEffect("sfx_click");
    ReloadScene::restart();
}

void GameApplication::onLogoutResult()
{
    // The restart comes first and happens in any case. The channel's own logout follows only when
    // a protocol is configured and its plugin loads as a ProtocolDynamic.
    reloadScene();
    const std::string protocol = DatModuleUtil::getProtocolType();
    if (protocol.empty())
        return;
    if (auto* channel = PluginRegistry::shared().load<ProtocolDynamic>(protocol))
        channel->logout();
}
