/*
 * Joins the replay core, its HUD and a background into one scene, and looks after music, cached
 * pictures and game speed as the scene comes and goes.
 */
#include "Scenes/Battle/BattleScene.h"

#include "App/SceneRegistry.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Scene/Scheduler.h"
#include "Modules/SndModule.h"
#include "Scenes/Battle/BattleBg.h"
#include "Scenes/Battle/BattleCore.h"
#include "Scenes/Battle/Layers/BattleHud.h"
#include "Scenes/Battle/Units/CorpUnit.h"

using namespace engine;

void BattleScene::registerScene()
{
    SceneRegistry::add(kSceneBattle, [](int) -> Scene* { return BattleScene::create(); });
    // The core makes its sides through this hook, so it has to be set before a battle builds its
    // field.
    BattleCore::setSideMaker(&CorpUnit::makeSide);
}

bool BattleScene::init()
{
    if (!Scene::init())
        return false;
    BattleCore* core = BattleCore::create();
    BattleHud* hud = core ? BattleHud::create() : nullptr;
    // Covers a failed core too, since no HUD is made then; a failed background below merely leaves
    // the field bare.
    if (!hud)
        return false;
    hud->setBattleRef(core);
    core->setHud(hud);
    if (BattleBg* background = BattleBg::create())
        addChild(background, 0, kTagBackground);
    addChild(core, 1, kTagCore);
    return true;
}

void BattleScene::onEnter()
{
    Scene::onEnter();
    SndModule::sharedSndModule()->playBackgroundMusic("battlebgm", true, true);
}

void BattleScene::onEnterTransitionFinished()
{
    Scene::onEnterTransitionFinished();
    // Waits for the end of the transition, because the outgoing scene may hold its pictures until
    // then.
    scheduleOnce("battle_purge", 0, [] {
        SpriteFrameCache::shared().purgeUnused();
        TextureCache::shared().purgeUnused();
    });
}

void BattleScene::onExit()
{
    // However the battle is left, the rest of the game runs at its own pace.
    Scheduler::shared().setTimeScale(1.0f);
    Scene::onExit();
}
