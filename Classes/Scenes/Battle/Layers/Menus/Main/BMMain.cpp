/*
 * Drives the bar over a running battle: a row of step pictures, the playback speed and an early
 * end. onLoaded works on nodes that bind has filled, and leaves skip off until enableSkipButton
 * turns it on. setBattleRef has to come before the methods that read _core. The speed lives both
 * in the core and in the shared Scheduler, so the two are set together. A skip either ends the
 * playback at once or asks the server first and goes on in onItemUseCompleted.
 */
#include "Scenes/Battle/Layers/Menus/Main/BMMain.h"

#include "Engine/Actions/Tweens.h"
#include "Engine/Base/Log.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/Battle/BattleCore.h"
#include "Scenes/Battle/BattleRecord.h"
#include "Scenes/Battle/Layers/BattleHud.h"
#include "Scenes/Battle/Units/BattlePaths.h"
#include "UIExt/YKHList.h"

#include <cmath>

using JsonBox::Value;
using namespace engine;

DECLARE_MENU(BMMain);

namespace {

constexpr Color kSkipOff{255, 255, 255};
constexpr Color kSkipOn{255, 255, 0};
constexpr float kSlideSeconds = 0.2f;
constexpr float kNormalSpeed = 1.0f;
constexpr float kDoubleSpeed = 2.0f;
constexpr float kFriendRise = 20;
constexpr float kFriendFade = 12.0f;
constexpr float kFriendFont = 32;
constexpr int kZOverlay = 1;
constexpr int kZAlertOnBar = 1;
constexpr int kTagAlertOnBar = 1;

} // namespace

// Leaves the key as it was when no entry matches. The result points into the shared player data,
// so it is looked up afresh after a reply has been merged instead of being kept.
const Value* BMMain::findSkipItem(std::string* key)
{
    for (const auto& [itemKey, item] : DatModule::sharedDatModule()->_userDataServer["item"].getObject()) {
        if (item["iid"].getString() != kSkipItem)
            continue;
        if (key)
            *key = itemKey;
        return &item;
    }
    return nullptr;
}

void BMMain::bind(Binder& file)
{
    BIND_MEMBER(file, _samuriQueue);
    BIND_MEMBER(file, _buttonForwardMask);
    BIND_MEMBER(file, m_pLabelItemCount);
    BIND_MEMBER(file, m_pMenuItemSkip);
    BIND_MEMBER(file, m_pLabelSkip);
    BIND_MEMBER(file, m_pMenuItemNextDialogue);
    BIND_BUTTON(file, BMMain, onButtonSkip);
    BIND_BUTTON(file, BMMain, onButtonSpeed);
    BIND_BUTTON(file, BMMain, onButtonNextDialogue);
}

void BMMain::onLoaded()
{
    placeGroups();
    disableSkip();
}

// Pins each group to a corner, an edge or the middle, with y counted from the bottom: in a 960 by
// 640 window the top centre group lands at (480, 640). A tag that the file lacks is passed over.
void BMMain::placeGroups()
{
    const Size window = Director::shared().windowSize();
    const std::pair<int, Vec2> places[] = {
        {kGroupTopLeft, {0, window.height}},
        {kGroupTopRight, {window.width, window.height}},
        {kGroupBottomRight, {window.width, 0}},
        {kGroupTopCentre, {window.width / 2, window.height}},
        {kGroupCentre, {window.width / 2, window.height / 2}},
    };
    for (const auto& [tag, at] : places)
        if (Node* group = childByTag(tag))
            group->setPosition(at);
    if (!_samuriQueue)
        return;
    if (Node* room = childByTag(kGroupBottomRight) ? childByTag(kGroupBottomRight)->childByTag(kTagQueueRoom)
                                                   : nullptr)
        _samuriQueue->setContentSize(room->contentSize());
    // Clipping hides the cells that selectNextUnit has slid out of the room; with scrolling off,
    // the row moves by steps alone.
    _samuriQueue->setClipping(true);
    _samuriQueue->isScrollEnabled = false;
}

void BMMain::onExit()
{
    // The handler holds a raw pointer to this bar, so it is taken off before the reference is
    // dropped; timelines still held elsewhere could otherwise call a bar that is gone.
    if (mAnimationManager)
        mAnimationManager->setCompletionHandler({});
    mAnimationManager = nullptr;
    Layer::onExit();
}

void BMMain::setAnimationManager(Timelines* timelines)
{
    mAnimationManager = timelines;
    if (timelines)
        timelines->setCompletionHandler([this](const std::string& name) { onTimelineEnded(name); });
}

// Appends one cell per picture and tags it with its index, which is how selectNextUnit finds the
// cell of a step. A picture that cannot be made leaves its cell in the row without an icon.
void BMMain::setUnitQueue(const JsonBox::Array& pictures)
{
    if (!_samuriQueue)
        return;
    LoaderLibrary library;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string& name = pictures[i].getString();
        Node* cell = nullptr;
        if (!name.empty()) {
            cell = SceneFileHelper::readNodeGraphFromFile("hud_b_role_item.ccbi", _samuriQueue, library);
            Node* holder = cell ? cell->childByTag(kTagCellPicture) : nullptr;
            Sprite* picture = holder ? Sprite::create(getUpdatedOrPackagedPath("char/" + name)) : nullptr;
            if (picture) {
                fitInHolder(*picture, *holder);
                holder->addChild(picture);
            }
        }
        // An empty name or an unreadable cell file still takes up its index, so later cells keep
        // matching their steps. Its width of 0 makes the slide past it move nothing.
        if (!cell) {
            cell = Node::create();
            cell->setContentSize({0, 0});
        }
        cell->setTag(int(i));
        _samuriQueue->appendChild(cell);
        _lastCellWidth = cell->contentSize().width;
    }
    if (_core && _core->hasFriendHelp())
        announceFriend();
}

// Relies on the caller having checked _core. The unit's origin goes through world space into the
// hud's, since the two have different parents. An index outside the units, or a parent that is no
// BattleHud, drops only the text; the animation still plays.
void BMMain::announceFriend()
{
    const int index = _core->friendHelpUnit();
    const auto& units = _core->units();
    auto* hud = dynamic_cast<BattleHud*>(parent());
    if (hud && index >= 0 && index < int(units.size())) {
        Node& unit = units[index]->unitNode();
        const Vec2 at = hud->convertToNode(unit.convertToWorld({}));
        hud->showSplashText(_core->friendHelpName(), {at.x, at.y + kFriendRise}, kFriendFade, kFriendFont,
                            kWhite, kBlack);
    }
    if (mAnimationManager)
        mAnimationManager->play("startAdd");
}

// Only the end of "startAdd" starts another timeline, so the chain stops once "endAdd" is over.
void BMMain::onTimelineEnded(const std::string& name)
{
    logInfo("BMMain: {} ended", name);
    // The friend's arrival plays in two parts.
    if (name == "startAdd" && mAnimationManager)
        mAnimationManager->play("endAdd");
}

// Slides the row left by the width of the current step's cell, cut to whole units so that the pane
// gains no fractions: a width of 80.6 moves it by -80. Nothing moves once the step index reaches
// the step count.
void BMMain::selectNextUnit()
{
    if (!_core || !_samuriQueue || _core->stepIndex() >= _core->stepCount())
        return;
    Node* pane = _samuriQueue->getContentPane();
    Node* cell = pane ? pane->childByTag(_core->stepIndex()) : nullptr;
    if (!cell)
        return;
    pane->runAction(MoveBy::create(kSlideSeconds, {-std::trunc(cell->contentSize().width), 0}));
}

// Toggles between the two speeds. From 1 it goes to 2 and hides the mask; from 2 it goes back to 1
// and shows it, so a visible mask means normal speed.
void BMMain::onButtonSpeed()
{
    playClick();
    if (!_core)
        return;
    const float was = _core->getTimeScale();
    _core->setTimeScale(was > kNormalSpeed ? kNormalSpeed : kDoubleSpeed);
    if (_buttonForwardMask)
        _buttonForwardMask->setVisible(was > kNormalSpeed);
    Scheduler::shared().setTimeScale(_core->getTimeScale());
}

// Sets double speed whatever the speed was, and sets the Scheduler even without a core. The mask
// is hidden, as onButtonSpeed leaves it at that speed.
void BMMain::setQuickPlayback()
{
    if (_core)
        _core->setTimeScale(kDoubleSpeed);
    if (_buttonForwardMask)
        _buttonForwardMask->setVisible(false);
    Scheduler::shared().setTimeScale(kDoubleSpeed);
}

bool BMMain::isForwardMaskShown() const
{
    return _buttonForwardMask && _buttonForwardMask->isVisible();
}

void BMMain::disableSkip()
{
    if (m_pMenuItemSkip)
        m_pMenuItemSkip->setEnabled(false);
    if (m_pLabelItemCount)
        m_pLabelItemCount->setText("");
    if (m_pLabelSkip)
        m_pLabelSkip->setColor(kSkipOff);
}

void BMMain::enableSkipButton(bool on)
{
    const bool replay = _core && _core->record()["data"]["type"].getInt() == BattleRecord::kBattleTypeReplay;
    const Value* item = on && !replay ? findSkipItem(nullptr) : nullptr;
    // A stored replay needs no item, so its lookup is skipped and item stays null; the test for
    // replay must come before the one that reads "num". In other battles a count of 0 turns skip
    // off, and 3 turns it on with "3" beside it.
    if (!on || (!replay && (!item || (*item)["num"].getInt() < 1))) {
        disableSkip();
        return;
    }
    m_pMenuItemSkip->setEnabled(true);
    m_pLabelItemCount->setText(replay ? "" : std::to_string((*item)["num"].getInt()));
    m_pLabelSkip->setColor(kSkipOn);
}

void BMMain::onButtonSkip()
{
    playClick();
    if (!_core)
        return;
    if (_core->record()["data"]["type"].getInt() == BattleRecord::kBattleTypeReplay) {
        // The Scheduler is shared, so a doubled speed would last beyond the playback if it were
        // not set back here.
        Scheduler::shared().setTimeScale(kNormalSpeed);
        _core->playbackEnd();
        return;
    }
    std::string key;
    if (!findSkipItem(&key))
        return;
    // Turned off before the request goes out, so a second press cannot ask for another item while
    // the reply is pending.
    disableSkip();
    // The battle shows its own centred overlay; the reply handling is the standard one, with the used
    // stack dropped first since what remains of it comes whole in "base_data".
    AskOptions options;
    options.overlay = false;
    options.alertOnFailure = false;
    options.handleFailure = true;
    options.beforeMerge = dropUsedStack;
    ask(this, &BMMain::onItemUseCompleted, "backpack.use_item", {Value(key)}, options);
    if (LoadingLayer* loading = LoadingLayer::read(this)) {
        SceneFileHelper::alignCenter(loading);
        addChild(loading, kZOverlay, kTagLoading);
        // Held weakly, so the reply can tell whether the overlay still exists before removing it.
        _loading = loading;
    }
}

void BMMain::onItemUseCompleted(const Reply& reply)
{
    // The overlay goes first, so that it disappears on success, on failure and when the bar has
    // already left the stage.
    if (Node* loading = _loading.get())
        loading->removeFromParent();
    const bool succeeded = reply.succeeded();
    // After the battle the player state is still kept, but there is no replay left to end.
    if (!isRunning())
        return;
    if (!succeeded) {
        const std::string text =
            errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008"));
        showAlertOn(this, text, kZAlertOnBar, kTagAlertOnBar);
        return;
    }
    Scheduler::shared().setTimeScale(kNormalSpeed);
    if (_core)
        _core->playbackEnd();
    disableSkip();
    // The count comes from the player data after the reply, not from subtracting one. With none
    // left the label stays empty, as disableSkip made it.
    const Value* left = findSkipItem(nullptr);
    if (left && (*left)["num"].getInt() >= 1)
        m_pLabelItemCount->setText(std::to_string((*left)["num"].getInt()));
}
