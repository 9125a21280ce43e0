/*
 * Runs the start picture as a small state machine advanced once a tick. Left alone, it goes from
 * the hold through the fade-out to the choice of scene; a touch hides the picture at once and
 * leads through a blank wait, which a second touch cuts short. _counter counts the ticks of the
 * current step and goes back to zero when a step ends by time or by touch.
 */
#include "Scenes/Title/SplashScene.h"

#include "Modules/DeviceModule.h"
#include "Modules/SndModule.h"
#include "Scenes/Title/StoryScene.h"
#include "Scenes/Title/TitleScene.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Settings.h"

namespace {

constexpr const char* kStartPicture = "Default-Landscape.png";

} // namespace

std::string SplashScene::storyShownKey()
{
    // Version "2.1" gives "showstory_2.1", so an update finds no such setting and tells the story
    // again.
    return "showstory_" + DeviceModule::getAppVersion();
}

engine::Scene* SplashScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    if (SplashScene* splash = create())
        scene->addChild(splash);
    return scene;
}

SplashScene* SplashScene::create()
{
    return engine::make<SplashScene>();
}

bool SplashScene::init()
{
    if (!TickedLayer::init())
        return false;
    const engine::Size window = engine::Director::shared().windowSize();
    _picture = engine::Sprite::create(kStartPicture);
    // Without the picture the steps still run on their ticks, and the scene moves on as usual.
    if (_picture) {
        _picture->setPosition({window.width / 2, window.height / 2});
        addChild(_picture, 0);
    }
    return true;
}

void SplashScene::onEnter()
{
    TickedLayer::onEnter();
    SndModule::sharedSndModule()->loadSoundData();
}

void SplashScene::tick()
{
    ++_counter;
    switch (_step) {
    case kStepHold:
        // Tested after the increment: ticks 1 to 45 hold, and the 46th moves on.
        if (_counter > kFadeTicks) {
            _counter = 0;
            _step = kStepFadeOut;
        }
        break;
    case kStepFadeOut:
        if (_counter > kFadeTicks) {
            _counter = 0;
            hidePicture();
            _step = kStepChoose;
        } else if (_picture) {
            _picture->setOpacity(fadedOut(_counter));
        }
        break;
    case kStepBlankWait:
        if (_counter > kFadeTicks) {
            _counter = 0;
            _step = kStepChoose;
        }
        break;
    case kStepChoose:
        chooseNextScene();
        break;
    case kStepLeaving:
        break;
    }
}

void SplashScene::onTouchEnded(const engine::Touch&)
{
    if (_step == kStepHold || _step == kStepFadeOut) {
        _counter = 0;
        hidePicture();
        _step = kStepBlankWait;
    } else if (_step == kStepBlankWait) {
        _counter = 0;
        chooseNextScene();
    }
}

void SplashScene::hidePicture()
{
    if (_picture)
        _picture->setVisible(false);
}

void SplashScene::chooseNextScene()
{
    // Set before the scene is replaced, so that further ticks or touches cannot replace it a
    // second time.
    _step = kStepLeaving;
    engine::Settings& settings = engine::Settings::shared();
    const std::string key = storyShownKey();
    if (settings.getBool(key, false)) {
        replaceWith(TitleScene::create());
        return;
    }
    // Written before the story starts, so that a story left half-way is not told again for this version.
    settings.setBool(key, true);
    settings.flush();
    replaceWith(StoryScene::scene());
}
