/*
 * Runs the reward draw from the battle record to the closing of the panel. openOnHud checks the
 * record, and initWithData copies what it needs, builds the strip and sets up the RewardRoll,
 * which holds the motion while this class moves the nodes. Two timers share _state: one steps the
 * roll and reports the stop, the other polls for that stop and shows the award. Showing the award
 * empties the battle record, so from then on only the copy in _award is used.
 */
#include "Scenes/Level/Layers/Menus/Rewards/MRewards.h"

#include "Engine/Actions/Actions.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Scenes/City/Layers/Menus/Tutorial/CMTutorial.h"
#include "Scenes/Level/Layers/Menus/ItemTexts.h"
#include "Scenes/Level/Layers/Menus/Rewards/CMResult.h"
#include "UIExt/YKHList.h"
#include "others/Actions/Removals.h"

#include <cmath>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MRewards);

namespace {

constexpr const char* kUpdates[] = {"rolling", "rewards"};
constexpr float kTick = 1.0f / 60;
constexpr float kShrinkSeconds = 0.05f;
constexpr int kTagHighlight = 2;
constexpr const char* kCountFont = "Helvetica";
constexpr float kCountSize = 24;
constexpr Color kCountColour{253, 193, 71};
constexpr float kCountAt = 0.9f;
constexpr float kCountOutline = 2;
constexpr const char* kLotteryEffect = "fx_lottery";
/// The tutorial step that follows the first battle.
constexpr int kTutorialStepAfterBattle = 8;

// The iid is a number in the reward but the table is looked up by text, so 205 becomes "205".
const Value& itemRow(const Value& iid)
{
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, std::to_string(iid.getInt()));
}

/// The item's rarity frame with its picture inside; the picture shows as missing when the row has none.
Node* itemIcon(const Value& iid)
{
    return DatModuleUtil::getNodeByItemIID(std::to_string(iid.getInt()));
}

// The anchor at the right end makes longer counts grow leftward: for a width of 100 the text ends
// at x 90, whether it reads "x 5" or "x 5000".
Label* countLabel(const Value& num, float width)
{
    Label* label = Label::create("x " + std::to_string(num.getInt()), kCountFont, kCountSize);
    label->setColor(kCountColour);
    // Gold on the frame's paper needs an ink edge to be read.
    label->setOutline({kCountOutline});
    label->setAnchor({1, 0});
    label->setPosition({kCountAt * width, 0});
    return label;
}

} // namespace

MRewards* MRewards::openOnHud(Node* hud)
{
    const Value& rewards = DatModule::sharedDatModule()->_battleData["base"]["rewards"];
    if (!hud || rewards["iid"].isNull() || rewards["drop_list"].getArray().empty())
        return nullptr;
    auto* draw = readMenu<MRewards>(hud);
    if (!draw)
        return nullptr;
    // The strip is filled before showMenu puts the draw on the HUD. The reference into the battle
    // record is needed only during this call, since initWithData copies from it.
    draw->initWithData(rewards);
    showMenu(hud, draw);
    return draw;
}

void MRewards::bind(Binder& file)
{
    BIND_MEMBER(file, _rewardsList);
    BIND_MEMBER(file, _labelTitle);
    BIND_MEMBER(file, _labelBtnRoll);
    BIND_MEMBER(file, _nodeLottery);
    BIND_MEMBER(file, _nodeAlert);
    BIND_MEMBER(file, _itemNode);
    BIND_MEMBER(file, _labelAlertTitle);
    BIND_MEMBER(file, _labelItemName);
    BIND_MEMBER(file, _labelItemNum);
    BIND_MEMBER(file, _labelItemProp);
    BIND_MEMBER(file, _messageNode);
    BIND_BUTTON(file, MRewards, onButtonClose);
    BIND_BUTTON(file, MRewards, onButtonCloseDetail);
    BIND_BUTTON(file, MRewards, onButtonRoll);
}

void MRewards::onLoaded()
{
    setAnimationManager(Timelines::of(this));
    _rewardsList->setClipping(true);
    _rewardsList->setContentSize(_rewardsList->contentSize());
    _rewardsList->setAnchor({0.5f, 0.5f});
    _state = State::Ready;
    // This timer starts with loading and is stopped on closing. It finds a stop by polling _state,
    // so endRolling runs from here and not from inside the rolling timer that it unschedules.
    schedule(kUpdates[1], kTick, [this](float) { updateRewards(); });
}

void MRewards::setAnimationManager(Timelines* timelines)
{
    mAnimationManager = timelines;
}

// Expects the list bound and empty, since cells are found again by tags counted from 0. The
// award's level is copied too, but plays no part in finding its cell.
void MRewards::initWithData(const Value& rewards)
{
    _award = JsonBox::Object{{"iid", rewards["iid"].getInt()},
                             {"num", rewards["num"].getInt()},
                             {"lv", rewards["lv"].getInt()}};
    _drops = rewards["drop_list"];
    const int drops = int(_drops.getArray().size());
    // Without the award among the drops, the strip stops on the first of them.
    _awardIndex = 0;
    // One copy goes in first because the number of copies depends on the cell width, which is
    // known only from a loaded cell. If no cell could be read, the width stays 0 and the roll is
    // unusable.
    addCopies(0, 1, drops);
    _rewardsList->isScrollEnabled = false;
    Node* first = _rewardsList->getContentPane()->childByTag(0);
    const int cellWidth = first ? int(first->contentSize().width) : 0;
    const float visible = _rewardsList->contentSize().width;
    // With 3 drops of width 100 in a strip 700 wide, a row is 300, so copiesFor gives ceil(2.33) +
    // 1 = 4, and copies 1 to 3 are added here.
    addCopies(1, RewardRoll::copiesFor(drops, cellWidth, visible), drops);
    // Must follow addCopies, which is what finds _awardIndex.
    _roll.setUp(drops, _awardIndex, cellWidth, visible);
}

void MRewards::addCopies(int from, int to, int drops)
{
    for (int copy = from; copy < to; ++copy) {
        for (int i = 0; i < drops; ++i) {
            Node* cell = readMenuFileAsLaidOut("menu_rewards_item.ccbi", _rewardsList.get());
            if (!cell)
                continue;
            // Tags run on through the copies: with 5 drops, drop 2 of copy 1 gets tag 7.
            // RewardRoll numbers its stopped cell the same way, so a change here must be made
            // there too.
            cell->setTag(i + copy * drops);
            _rewardsList->appendChild(cell);
            setItemByTag(i + copy * drops, i);
        }
    }
}

void MRewards::setItemByTag(int tag, int index)
{
    Node* cell = _rewardsList->getContentPane()->childByTag(tag);
    const Value& drop = _drops[std::size_t(index)];
    if (!cell || !drop.isObject())
        return;
    // Item and count must both match, as the same item may drop in several amounts. Among equal
    // drops the last one wins, and later copies find the same index again.
    if (drop["iid"].getInt() == _award["iid"].getInt() && drop["num"].getInt() == _award["num"].getInt())
        _awardIndex = index;
    Node* frame = itemIcon(drop["iid"]);
    frame->setPosition(cell->localBounds().center());
    // The count stands at the cell's lower right, beside the picture and not over it.
    frame->addChild(countLabel(drop["num"], cell->contentSize().width));
    cell->addChild(frame);
}

// One button serves the whole draw: the first press starts the roll, a press during it jumps to
// the end, and a press once the result can be closed leaves. A press on Stopped is ignored,
// because the next updateRewards tick is about to show the award.
void MRewards::onButtonRoll()
{
    playClick();
    switch (_state) {
    case State::Ready:
        return startRolling();
    case State::Starting:
    case State::Rolling:
        return skipRolling();
    case State::Stopped:
        return;
    case State::ResultShown:
        _state = State::Closable;
        return;
    case State::Closable:
        return closeWithResult();
    }
}

void MRewards::startRolling()
{
    _state = State::Starting;
    _labelBtnRoll->setText(DatModuleUtil::getString("item_hint_098"));
    _rewardsList->stopAllActions();
    _roll.start();
    // A row that cannot roll shows its award at once.
    if (!_roll.usable()) {
        // No rolling timer is started in this case; updateRewards sees Stopped on its next tick
        // and calls endRolling.
        _state = State::Stopped;
        return;
    }
    schedule(kUpdates[0], kTick, [this](float) { updateRolling(); });
    _state = State::Rolling;
}

// Moves only the numbers in the roll. The rolling timer must still be running, because its next
// step finds the award in the middle and makes the stop.
void MRewards::skipRolling()
{
    _state = State::Rolling;
    _roll.skip();
}

void MRewards::updateRolling()
{
    if (_roll.step()) {
        _state = State::Stopped;
        if (Node* cell = _rewardsList->getContentPane()->childByTag(_roll.stoppedCell().value_or(0)))
            if (Node* highlight = cell->childByTag(kTagHighlight))
                highlight->setVisible(true);
    }
    Node* pane = _rewardsList->getContentPane();
    // Done on the stopping step as well: after skip() the roll's x has jumped, and the pane gets
    // there only through this line.
    pane->setPosition({_roll.x(), pane->position().y});
}

// Advances one state per tick: Stopped becomes ResultShown through endRolling, and the tick after
// that makes it Closable.
void MRewards::updateRewards()
{
    if (_state == State::Stopped)
        endRolling();
    else if (_state == State::ResultShown)
        _state = State::Closable;
}

void MRewards::endRolling()
{
    unschedule(kUpdates[0]);
    _labelBtnRoll->setText(DatModuleUtil::getString("globe_accpect"));
    _rewardsList->stopAllActions();
    DatModule& store = *DatModule::sharedDatModule();
    if (store._battleData["base"]["rewards"]["iid"].isNull())
        return;
    showAward(itemRow(_award["iid"]));
    _nodeAlert->setVisible(true);
    if (mAnimationManager)
        mAnimationManager->play("showResult");
    // The reward is used up here: a later openOnHud finds no award in the record and returns null.
    // The award's row must be looked up from _award, not from the record, once this has run.
    store._battleData = Value();
    SndModule::sharedSndModule()->playEffect("update");
    _state = State::ResultShown;
}

void MRewards::showAward(const Value& row)
{
    Node* frame = itemIcon(_award["iid"]);
    frame->setPosition(_itemNode->localBounds().center());
    _itemNode->addChild(frame);
    const std::string& picture = row["image"]["imageicon"].getString();
    if (!picture.empty() && picture != "0") {
        auto* effects = NUIEffectsView::create(_itemNode.get());
        _itemNode->addChild(effects);
        effects->playSwfAnim(kLotteryEffect, _itemNode->localBounds().center(), NUIEffectsView::kBlendLighten,
                             "run", false, 2.0f, false, 0);
    }
    _labelItemName->setText(DatModuleUtil::localized(row, "name"));
    // For a rarity outside 1 to 4 there is no colour, and the label stays as the scene file made
    // it.
    if (const std::optional<Color> colour = rarityColour(DatModuleUtil::intOf(row["equip"]["rare"])))
        _labelItemName->setColor(*colour);
    _labelItemNum->setText("x " + std::to_string(_award["num"].getInt()));
    _labelItemProp->setText(awardProperty(row["equip"]));
}

void MRewards::stopUpdates()
{
    for (const char* update : kUpdates)
        unschedule(update);
}

void MRewards::closeWithResult()
{
    stopUpdates();
    playClick();
    // The flag is written by CMStart when the battle's reply arrives. The splash is hung on the
    // parent, so it outlives this draw, which shrinks away underneath.
    if (Settings::shared().getBool("open_result_view_flag", false))
        CMResult::openOnHud(parent());
    runAction(Sequence::create({ScaleTo::create(kShrinkSeconds, 0), RemoveAction::action()}));
}

void MRewards::onButtonCloseDetail()
{
    playClick();
    _state = State::Closable;
    if (mAnimationManager)
        mAnimationManager->play("hideResult");
    _nodeAlert->setVisible(false);
    closeWithResult();
}

// This way out skips the level result, whatever the flag says.
void MRewards::onButtonClose()
{
    stopUpdates();
    closeMenu(this);
}

// The tutorial is opened on the parent, so it is left out when the parent is going away too.
void MRewards::onExit()
{
    mAnimationManager = nullptr;
    NUIForm::onExit();
    // The first battle's reward taken, the tutorial goes on over the campaign.
    if (!isLeavingWithParent(*this) &&
        playerState()["tutorial"]["tutorial"].getInt() == tutorial::kProgressInCampaign)
        CMTutorial::openAt(parent(), kTutorialStepAfterBattle, CMTutorial::kPlaceOnOpener);
}
