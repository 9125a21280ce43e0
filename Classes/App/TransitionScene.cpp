/*
 * Stores which scene comes next, waits for the fade into itself to end, then obtains that scene
 * and replaces itself with it. If there is none, it logs a warning and stays on screen.
 */
#include "App/TransitionScene.h"

#include "App/SceneRegistry.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

void TransitionScene::setNextScene(int id, int parameter)
{
    _nextSceneId = id;
    _parameter = parameter;
}

void TransitionScene::setNextScene(engine::Scene* scene)
{
    _givenScene = scene;
}

void TransitionScene::onEnterTransitionFinished()
{
    engine::Scene::onEnterTransitionFinished();
    scheduleOnce("switch", 0, [this] { switchScene(); });
}

void TransitionScene::switchScene()
{
    engine::Scene* next = nullptr;
    // This id must not reach the registry, which would turn -1 into the arena.
    if (_nextSceneId == kSceneGiven)
        next = _givenScene;
    else
        next = SceneRegistry::make(_nextSceneId, _parameter);
    if (!next) {
        engine::logWarning("The scene switch to id {} has nothing to show", _nextSceneId);
        return;
    }
    engine::Director::shared().replaceScene(next, kSwitchFadeSeconds);
}
