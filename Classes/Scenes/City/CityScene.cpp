/*
 * Builds the town's core as the scene's only child, failing when it cannot be made, and registers
 * a maker that ignores its number argument.
 */
#include "Scenes/City/CityScene.h"

#include "App/SceneRegistry.h"
#include "Scenes/City/Layers/CityCore.h"
#include "Scenes/City/Layers/CityTags.h"

bool CityScene::init()
{
    if (!Scene::init())
        return false;
    JsonBox::Value unused;
    _core = CityCore::create(&unused);
    if (!_core)
        return false;
    addChild(_core, city::kZCore, city::kTagCore);
    return true;
}

void CityScene::registerMaker()
{
    SceneRegistry::add(kSceneCity, [](int) -> engine::Scene* { return CityScene::create(); });
}
