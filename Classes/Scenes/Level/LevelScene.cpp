#include "Scenes/Level/LevelScene.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Services/Settings.h"
#include "Scenes/Level/Layers/LevelLayer.h"

LevelScene* LevelScene::create(int level)
{
    LevelLayer* map = LevelLayer::createWithID(level);
    if (!map)
        return nullptr;
    auto* scene = engine::make<LevelScene>();
    scene->addChild(map);
    engine::Settings::shared().setInt(kDefaultLevelSetting, level);
    engine::Settings::shared().flush();
    return scene;
}

LevelScene* LevelScene::create()
{
    return create(engine::Settings::shared().getInt(kDefaultLevelSetting, 0));
}

void LevelScene::onEnterTransitionFinished()
{
    engine::Scene::onEnterTransitionFinished();
    // What the previous scene drew is no longer needed once the map shows.
    scheduleOnce("purge", 0, [] {
        engine::SpriteFrameCache::shared().purgeUnused();
        engine::TextureCache::shared().purgeUnused();
    });
}
