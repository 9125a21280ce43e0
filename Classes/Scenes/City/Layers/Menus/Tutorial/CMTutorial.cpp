/*
 * Runs the guide as a small state machine: setStep stores a step number and shows the panel,
 * words, Next button and highlight of that step's table row, while steps 2, 4 and the end have a
 * course of their own. A press moves to the next step in place, puts another menu with its guide
 * flag set where the overlay stood, changes the scene, or sends a server action batched with a
 * save of the progress. An action's reply moves the step on even when it failed, and a save's
 * reply mostly just reports a failure. The surroundings (menu bar, HUD, city) are reached through
 * the parent node, so handlers take host() before they remove the overlay.
 */
#include "Scenes/City/Layers/Menus/Tutorial/CMTutorial.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/BuildingUnit.h"
#include "Scenes/City/Layers/CityCore.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Bag/CMBagReward.h"
#include "Scenes/City/Layers/Menus/HQ/CMHQ.h"
#include "Scenes/City/Layers/Menus/HQ/MHqFormation.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriList.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "Scenes/City/Layers/Menus/Store/StoreGuide.h"
#include "Scenes/Info/Layers/Menus/Achievement/CMAchievement.h"

#include <memory>

using JsonBox::Object;
using JsonBox::Value;
using namespace tutorial;

DECLARE_MENU(CMTutorial);

bool CMTutorial::_bContinueTutorial = false;

namespace {

constexpr const char* kFrameSheet = "ui/tutorial.plist";
constexpr const char* kCharacterFrame = "ui__tutorial__NPC2.png";
constexpr const char* kLevelShadow = "menu_level_list_shadow.ccbi";
/// The character's picture in each dialogue panel.
constexpr int kTagCharacter = 0;
/// A highlight's pointer.
constexpr int kTagPointer = 0;
/// A panel that appears pops in from this scale.
constexpr float kPopInScale = 0.05f;
constexpr float kPopInSeconds = 0.05f;
// The talking panel, the Next button and the overlay of an action's request share this z order, so
// a change here moves all three.
constexpr int kZPanel = 1;
/// Where Next stands from the panel that talks: on the lower edge of its board, towards the middle.
constexpr engine::Vec2 kNextOnLeft{500, 26};
constexpr engine::Vec2 kNextOnRight{-500, 26};
/// The shadow over the stage list.
constexpr Place kPlaceLevelShadow = kPlaceSheet;
/// The guide's samurai list, store and backpack over the town.
constexpr Place kPlaceGuidedMenu = kPlaceMenu;
/// The formation editor goes at this z order, with no tag of its own.
constexpr int kZFormation = 1;

// Builds the one argument of "tutorial.save_progress", an object that holds the number under
// "tutorial".
Value progressArgument(int progress)
{
    return Value(Object{{"tutorial", progress}});
}

// Gives null for a null parent, for a parent without a child of that tag and for a child of
// another type, so callers test the result and go on without the bar.
CMMain* menuBarOf(engine::Node* parent)
{
    return parent ? dynamic_cast<CMMain*>(parent->childByTag(CityHud::kTagCityMenuBar)) : nullptr;
}

} // namespace

// The order matters: the step is set before showMenu adds the overlay, because onEnter reads _step
// to decide about the drawer. Null comes back before anything is added, so a caller has nothing to
// undo.
CMTutorial* CMTutorial::openAt(engine::Node* parent, int step, Place place, engine::Ref* owner, CMStore* store)
{
    if (!parent || !SceneFileHelper::exists(kMenu.file))
        return nullptr;
    auto* overlay = readMenu<CMTutorial>(owner);
    if (!overlay)
        return nullptr;
    // Goes before setStep, since step 4 points into the store at once.
    overlay->setStoreRef(store);
    overlay->setStep(step);
    showMenu(parent, overlay, place);
    return overlay;
}

void CMTutorial::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pNodeDialogueLeft);
    BIND_MEMBER(file, m_pLabelTextLeft);
    BIND_MEMBER(file, m_pNodeDialogueRight);
    BIND_MEMBER(file, m_pLabelTextRight);
    BIND_MEMBER(file, m_pNodeNext);
    BIND_MEMBER(file, m_pNodeForceFormation);
    BIND_MEMBER(file, m_pNodeForceLevel);
    BIND_MEMBER(file, m_pNodeForceSamurai);
    BIND_MEMBER(file, m_pNodeForceCity);
    BIND_MEMBER(file, m_pNodeForceHQ);
    BIND_MEMBER(file, m_pNodeForceUpgrade);
    BIND_MEMBER(file, m_pNodeForceHouse);
    BIND_MEMBER(file, m_pNodeForceHouseCollect);
    BIND_MEMBER(file, m_pNodeForceBarrack);
    BIND_MEMBER(file, m_pNodeForceBarrackCollect);
    BIND_MEMBER(file, m_pNodeForceStoreFive);
    BIND_MEMBER(file, m_pNodeForceMerge);
    BIND_MEMBER(file, m_pNodeForceItem);
    BIND_MEMBER(file, m_pNodeForceAchievement);
    BIND_MEMBER(file, m_pNodeForceReward);
    BIND_MEMBER(file, m_pNodeForceStore);
    BIND_MEMBER(file, m_pNodeForceSamuri);

    BIND_BUTTON(file, CMTutorial, onDoNothing);
    BIND_BUTTON(file, CMTutorial, onButtonNext);
    BIND_BUTTON(file, CMTutorial, onButtonForceHQ);
    BIND_BUTTON(file, CMTutorial, onButtonForceHouse);
    BIND_BUTTON(file, CMTutorial, onButtonForceBarrack);
    BIND_BUTTON(file, CMTutorial, onButtonOpenFormation);
    BIND_BUTTON(file, CMTutorial, onButtonForceLevel);
    BIND_BUTTON(file, CMTutorial, onButtonForceSamurai);
    BIND_BUTTON(file, CMTutorial, onButtonForceMerge);
    BIND_BUTTON(file, CMTutorial, onButtonForceSamuri);
    BIND_BUTTON(file, CMTutorial, onButtonForceStoreFive);
    BIND_BUTTON(file, CMTutorial, onButtonForceItem);
    BIND_BUTTON(file, CMTutorial, onButtonForceReward);
    BIND_BUTTON(file, CMTutorial, onButtonForceAchievement);
    BIND_BUTTON(file, CMTutorial, onButtonForceCity);
    BIND_BUTTON(file, CMTutorial, onButtonOpenUpgrade);
    BIND_BUTTON(file, CMTutorial, onButtonHouseCollect);
    BIND_BUTTON(file, CMTutorial, onButtonBarrackCollect);
}

void CMTutorial::onLoaded()
{
    // Brings the freshly read nodes into the state of step 0, whatever visibility the file gave
    // the highlights; openAt then sets the step it was asked for.
    setStep(0);
    // The sheet has to be in the cache before its frame is looked up by name. If the panel, its
    // picture child or the frame is missing, the picture is left as it is.
    engine::SpriteFrameCache::shared().addSheet(kFrameSheet);
    for (engine::Node* panel : {m_pNodeDialogueLeft.get(), m_pNodeDialogueRight.get()})
        if (auto* character = panel ? panel->childByTag<engine::Sprite>(kTagCharacter) : nullptr)
            if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().frame(kCharacterFrame))
                character->setFrame(frame);
}

// The drawer can be set only from here on, because the menu bar is found through the parent. An
// empty optional means that the step has no wish, and the drawer stays as the player left it.
void CMTutorial::onEnter()
{
    Layer::onEnter();
    const std::optional<bool> open = drawerOpenAtEnter(_step);
    if (open)
        setDrawer(*open);
}

void CMTutorial::setDrawer(bool open)
{
    CMMain* bar = menuBarOf(host());
    // The bar is touched only when its state differs from the wanted one, so asking for the state
    // it already has does nothing.
    if (bar && bar->isDrawerOpen() != open)
        bar->onButtonScroll();
}

void CMTutorial::setStoreRef(CMStore* store)
{
    _store = store;
}

// The two talking panels are left out because showSide settles them. A highlight that the file
// lacks is skipped, but m_pNodeNext is used without a test and has to be bound.
void CMTutorial::clear()
{
    m_pNodeNext->setVisible(false);
    for (engine::Node* node :
         {m_pNodeForceFormation.get(), m_pNodeForceLevel.get(), m_pNodeForceSamurai.get(), m_pNodeForceCity.get(),
          m_pNodeForceHQ.get(), m_pNodeForceUpgrade.get(), m_pNodeForceHouse.get(), m_pNodeForceHouseCollect.get(),
          m_pNodeForceBarrack.get(), m_pNodeForceBarrackCollect.get(), m_pNodeForceStoreFive.get(),
          m_pNodeForceMerge.get(), m_pNodeForceItem.get(), m_pNodeForceAchievement.get(), m_pNodeForceReward.get()})
        if (node)
            node->setVisible(false);
}

// Gives a corner of the window in the overlay's own coordinates, taking the overlay as centred in
// the window. With an overlay of 1000 x 600 in a window of 1200 x 800, left and bottom are both
// -100, so the top left corner is (-100, 700) and the bottom right one is (1100, -100).
engine::Vec2 CMTutorial::corner(Corner which) const
{
    const engine::Size window = engine::Director::shared().windowSize();
    const engine::Size own = contentSize();
    const float left = (own.width - window.width) / 2;
    const float bottom = (own.height - window.height) / 2;
    if (which == Corner::TopLeft)
        return {left, bottom + window.height};
    return {left + window.width, bottom};
}

void CMTutorial::showSide(Side side)
{
    engine::Node* shown = side == Side::Left ? m_pNodeDialogueLeft.get() : m_pNodeDialogueRight.get();
    engine::Node* other = side == Side::Left ? m_pNodeDialogueRight.get() : m_pNodeDialogueLeft.get();
    // A panel that already shows is left alone, so several steps in a row on one side change the
    // words without popping in again.
    if (!shown->isVisible()) {
        shown->setVisible(true);
        const engine::Vec2 edge = corner(side == Side::Left ? Corner::TopLeft : Corner::BottomRight);
        // Only x is moved to the window's edge; the height stays as laid out in the file, which is
        // why it does not matter here that one corner is a top one and the other a bottom one.
        shown->setPosition({edge.x, shown->position().y});
        shown->setZOrder(kZPanel);
        // The small scale is set before the action starts, so the panel grows from there to its
        // full size.
        shown->setScale(kPopInScale);
        shown->runAction(engine::ScaleTo::create(kPopInSeconds, 1.0f));
    }
    other->setVisible(false);
}

// None and a node that was not bound both give null, which showHighlight takes as nothing to show.
engine::Node* CMTutorial::highlightNode(Highlight highlight) const
{
    switch (highlight) {
    case Highlight::Formation:
        return m_pNodeForceFormation.get();
    case Highlight::Level:
        return m_pNodeForceLevel.get();
    case Highlight::Samurai:
        return m_pNodeForceSamurai.get();
    case Highlight::City:
        return m_pNodeForceCity.get();
    case Highlight::HQ:
        return m_pNodeForceHQ.get();
    case Highlight::Upgrade:
        return m_pNodeForceUpgrade.get();
    case Highlight::House:
        return m_pNodeForceHouse.get();
    case Highlight::HouseCollect:
        return m_pNodeForceHouseCollect.get();
    case Highlight::Barrack:
        return m_pNodeForceBarrack.get();
    case Highlight::BarrackCollect:
        return m_pNodeForceBarrackCollect.get();
    case Highlight::StoreFive:
        return m_pNodeForceStoreFive.get();
    case Highlight::Merge:
        return m_pNodeForceMerge.get();
    case Highlight::None:
        break;
    }
    return nullptr;
}

void CMTutorial::showHighlight(Highlight highlight)
{
    engine::Node* node = highlightNode(highlight);
    if (!node)
        return;
    node->setVisible(true);
    // The position is worked out at each showing, from the window's size at that moment.
    node->setPosition(corner(cornerOf(highlight)));
    if (engine::Node* pointer = node->childByTag(kTagPointer)) {
        // The pointer may still be bobbing from an earlier showing, and a second bob on top of the
        // first would disturb its movement.
        pointer->stopAllActions();
        store::bobPointer(*pointer);
    }
}

// Every step starts from a cleared overlay with the right side showing, and only then come the
// special cases. sideOfStep therefore also gets negative steps and steps past the end. A negative
// step leaves just the panel, without Next or a highlight.
void CMTutorial::setStep(int step)
{
    _step = step;
    clear();
    showSide(sideOfStep(step));
    if (step < 0)
        return;
    // The overlay stays in place after end() until the reply to the last save removes it.
    if (step >= kStepEnd) {
        end();
        return;
    }
    // Step 2 belongs to the store: the overlay opens it with the first-draw flag set and goes.
    if (step == 2) {
        engine::Node* parentNode = host();
        if (auto* store = parentNode ? readMenu<CMStore>(parentNode) : nullptr) {
            store->_tutorialFirstDraw = true;
            showMenu(parentNode, store, kPlaceOnMenu);
        }
        // The overlay may be destroyed by this call, so the method returns without touching a
        // member again.
        removeFromParent();
        return;
    }
    if (step == 4) {
        // The store is held weakly and may be gone by now; then no pointer is shown, but the
        // overlay is still emptied.
        if (CMStore* store = _store.get())
            store->showPointToGold();
        removeAllChildren();
        // The empty overlay stays, and the store beneath it takes the touches.
        setModal(false);
        return;
    }
    // From here on the step lies between 0 and kStepEnd - 1 and is neither 2 nor 4.
    const Step& row = stepAt(step);
    engine::Label* label = sideOfStep(step) == Side::Left ? m_pLabelTextLeft.get() : m_pLabelTextRight.get();
    // A row without text leaves the words that the panel's label had before.
    if (row.text[0] != '\0')
        label->setText(DatModuleUtil::getString(row.text));
    if (row.next) {
        // Next hangs from the corner of the board that talks.
        const engine::Node* panel = sideOfStep(step) == Side::Left ? m_pNodeDialogueLeft.get() : m_pNodeDialogueRight.get();
        // showSide has already put the panel at its final position and animates only the scale, so
        // the position can be read while the panel still pops in. A left panel at (-100, 300) puts
        // Next at (400, 326), and a right one at (1100, 300) puts it at (600, 326).
        m_pNodeNext->setPosition(panel->position() + (sideOfStep(step) == Side::Left ? kNextOnLeft : kNextOnRight));
        // Over the board, which took its place before; an alert that comes later covers both.
        m_pNodeNext->setZOrder(kZPanel);
        m_pNodeNext->setVisible(true);
    }
    showHighlight(row.highlight);
}

// Leads the player on to the rewards in the menu bar and saves the finished progress. The overlay
// waits for the reply, because onSaveStepEndCompleted refreshes the HUD and takes the overlay
// away.
void CMTutorial::end()
{
    engine::Node* parentNode = host();
    if (CMMain* bar = menuBarOf(parentNode)) {
        bar->setupButtonAnimation();
        bar->onButtonPushReward();
    }
    AskOptions options;
    options.overlay = false;
    // The handler shows the failure itself, on the parent, since the overlay goes at that moment.
    options.alertOnFailure = false;
    options.handleFailure = true;
    options.beforeMerge = keepTutorialStep;
    ask(this, &CMTutorial::onSaveStepEndCompleted, "tutorial.save_progress", {progressArgument(kProgressFinished)},
        options);
}

// Buttons.

void CMTutorial::onDoNothing() {}

void CMTutorial::onButtonNext()
{
    playClick();
    setStep(_step + 1);
}

// The HQ, house and barrack highlights open nothing: a press on any of the three counts as Next,
// and the following row decides what is shown.
void CMTutorial::onButtonForceHQ()
{
    onButtonNext();
}

void CMTutorial::onButtonForceHouse()
{
    onButtonNext();
}

void CMTutorial::onButtonForceBarrack()
{
    onButtonNext();
}

// The parent is taken first because it is out of reach once the overlay is removed. `prepare` runs
// before showMenu, so the menu already has its guide flag when it enters. Without a parent or a
// readable menu the overlay goes all the same.
template <class Menu, class Prepare>
void CMTutorial::openInstead(Place place, Prepare prepare)
{
    playClick();
    engine::Node* parentNode = host();
    if (auto* menu = parentNode ? readMenu<Menu>(parentNode) : nullptr) {
        prepare(*menu);
        showMenu(parentNode, menu, place);
    }
    removeFromParent();
}

// Follows the same course as openInstead, but adds the editor with a plain addChild, as it has a z
// order here and no Place.
void CMTutorial::onButtonOpenFormation()
{
    playClick();
    engine::Node* parentNode = host();
    if (auto* formation = parentNode ? readMenu<MHqFormation>(parentNode) : nullptr) {
        formation->_tutorialFormation = true;
        parentNode->addChild(formation, kZFormation);
    }
    removeFromParent();
}

void CMTutorial::onButtonForceLevel()
{
    playClick();
    engine::Node* parentNode = host();
    // Only the city HUD can open the stage list; on another parent the press just removes the
    // overlay.
    if (auto* hud = dynamic_cast<CityHud*>(parentNode)) {
        hud->openBuildingMenu("menu_level_list.ccbi", Value(), false);
        // The shadow is opened after the list, and the guide goes on without it if its file is
        // missing.
        if (SceneFileHelper::exists(kLevelShadow))
            if (engine::Node* shadow = openMenuFile(hud, kLevelShadow, kPlaceLevelShadow))
                store::bobPointerOf(*shadow);
    }
    removeFromParent();
}

// Three handlers open this same samurai list and differ only in the flag, which is _tutorialEquip
// here, _tutorialMerge for the merge and _tutorialTroop for the troop.
void CMTutorial::onButtonForceSamurai()
{
    openInstead<MSamuriList>(kPlaceGuidedMenu, [](MSamuriList& list) { list._tutorialEquip = true; });
}

void CMTutorial::onButtonForceMerge()
{
    openInstead<MSamuriList>(kPlaceGuidedMenu, [](MSamuriList& list) { list._tutorialMerge = true; });
}

void CMTutorial::onButtonForceSamuri()
{
    openInstead<MSamuriList>(kPlaceGuidedMenu, [](MSamuriList& list) { list._tutorialTroop = true; });
}

// The store is opened for several steps as well, told apart by _tutorialFirstDraw at step 2,
// _tutorialFiveDraw here and _tutorialArms for the items.
void CMTutorial::onButtonForceStoreFive()
{
    openInstead<CMStore>(kPlaceGuidedMenu, [](CMStore& store) { store._tutorialFiveDraw = true; });
}

void CMTutorial::onButtonForceItem()
{
    // The store opens on its draws; the guide's first pointer shows the way to the item shop's tab.
    openInstead<CMStore>(kPlaceGuidedMenu, [](CMStore& store) { store._tutorialArms = true; });
}

void CMTutorial::onButtonForceReward()
{
    openInstead<CMBagReward>(kPlaceGuidedMenu, [](CMBagReward& reward) { reward._tutorialReward = true; });
}

void CMTutorial::onButtonForceAchievement()
{
    openInstead<CMAchievement>(kPlaceGuidedMenu,
                               [](CMAchievement& achievement) { achievement._tutorialAchievement = true; });
}

// The whole scene is replaced and the overlay goes with it, so there is no removeFromParent as in
// the other handlers.
void CMTutorial::onButtonForceCity()
{
    playClick();
    TransitionScene* transition = TransitionScene::create();
    transition->setNextScene(kSceneCity, -1);
    engine::Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
}

// Sends the action and the save as one batch, in that order, each with its own handler. The two
// member pointers are wrapped in lambdas that call them on this overlay.
void CMTutorial::sendAction(const std::string& name, std::vector<Value> args, int progress,
                            void (CMTutorial::*onAction)(const Reply&), void (CMTutorial::*onSave)(const Reply&),
                            AskOptions action)
{
    playClick();
    // These three options are fixed for all actions and overwrite what the caller set; others,
    // such as requireResultOne and beforeMerge, pass through as given.
    action.overlayZ = kZPanel;
    action.alertOnFailure = false;
    action.handleFailure = true;
    AskOptions save;
    save.overlay = false;
    save.alertOnFailure = false;
    save.handleFailure = true;
    // The progress is copied into the player's state from the request, not from the reply's data.
    // The lambda captures nothing, so it does not depend on the overlay still being there.
    save.beforeMerge = [](const Reply& reply) {
        DatModule::updateUserDataServer(playerState(), Value(Object{{"tutorial", reply.request[1]}}));
    };
    // The action's reply comes first and moves the tutorial on; the save's reply then only confirms.
    askServerBatch(this, {{name, std::move(args), [this, onAction](const Reply& reply) { (this->*onAction)(reply); },
                           action},
                          {"tutorial.save_progress", {progressArgument(progress)},
                           [this, onSave](const Reply& reply) { (this->*onSave)(reply); }, save}});
}

// The save's reply goes to the barrack's handler, which does the same as the house's: it reports a
// failure on the overlay.
void CMTutorial::onButtonOpenUpgrade()
{
    sendAction("hq.upgrade", {}, kProgressUpgraded, &CMTutorial::onUpgradeCompleted,
               &CMTutorial::onSaveStepBarrackCompleted);
}

void CMTutorial::onButtonHouseCollect()
{
    AskOptions collect;
    collect.requireResultOne = true;
    sendAction("house.collect", {}, kProgressHouseCollected, &CMTutorial::onHouseCollect,
               &CMTutorial::onSaveStepHouseCompleted, collect);
}

void CMTutorial::onButtonBarrackCollect()
{
    AskOptions collect;
    collect.requireResultOne = true;
    // The population as it was before the reply's patch; kept apart from the overlay, which may be gone.
    auto before = std::make_shared<std::int64_t>(0);
    // The overlay and the lambda share one number: the lambda fills it before the merge, and
    // onBarrackCollect reads it afterwards.
    _populationBefore = before;
    collect.beforeMerge = [before](const Reply&) { *before = playerState()["user"]["population"].getInt64(); };
    sendAction("barrack.collect", {Value("free")}, kProgressBarrackCollected, &CMTutorial::onBarrackCollect,
               &CMTutorial::onSaveStepBarrackCompleted, collect);
}

// Replies.

void CMTutorial::alertIfFailed(const Reply& reply)
{
    // Shown once the next step is, so that nothing of that step stands over it.
    if (!reply.succeeded())
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")), kPlaceOnMenu);
}

// Shows nothing when the parent is not a HUD. The refresh lets the HUD's figures follow what was
// just collected.
void CMTutorial::splash(const std::string& text)
{
    if (auto* hud = dynamic_cast<NUIHud*>(host())) {
        hud->showSplashText(text);
        hud->revalidate();
    }
}

void CMTutorial::onUpgradeCompleted(const Reply& reply)
{
    if (reply.succeeded()) {
        engine::Node* parentNode = host();
        // The overlay stands on the HUD and the HUD on the city, so the city is two levels up. The
        // cast gives null when either level is missing, and the animation is then left out.
        if (auto* city = dynamic_cast<CityCore*>(parentNode ? parentNode->parent() : nullptr))
            for (BuildingUnit* unit : city->getUnits())
                if (unit->getUnitKey() == "hq")
                    unit->playUpgradeAnimation();
        // The level is read from the player's state, where the reply has been merged by now.
        CMHQ::reportAccount(playerState()["city"]["hq"]["lv"].getInt());
        if (auto* hud = dynamic_cast<NUIHud*>(parentNode))
            hud->revalidate();
    }
    // The step moves on after a failed upgrade too, so the player is not held at this button.
    setStep(_step + 1);
    alertIfFailed(reply);
}

// The coins in the splash are the amount named by the reply, while the barrack's gain has to be
// worked out from two readings.
void CMTutorial::onHouseCollect(const Reply& reply)
{
    if (reply.succeeded())
        splash(fillText(DatModuleUtil::getString("item_hint_074"),
                        {std::to_string(reply["data"]["coin"].getInt64())}));
    setStep(_step + 1);
    alertIfFailed(reply);
}

void CMTutorial::onBarrackCollect(const Reply& reply)
{
    if (reply.succeeded()) {
        const std::int64_t before = _populationBefore ? *_populationBefore : 0;
        // The state already holds the new population here. With 1200 before the merge and 1500
        // after it, the splash shows 300.
        const std::int64_t gained = playerState()["user"]["population"].getInt64() - before;
        splash(fillText(DatModuleUtil::getString("item_hint_123"), {std::to_string(gained)}));
    }
    setStep(_step + 1);
    alertIfFailed(reply);
    // The next step points into the drawer.
    setDrawer(true);
}

// A success passes silently. A reply can arrive after the parent has left the stage, so the alert
// is shown only on a node that is still running.
void CMTutorial::processHttpResult(const Reply& reply, engine::Node* alertParent)
{
    if (reply.succeeded() || !alertParent || !alertParent->isRunning())
        return;
    if (NUIAlert* alert = NUIAlert::createWithText(
            alertParent, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_068")), "OK")) {
        SceneFileHelper::alignCenterWithin(alert, alertParent);
        showMenu(alertParent, alert, kPlaceOnMenu);
    }
}

// The overlay stays open after this save, so it can carry the alert itself.
void CMTutorial::onSaveStepBarrackCompleted(const Reply& reply)
{
    processHttpResult(reply, this);
}

void CMTutorial::onSaveStepHouseCompleted(const Reply& reply)
{
    processHttpResult(reply, this);
}

void CMTutorial::onSaveStepEndCompleted(const Reply& reply)
{
    // Taken before the removal and possibly null; processHttpResult accepts null, and the cast
    // below then gives null as well.
    engine::Node* parentNode = host();
    // The overlay goes now, so the alert stands on what stays.
    processHttpResult(reply, parentNode);
    // The HUD is brought up to date after a failed save too, since the guide ends on the screen
    // either way.
    if (auto* hud = dynamic_cast<CityHud*>(parentNode)) {
        hud->popup();
        hud->revalidate();
    }
    removeFromParent();
}
