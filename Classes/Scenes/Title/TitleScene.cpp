/*
 * Loads the title layer from its scene file, lets the channel plugin, if there is one, know that
 * the login has been reached, and frees unused pictures at both ends of the scene's life: once
 * after the transition in and again on exit.
 */
#include "Scenes/Title/TitleScene.h"

#include "App/ProtocolDynamic.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/Title/Layers/TitleLayer.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Services/PluginRegistry.h"

namespace {

void purgeUnusedPictures()
{
    engine::SpriteFrameCache::shared().purgeUnused();
    engine::TextureCache::shared().purgeUnused();
}

} // namespace

TitleScene* TitleScene::create()
{
    return engine::make<TitleScene>();
}

bool TitleScene::init()
{
    if (!Scene::init())
        return false;
    engine::LoaderLibrary* library = engine::LoaderLibrary::create();
    MenuRegistry::shared().registerLoaders(*library);
    engine::Timelines* timelines = nullptr;
    auto* layer = dynamic_cast<TitleLayer*>(
        SceneFileHelper::readNodeGraphFromFile("title.ccbi", this, *library, &timelines));
    // The cast gives null when the file's root is no TitleLayer; the scene then starts without the
    // layer, and init() still succeeds.
    if (layer) {
        SceneFileHelper::alignCenter(layer);
        layer->setAnimationManager(timelines);
        addChild(layer, kZTitleLayer, kTagTitleLayer);
    }
    return true;
}

void TitleScene::onEnterTransitionFinished()
{
    Scene::onEnterTransitionFinished();
    // What the splash and the story left behind goes once the title shows.
    scheduleOnce("purge", 0, purgeUnusedPictures);
    if (auto* channel = TitleLayer::channelPlugin())
        channel->haveEnteredLoginInterface(true);
}

void TitleScene::onExit()
{
    Scene::onExit();
    // The children go first, so that the purge finds their pictures no longer in use.
    removeAllChildren(true);
    purgeUnusedPictures();
}
