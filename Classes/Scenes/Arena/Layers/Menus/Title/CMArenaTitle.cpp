/*
 * Runs the arena's start page: it places its nodes for the window and turns each button into the
 * opening of another page. The league and the match go straight to openPage(), while the challenge
 * first compares its start time with the server's clock. openPage() adds the new page to this
 * layer's parent, tells the HUD there, and only then removes the title.
 */
#include "Scenes/Arena/Layers/Menus/Title/CMArenaTitle.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Scenes/Arena/ArenaScene.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/Arena/Layers/Menus/Main/CMArenaMain.h"

using namespace engine;

DECLARE_MENU(CMArenaTitle);

void CMArenaTitle::bind(Binder& file)
{
    BIND_MEMBER(file, m_pNodeBottom);
    BIND_MEMBER(file, m_pNodeTop);
    BIND_MEMBER(file, m_pNodeNav);
    BIND_MEMBER(file, m_pLabelTitle);
    BIND_MEMBER(file, m_pLabelIntroLeague);
    BIND_MEMBER(file, m_pLabelIntroMatch);
    BIND_MEMBER(file, m_pLabelIntroChallenge);
    BIND_BUTTON(file, CMArenaTitle, onButtonLeague);
    BIND_BUTTON(file, CMArenaTitle, onButtonMatch);
    BIND_BUTTON(file, CMArenaTitle, onButtonChallenge);
}

void CMArenaTitle::onLoaded()
{
    const Size window = Director::shared().windowSize();
    const float design = 640 / Director::shared().contentScale();
    m_pNodeBottom->setPosition({window.width / 2, 0});
    // Halfway between the design height and the window's top: with a design height of 320 and a
    // window of 384 it lands at 352.
    m_pNodeTop->setPosition({window.width / 2, design + (window.height - design) / 2});
    m_pNodeNav->setPosition({window.width / 2, window.height});
    m_pLabelTitle->setAnchor({0.5f, 0.5f});
}

void CMArenaTitle::setAnimationManager(Timelines* manager)
{
    mAnimationManager = manager;
}

void CMArenaTitle::onExit()
{
    // A title page read again by the back button never got a manager.
    mAnimationManager = nullptr;
    Layer::onExit();
}

bool CMArenaTitle::onTouchBegan(const Touch&)
{
    logInfo("arena title page touched");
    return true;
}

void CMArenaTitle::onButtonLeague()
{
    openPage(arena::kViewLeague);
}

void CMArenaTitle::onButtonMatch()
{
    openPage(arena::kViewMatch);
}

void CMArenaTitle::onButtonChallenge()
{
    const long wait = DatModuleUtil::getTimeDiffBetweenNowAndServerTime(
        long(playerState()["arena"]["challenge"]["start_time"].getInt64()));
    // A negative difference means that the start is still ahead, so -3600 is shown as one hour
    // left; at exactly 0 the ladder opens.
    if (wait < 0) {
        showAlertOn(this,
                    DatModuleUtil::getString("arena_revolt_default_002") +
                        DatModuleUtil::getTimeStringDHMS(double(-wait), true),
                    kPlaceClosedAlert);
        return;
    }
    openPage(arena::kViewChallenge);
}

void CMArenaTitle::openPage(int view)
{
    const std::optional<arena::PageOpening> page = arena::pageForView(view);
    Node* layer = parent();
    // Each check that can fail comes before the parent is changed, so a failed opening leaves the
    // title standing.
    if (!page || !layer || !SceneFileHelper::exists(page->file))
        return;
    Node* node = readArenaPage(page->file, this);
    if (!node)
        return;
    // The page's tag doubles as its drawing order.
    layer->addChild(node, page->tag, page->tag);
    playClick();
    if (auto* hud = layer->childByTag<CMArenaMain>(arena::kTagArenaHud))
        hud->showPage(*page);
    // Has to be last, since leaving the parent may drop the final reference to this layer.
    removeFromParent();
}
