#include "App/GameApplication.h"

#include "App/KitSampler.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/HttpClient.h"

using namespace engine;

namespace {

constexpr float kDesignHeight = 640;
constexpr float kFrameInterval = 1.0f / 60;
constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::seconds kReadTimeout{120};

GameApplication* sharedApp = nullptr;

} // namespace

GameApplication* GameApplication::getSharedApp()
{
    return sharedApp;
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
    Files::shared().setResourceDirectory("res_hd");

    Director& director = Director::shared();
    const Size window = director.frameSize();
    director.setDesignSize({kDesignHeight * window.width / window.height, kDesignHeight});
    director.setFrameInterval(kFrameInterval);

    HttpClient::shared().setConnectTimeout(kConnectTimeout);
    HttpClient::shared().setReadTimeout(kReadTimeout);

    Scene* first = KitSampler::createScene();
    if (!first)
        return false;
    director.replaceScene(first);
    return true;
}

void GameApplication::onEnterBackground()
{
    Director::shared().pause();
    Director::shared().stopAnimation();
    Audio::shared().pauseMusic();
}

void GameApplication::onEnterForeground()
{
    Director::shared().resume();
    Director::shared().startAnimation();
    Audio::shared().resumeMusic();
}
