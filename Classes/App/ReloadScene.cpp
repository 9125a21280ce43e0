#include "App/ReloadScene.h"

#include "App/SceneIds.h"
#include "App/SceneRegistry.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"

namespace {

constexpr float kStepSeconds = 0.2f;
/// Long enough for the fade in and for the player to see that the game starts again.
constexpr float kPauseSeconds = 3.0f;

} // namespace

void ReloadScene::restart()
{
    if (auto* scene = create())
        engine::Director::shared().replaceScene(scene, kFadeSeconds);
}

bool ReloadScene::init()
{
    if (!engine::Scene::init())
        return false;
    schedule("restart", kStepSeconds, [this](float dt) { step(dt); });
    return true;
}

void ReloadScene::step(float dt)
{
    _elapsed += dt;
    if (_elapsed <= kPauseSeconds)
        return;
    unschedule("restart");
    restartNow();
}

void ReloadScene::restartNow()
{
    DatModule* store = DatModule::sharedDatModule();
    store->unschedulePushReward();
    // The session record goes with the store, so the session is closed first.
    store->logEvtlogout();
    DatModule::purgeDatModule();
    engine::SpriteFrameCache::shared().purgeUnused();
    engine::TextureCache::shared().purgeUnused();
    if (engine::Scene* title = SceneRegistry::make(kSceneTitle, -1))
        engine::Director::shared().replaceScene(title, kFadeSeconds);
}
