/*
 * Assembles the arena as a scene with one layer, whose children are found again by tag. The layer
 * reads the HUD and at most one page beside it, and the tags double as z orders, so the HUD at 5
 * covers the pages whichever is added first. In the country-war view that page takes the HUD's
 * tag, and no HUD exists. Once the scene has been entered, caches of unused pictures are emptied.
 */
#include "Scenes/Arena/ArenaScene.h"

#include "App/SceneRegistry.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/SceneFile/Timelines.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/Arena/ArenaRules.h"
#include "Scenes/Arena/Layers/Menus/Main/CMArenaMain.h"
#include "Scenes/Arena/Layers/Menus/Title/CMArenaTitle.h"

using namespace engine;

namespace {

constexpr const char* kMusic = "bgm_arena";
constexpr const char* kHudFile = "arena_hud.ccbi";
constexpr const char* kCountryWarFile = "arena_arena.ccbi";

// The music starts only when there is a layer to show; without one the caller gets null and the
// sound is left as it was.
ArenaScene* sceneWith(ArenaLayer* layer)
{
    if (!layer)
        return nullptr;
    auto* scene = make<ArenaScene>();
    scene->addChild(layer);
    SndModule::sharedSndModule()->playBackgroundMusic(kMusic, true, true);
    return scene;
}

} // namespace

Node* readArenaPage(const std::string& file, Ref* owner)
{
    Node* page = readMenuFileAsLaidOut(file, owner);
    if (page)
        page->setPosition({0, 0});
    return page;
}

void ArenaScene::registerMaker()
{
    // A negative view means that no view was asked for, and opens the title page.
    SceneRegistry::add(kSceneArena, [](int view) -> Scene* { return view < 0 ? create() : create(view); });
}

ArenaScene* ArenaScene::create()
{
    return sceneWith(ArenaLayer::create());
}

ArenaScene* ArenaScene::create(int view)
{
    return sceneWith(ArenaLayer::create(view));
}

void ArenaScene::onEnterTransitionFinished()
{
    Scene::onEnterTransitionFinished();
    // Left to the scheduler, so the purge runs once after this callback rather than within it.
    scheduleOnce("removeUnusedResources", 0, [] { removeUnusedResources(); });
}

void ArenaScene::removeUnusedResources()
{
    // Frames go before textures, since a cached frame that holds its texture would keep it in use.
    SpriteFrameCache::shared().purgeUnused();
    TextureCache::shared().purgeUnused();
}

ArenaLayer* ArenaLayer::create()
{
    auto* layer = make<ArenaLayer>();
    layer->addTitle();
    // The cast gives null both for a file that cannot be read and for one whose root is another
    // type; the title page then stands without a HUD.
    if (auto* hud = dynamic_cast<CMArenaMain*>(readArenaPage(kHudFile, layer))) {
        hud->setAnimationManager(Timelines::of(hud));
        layer->addChild(hud, arena::kTagArenaHud, arena::kTagArenaHud);
    }
    return layer;
}

ArenaLayer* ArenaLayer::create(int view)
{
    auto* layer = make<ArenaLayer>();
    if (view == arena::kViewCountryWar) {
        // The page gets the HUD's tag but is not looked up as a `CMArenaMain` here, and no
        // timelines are set on it.
        if (Node* page = readArenaPage(kCountryWarFile, layer))
            layer->addChild(page, arena::kTagArenaHud, arena::kTagArenaHud);
        return layer;
    }
    auto* hud = dynamic_cast<CMArenaMain*>(readArenaPage(kHudFile, layer));
    if (hud) {
        hud->setAnimationManager(Timelines::of(hud));
        layer->addChild(hud, arena::kTagArenaHud, arena::kTagArenaHud);
    }
    // Must follow the adding of the HUD, because `openView` finds it by tag to tell it which page
    // is open.
    layer->openView(view);
    return layer;
}

void ArenaLayer::addTitle()
{
    if (auto* title = dynamic_cast<CMArenaTitle*>(readArenaPage(CMArenaTitle::kMenu.file, this))) {
        title->setAnimationManager(Timelines::of(title));
        addChild(title, arena::kTagArenaTitle, arena::kTagArenaTitle);
    }
}

void ArenaLayer::openView(int view)
{
    const std::optional<arena::PageOpening> page = arena::pageForView(view);
    if (!page)
        return;
    // The title page needs its timelines set, which `addTitle` does, and the HUD is not told about
    // it.
    if (page->tag == arena::kTagArenaTitle)
        return addTitle();
    // A page that cannot be read leaves the HUD alone, as it was.
    Node* node = readArenaPage(page->file, this);
    if (!node)
        return;
    // View 1, for example, places arena_league.ccbi at tag 1 and z order 1, below the HUD.
    addChild(node, page->tag, page->tag);
    if (auto* hud = childByTag<CMArenaMain>(arena::kTagArenaHud))
        hud->showPage(*page);
}

void ArenaLayer::revalidate()
{
    if (auto* hud = childByTag<CMArenaMain>(arena::kTagArenaHud))
        hud->revalidate(false);
}
