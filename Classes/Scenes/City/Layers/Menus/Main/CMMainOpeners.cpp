// What each of the menu bar's buttons opens, and the zoom of the town map.

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Controls/ControlButton.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "UIExt/YKHPages.h"
#include "others/PanZoom/LayerPanZoom.h"
#include "others/PanZoom/ScaleToPanZoom.h"

using JsonBox::Value;
using namespace engine;

namespace {

constexpr int kTagTownMap = 0;
/// Below this the town map counts as zoomed out.
constexpr float kZoomedOutScale = 0.7f;
// The two targets must lie on either side of kZoomedOutScale, or the button would stop toggling.
// From 0.85 a press goes to 0.625, which is below 0.7, so the next press goes back to 0.85.
constexpr float kZoomInScale = 0.85f;
constexpr float kZoomOutScale = 0.625f;
constexpr float kZoomSeconds = 0.1f;

// The map is reached by way of the tree: the bar's parent is the HUD, the HUD's parent is the
// city, and the map is the city's child. Null while any link is absent, as when the bar is not yet
// attached.
LayerPanZoom* townMap(const Node& bar)
{
    Node* hud = bar.parent();
    Node* city = hud ? hud->parent() : nullptr;
    return city ? city->childByTag<LayerPanZoom>(kTagTownMap) : nullptr;
}

void switchTo(SceneId scene)
{
    TransitionScene* transition = TransitionScene::create();
    transition->setNextScene(scene, -1);
    Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
}

} // namespace

// The pager reports whether the touch moved its pages, which is how the drawer's handlers tell a
// swipe from a press.
bool CMMain::dragged() const
{
    return m_pHPages->isMoved();
}

// The menu becomes a sibling of the bar, under the HUD. Without a parent or without the file the
// press has no effect.
void CMMain::openOnHud(const std::string& file, int zOrder, int tag)
{
    Node* hud = parent();
    if (!hud || !SceneFileHelper::exists(file))
        return;
    Node* menu = SceneFileHelper::readNodeGraphFromFile(file, this, LoaderLibrary::shared());
    SceneFileHelper::alignCenter(menu);
    if (menu)
        hud->addChild(menu, zOrder, tag);
}

// Leaves the opening to the HUD, unlike openOnHud, which loads the file itself. Under a parent of
// another type nothing opens.
void CMMain::openBuildingMenu(const char* file)
{
    if (auto* hud = dynamic_cast<CityHud*>(parent()))
        hud->openBuildingMenu(file, Value(), false);
}

void CMMain::openFromDrawer(const char* file)
{
    // The end of a swipe through the drawer's pages is no press.
    if (dragged())
        return;
    playClick();
    openBuildingMenu(file);
}

void CMMain::onButtonSamuri()
{
    openFromDrawer("menu_samuri_list.ccbi");
}

void CMMain::onButtonLevel()
{
    openFromDrawer("menu_level_list.ccbi");
}

void CMMain::onButtonBag()
{
    openFromDrawer("menu_bag.ccbi");
}

void CMMain::onButtonVassal()
{
    openFromDrawer("menu_vassal.ccbi");
}

// Does not use openFromDrawer, because a hidden button must not react and the new badge has to go
// once the menu was asked for.
void CMMain::onButtonSocial()
{
    if (dragged() || !m_pButtonSocial->isVisible())
        return;
    playClick();
    openBuildingMenu("menu_friend_list.ccbi");
    m_pSocialNew->setVisible(false);
}

void CMMain::onButtonFormation()
{
    if (dragged())
        return;
    playClick();
    openOnHud("menu_form.ccbi", CityHud::kZCityMenu, CityHud::kTagCityMenu);
}

void CMMain::onButtonLab()
{
    if (dragged())
        return;
    playClick();
    openOnHud("menu_achievement.ccbi", CityHud::kZCityMenu, CityHud::kTagCityMenu);
}

// Both store handlers open the same store at the same place and differ only in the tab shown
// first.
void CMMain::onButtonStore()
{
    if (!dragged())
        CMStore::openOn(parent(), CMStore::kTabSamuri, {CityHud::kZStore, CityHud::kTagStore});
}

void CMMain::onButtonStoreLottery()
{
    if (!dragged())
        CMStore::openOn(parent(), CMStore::kTabLottery, {CityHud::kZStore, CityHud::kTagStore});
}

// This button and the three below open their menus without the swipe test that the drawer's
// handlers make.
void CMMain::onButtonOptions()
{
    playClick();
    openBuildingMenu("menu_options.ccbi");
}

void CMMain::onButtonMessage()
{
    playClick();
    openBuildingMenu("menu_message.ccbi");
}

void CMMain::onButtonBook()
{
    playClick();
    openBuildingMenu("menu_illustration.ccbi");
}

void CMMain::onButtonBagReward()
{
    playClick();
    openBuildingMenu("menu_bag_reward.ccbi");
}

// Opens the leaderboard; the illustration menu belongs to onButtonBook. The badge that
// popInIllustration set is cleared here.
void CMMain::onButtonIllustration()
{
    if (!m_pButtonIllustration->isVisible())
        return;
    playClick();
    openOnHud("menu_leaderboard.ccbi", CityHud::kZStore, CityHud::kTagStore);
    m_pRankNew->setVisible(false);
}

// Replaces the whole scene instead of adding a menu to the HUD, so the bar goes with it.
void CMMain::onButtonArena()
{
    if (!m_pButtonArena->isVisible())
        return;
    m_pArenaNew->setVisible(false);
    playClick();
    switchTo(kSceneArena);
}

void CMMain::onButtonInfo()
{
    playClick();
    switchTo(kSceneInfo);
}

void CMMain::onButtonAnnouncement()
{
    openOnHud("menu_announcement.ccbi", CityHud::kZCityMenu, CityHud::kTagCityMenu);
}

void CMMain::onButtonPushReward()
{
    openOnHud("menu_feedback_reward.ccbi", CityHud::kZCityMenu, CityHud::kTagCityMenu);
}

void CMMain::onButtonFirstPurchase()
{
    openOnHud("menu_first_purchase.ccbi", CityHud::kZCityMenu, CityHud::kTagCityMenu);
}

void CMMain::onButtonScale()
{
    playClick();
    LayerPanZoom* map = townMap(*this);
    if (!map)
        return;
    const bool zoomedOut = map->scaleX() < kZoomedOutScale;
    // The picture is chosen for the state the map is heading to. The zoom takes 0.1 s, so
    // isTownMapFar would still give the old answer here. At 0.85, zoomedOut is false and the far
    // picture is set while the map shrinks to 0.625.
    showScalePicture(!zoomedOut);
    map->runAction(ScaleToPanZoom::create(kZoomSeconds, zoomedOut ? kZoomInScale : kZoomOutScale));
}

// Without a map the answer is false, the same as for a near map.
bool CMMain::isTownMapFar() const
{
    const LayerPanZoom* map = townMap(*this);
    return map && map->scaleX() < kZoomedOutScale;
}

void CMMain::showScalePicture(bool far)
{
    // A far map shows the zoom in, a near one the zoom out.
    SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    const char* frame = far ? "programmable_scale_1.png" : "programmable_scale_0.png";
    // Each state gets a picture of its own, not one node shared by two, so the button looks the
    // same while pressed.
    for (ControlState stateOfButton : {ControlState::Normal, ControlState::Highlighted})
        if (NineSlice* picture = NineSlice::createWithFrameName(frame))
            m_pButtonScale->setBackground(picture, stateOfButton);
}
