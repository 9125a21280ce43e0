/*
 * Builds a scene around a single InfoLayer and, once the entering transition has finished, purges
 * unused sprite frames and textures.
 */
#include "Scenes/Info/InfoScene.h"

#include "App/SceneRegistry.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Scenes/Info/Layers/InfoLayer.h"

bool InfoScene::init()
{
    if (!Scene::init())
        return false;
    InfoLayer* layer = InfoLayer::create();
    // Without its layer the scene reports failure instead of showing empty.
    if (!layer)
        return false;
    addChild(layer);
    return true;
}

void InfoScene::onEnterTransitionFinished()
{
    Scene::onEnterTransitionFinished();
    // What the scene before used is released once this one shows.
    scheduleOnce("removeUnusedResources", 0, [] {
        engine::SpriteFrameCache::shared().purgeUnused();
        engine::TextureCache::shared().purgeUnused();
    });
}

void InfoScene::registerMaker()
{
    // The maker ignores its int argument.
    SceneRegistry::add(kSceneInfo, [](int) -> engine::Scene* { return InfoScene::create(); });
}
