/*
 * Shows the card of one campaign stage and takes the player from it into a battle or a sweep.
 * openOnMap fills the card and then sets the ids that attack sends to the server. The reply either
 * starts the battle, offers a start for gold, or is refused with an alert; the gold offer leads
 * back into attack with one more argument. startBattle leaves the finished record in the shared
 * store and a flag in the settings, which the reward draw reads later. One description board at
 * most hangs beside the card, kept in _board.
 */
#include "Scenes/Level/Layers/Menus/Stage/CMStart.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Input/Touch.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/GameAnalytics.h"
#include "Modules/ItemId.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/Battle/BattleRecord.h"
#include "Scenes/Level/CampaignData.h"
#include "Scenes/Level/Layers/CMLevelMain.h"
#include "Scenes/Level/Layers/Menus/ItemTexts.h"
#include "Scenes/Level/Layers/Menus/Stage/StageChecks.h"
#include "Scenes/Level/Layers/Menus/Sweep/CMSweepAttack.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMStart);

namespace {

constexpr int kTouchPriority = -150;
constexpr int kTagHud = 1;
constexpr int kErrorNoEnergy = 1105;
constexpr int kTutorialFirstBattle = 3;
constexpr int kTutorialAfterFirstBattle = 4;
constexpr const char* kInBlack = "##C(0,0,0)##";
constexpr const char* kGoldIcon = "##I(ui__city__icon_gold.png)##";
// The gold offer's second line stands under the first one's middle.
constexpr const char* kGoldIndent = "\n\n                     ";
constexpr const char* kBoardSheet = "ui/level.plist";
constexpr const char* kBoardFrame = "mmstar_board.png";
constexpr const char* kBoardFont = "Marker Felt";
constexpr float kBoardFontSize = 20;
constexpr float kBoardOverlap = 10;
constexpr float kBoardSideInset = 24;
constexpr float kBoardTopInset = 30;
constexpr float kBoardBottomInset = 12;

void switchToBattle()
{
    campaign::switchScene(kSceneBattle, -1);
}

std::string text(const char* id)
{
    return DatModuleUtil::getString(id);
}

} // namespace

CMStart* CMStart::openOnMap(Node* map, int level, const Value& stages, int index)
{
    // The reference is taken before the index is checked, so max keeps a negative index from
    // turning into a huge unsigned one; the next test then rejects it.
    const Value& stage = stages[std::size_t(std::max(index, 0))];
    if (!map || index < 0 || !stage.isObject())
        return nullptr;
    playClick();
    auto* menu = readMenu<CMStart>(map);
    if (!menu)
        return nullptr;
    menu->show(stage);
    showMenu(map, menu);
    // Replaces the ids that onLoaded put in, and so must come after the file is read and before
    // the player can press a button.
    menu->setData(std::to_string(level), stage["id"].getString());
    menu->setDialogueID(stage["script"].getString());
    return menu;
}

void CMStart::bind(Binder& file)
{
    BIND_MEMBER(file, m_pParentNode);
    BIND_BUTTON(file, CMStart, onButtonCloseForm);
    BIND_BUTTON(file, CMStart, onButtonStart);
    BIND_BUTTON(file, CMStart, onButtonSweep);
    BIND_BUTTON(file, CMStart, onButtonItemDescription);
}

void CMStart::onLoaded()
{
    _stageId = "10001";
    _levelId = "1";
    checkDoubleBonus(0);
}

void CMStart::setData(const std::string& levelId, const std::string& stageId)
{
    _levelId = levelId;
    _stageId = stageId;
}

// The badge lies in the scene file and is only shown or hidden, by whether the event is on at the
// moment of the call. onLoaded passes 0, as the argument is not used.
void CMStart::checkDoubleBonus(float)
{
    if (Node* panel = childByTag(kTagPanel))
        if (Node* badge = panel->childByTag(kPartDoubleBonus))
            badge->setVisible(DatModule::sharedDatModule()->isEventAvailable(kDoubleBonusEvent));
}

void CMStart::show(const Value& stage)
{
    Node* panel = childByTag(kTagPanel);
    if (!panel)
        return;
    auto* portrait = panel->childByTag<Sprite>(kPartPortrait);
    const std::string facePath = upgradablePathForId("char/", stage["headicon"].getString());
    // Only the picture is swapped, so the portrait keeps the place and size settings of the scene
    // file. With no icon path or no sprite, the file's own picture stays.
    if (Sprite* face = facePath.empty() ? nullptr : Sprite::create(facePath); face && portrait)
        portrait->setFrame(face->frame());
    if (auto* level = panel->childByTag<Label>(kPartLevel))
        level->setText(stage["level"].getString());
    showRewards(stage["reward"].getString());
    // Kept beyond the label: startBattle reports the mission under this name and gives it to an
    // opponent who has none.
    _stageName = DatModuleUtil::localized(stage, "name");
    if (auto* name = panel->childByTag<Label>(kPartName))
        name->setText(_stageName);
}

// The panel must exist, which show() has checked. The card has two layouts: exactly two items use
// the first and second places, and any other number uses the single one, so of three items only
// the first would be shown.
void CMStart::showRewards(const std::string& reward)
{
    const std::vector<std::string> items = campaign::stageRewards(reward);
    Node* panel = childByTag(kTagPanel);
    const auto hide = [panel](int tag) {
        if (Node* holder = panel->childByTag(tag))
            holder->setVisible(false);
    };
    if (items.size() == 2) {
        hide(kPartOnlyIcon);
        hide(kPartOnlyName);
        if (!items[0].empty())
            placeReward(items[0], kPartFirstIcon, kPartFirstName);
        placeReward(items[1], kPartSecondIcon, kPartSecondName);
        return;
    }
    for (const int tag : {kPartFirstIcon, kPartSecondIcon, kPartFirstName, kPartSecondName})
        hide(tag);
    if (!items.empty() && !items[0].empty())
        placeReward(items[0], kPartOnlyIcon, kPartOnlyName);
    else
        hide(kPartOnlyName);
}

// Puts an item's name and icon on the panel and leaves its id on the holder. Also needs the panel
// to exist.
void CMStart::placeReward(const std::string& itemId, int holderTag, int nameTag)
{
    Node* panel = childByTag(kTagPanel);
    const Value& row = DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, itemId);
    if (auto* name = panel->childByTag<Label>(nameTag))
        name->setText(DatModuleUtil::localized(row, "name"));
    Node* holder = panel->childByTag(holderTag);
    if (!holder || !holder->parent())
        return;
    if (Node* icon = DatModuleUtil::getNodeByItemIID(itemId)) {
        // The icon becomes the holder's sibling and not its child, so the holder's position can be
        // used as it is.
        icon->setPosition(holder->position());
        holder->parent()->addChild(icon);
    }
    // onButtonItemDescription reads this id from the parent of the pressed button, which ties the
    // button's place in the scene file to this holder.
    holder->setUserObject(make<ItemId>(itemId));
}

void CMStart::onEnter()
{
    Layer::onEnter();
    setTouchPriority(kTouchPriority);
    setTouchMode(TouchMode::Targeted);
}

void CMStart::onExit()
{
    setTouchMode(TouchMode::None);
    if (Node* board = _board.get())
        board->removeFromParent();
    Layer::onExit();
}

bool CMStart::onTouchBegan(const Touch& touch)
{
    // The touch is converted into the board's own space, as localBounds is measured there. A touch
    // on the board leaves it open; one elsewhere only hides it, and it stays attached until
    // replaced or until the card exits.
    if (Node* board = _board.get(); board && !board->localBounds().contains(board->convertToNode(touch.location)))
        board->setVisible(false);
    // Claims each touch that reaches the card, on the board or off it, so that it does not pass on
    // to the map beneath.
    return true;
}

void CMStart::onButtonCloseForm()
{
    closeMenu(this);
}

void CMStart::onButtonStart()
{
    // startQuestion gives the id of a text, or an empty string when nothing needs asking. With a
    // question, the attack is sent only from the view's callback, and that way never saves a
    // tutorial step.
    if (const std::string question = startQuestion(playerState()); !question.empty()) {
        if (NUIAlertView* view = NUIAlertView::create(this, text(question.c_str()))) {
            view->setTarget(whileAlive(this, [this](NUIAlertView*) { onButtonStartForce(); }));
            addChild(view);
        }
        return;
    }
    playClick();
    attack({}, playerState()["tutorial"]["tutorial"].getInt() == kTutorialFirstBattle);
}

void CMStart::onButtonStartForce()
{
    playClick();
    attack({}, false);
}

void CMStart::onStartWithGold()
{
    playClick();
    attack({Value("1")}, false);
}

// Sends the attack and, for the tutorial's first battle, the step in the same batch. `extra` goes
// after the level and stage ids: a start for gold on the default ids sends "1", "10001", "1".
void CMStart::attack(std::vector<Value> extra, bool withTutorial)
{
    // Counted before sending, because by the time startBattle runs the player's state already
    // includes the reply.
    _levelsBefore = openLevels(playerState());
    std::vector<Value> args{Value(_levelId), Value(_stageId)};
    for (Value& value : extra)
        args.push_back(std::move(value));
    AskOptions options;
    // The usual alert is turned off and failures come to the callbacks instead, since refused()
    // may have to offer energy where a plain alert would only report.
    options.alertOnFailure = false;
    options.handleFailure = true;
    std::vector<Ask> asks;
    asks.push_back({"instance.attack", std::move(args),
                    [this](const Reply& reply) { onInstanceAttack(reply); }, options});
    if (withTutorial) {
        AskOptions quiet = options;
        quiet.overlay = false;
        // The step is the player's own and goes in before the reply's patch; the battle's dialogue may
        // have closed this card by the time the reply comes, and the step is kept all the same.
        quiet.beforeMerge = keepTutorialStep;
        asks.push_back({"tutorial.save_progress",
                        {Value(JsonBox::Object{{"tutorial", kTutorialAfterFirstBattle}})},
                        [this](const Reply& reply) { onSaveProgress(reply); }, quiet});
    }
    askServerBatch(this, std::move(asks));
}

void CMStart::onInstanceAttack(const Reply& reply)
{
    if (!reply.succeeded())
        return refused(reply);
    const Value& rest = reply["data"]["restNum"];
    // A reply can succeed and still not start a battle: a restNum of -1 brings the gold offer,
    // while 0, a positive number or no integer at all goes on to startBattle.
    if (rest.isInteger() && rest.getInt() < 0) {
        // The price is the level's, which the server charges too.
        const Value levelData = campaign::loadLevelFile(std::atoi(_levelId.c_str()), "data.json");
        const std::string offer = kInBlack + text("item_hint_152") + kGoldIndent + text("item_hint_035") +
                                  levelData["EnemyPosList"]["gold_start"].getString() + kGoldIcon;
        confirm(
            this, offer, [this](NUIAlertView*) { onStartWithGold(); }, kTagSubMenu, text("globe_accpect"),
            text("globe_cancel"));
        return;
    }
    startBattle(reply);
}

void CMStart::refused(const Reply& reply)
{
    std::string message = errorTextFor(reply.response, text("item_hint_008"));
    // This one error has a remedy, so it asks a question whose yes opens the shop. It returns
    // before the lookup below, which would replace the message.
    if (reply["err"].getInt() == kErrorNoEnergy) {
        confirm(
            this, kInBlack + message, [this](NUIAlertView*) { onBuyEnergy(); }, kTagSubMenu,
            text("globe_accpect"), text("globe_cancel"));
        return;
    }
    // The code may stand in either field: with err 0 and data 1203, the text looked up is
    // "sys_error1203". Without a text of that name, the message from the reply stays.
    const int code = reply["err"].getInt() != 0 ? reply["err"].getInt() : reply["data"].getInt();
    if (const std::string known = DatModuleUtil::getString("sys_error" + std::to_string(code)); !known.empty())
        message = known;
    showAlertOn(this, message, 1, kTagSubMenu);
}

// The reply already holds the outcome, so the mission is reported as won or lost here, before the
// battle is shown.
void CMStart::startBattle(const Reply& reply)
{
    DatModule& store = *DatModule::sharedDatModule();
    const Value levelData = campaign::loadLevelFile(std::atoi(_levelId.c_str()), "data.json");
    const Value& stage = DatModuleUtil::getValueByID(levelData["EnemyPosList"]["EnemyPos"], _stageId);
    // A copy, because the fields below are added to it and it is moved into the store at the end,
    // while the reply is still read for the result.
    Value record = reply["data"]["battle_data"];
    record.member("background") = stage["background"];
    record.member("data").member("type") = int(BattleRecord::kBattleTypeInstance);
    record.member("levelid") = _levelId;

    TDCCMission::onBegin(_stageName);
    if (reply["data"]["battle_data"]["base"]["result"]["result"].getInt() == 1)
        TDCCMission::onCompleted(_stageName);
    else
        TDCCMission::onFailed(_stageName, "fail");
    if (record["base"]["opp"]["corp"]["username"].isNull())
        record.member("base").member("opp").member("corp").member("username") = _stageName;
    store._battleData = std::move(record);

    // The reply's state is in already; the count from before the request tells whether a level opened.
    Settings& settings = Settings::shared();
    // Written on every start and not only when a level opens: going from 2 open levels to 3 sets
    // it, and the next battle without a new level clears it again.
    settings.setBool("open_result_view_flag", openLevels(playerState()) > _levelsBefore);
    settings.flush();

    // A stage without a dialogue goes straight to the battle, as does one whose HUD cannot be
    // found under the parent.
    if (_dialogueId.empty())
        return switchToBattle();
    // The HUD plays the dialogue and goes on to the battle at its end.
    auto* hud = parent() ? parent()->childByTag<CMLevelMain>(kTagHud) : nullptr;
    if (!hud)
        return switchToBattle();
    removeFromParent();
    hud->showDialogue(_dialogueId);
}

void CMStart::onSaveProgress(const Reply& reply)
{
    // Success needs no answer here; the attack's own callback carries the flow on, so a failure to
    // save the step only raises an alert.
    if (reply.succeeded())
        return;
    if (NUIAlert* alert = NUIAlert::createWithText(
            this, errorTextFor(reply.response, text("item_hint_068")), "OK")) {
        SceneFileHelper::alignCenterWithin(alert, this);
        addChild(alert, 1, kTagSubMenu);
    }
}

void CMStart::onButtonItemDescription(Node* sender)
{
    playClick();
    // The same press opens and closes: a visible board is hidden and nothing new is built,
    // whichever item's button was pressed.
    if (Node* board = _board.get(); board && board->isVisible()) {
        board->setVisible(false);
        return;
    }
    const auto* id = sender && sender->parent() ? dynamic_cast<const ItemId*>(sender->parent()->userObject())
                                                : nullptr;
    if (!id)
        return;
    DatModule& store = *DatModule::sharedDatModule();
    const std::string description =
        itemDescription(DatModuleUtil::tableRow(store._itemTable, id->text), store._skillTable);
    if (description.empty())
        return;
    // The sheet must be loaded first, since the board's frame is looked up by name among the
    // loaded ones.
    SpriteFrameCache::shared().addSheet(kBoardSheet);
    Sprite* board = Sprite::createWithFrameName(kBoardFrame);
    if (!board)
        return;
    // Removed only now that the new board exists, so two boards never hang on the card together.
    if (Node* old = _board.get())
        old->removeFromParent();
    const Size size = board->contentSize();
    // Places the board at the right edge with a small overlap: for a card 400 wide and a board 200
    // wide, the centre is at x 490 and the left edge at 390.
    board->setPosition({m_pParentNode->contentSize().width + size.width * 0.5f - kBoardOverlap, size.height * 0.5f});
    // The text keeps to the board's paper: clear of its wooden rim at the sides and of its pins above.
    const Size paper{size.width - 2 * kBoardSideInset, size.height - kBoardTopInset - kBoardBottomInset};
    Label* label = Label::create(description, kBoardFont, kBoardFontSize, paper, HorizontalAlignment::Left,
                                 VerticalAlignment::Top);
    label->setColor({0, 0, 0});
    // The label is placed by its centre, so half the paper's height is added to the bottom inset:
    // for a paper 258 high, 12 + 129 = 141, which leaves 30 free at the top.
    label->setPosition({size.width * 0.5f, kBoardBottomInset + paper.height * 0.5f});
    board->addChild(label);
    m_pParentNode->addChild(board);
    _board = board;
}

void CMStart::onButtonSweep()
{
    playClick();
    // The sweep hangs on the card's parent, so it stays when the card goes. If it cannot be
    // opened, the card remains and the player can still start the stage.
    if (CMSweepAttack::openOn(parent(), _levelId, _stageId))
        removeFromParent();
}

void CMStart::onBuyEnergy()
{
    playClick();
    // The item shop opens over the map, and the stage start stays beneath it.
    CMStore::openOn(parent(), CMStore::kTabArms, kPlaceSheet);
}
