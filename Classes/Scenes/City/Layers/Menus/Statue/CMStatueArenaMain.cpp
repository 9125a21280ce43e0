/*
 * Runs the country war page: it asks the server for the war's state, keeps the reply in
 * _countryInfo and draws three tabs from it, the entrants, the player's battles and the player's
 * corps. onEnter sends the first request, and onArenaData stores the reply and calls showState,
 * which fills all tabs at once, so that switching tabs only changes what is visible. List rows are
 * built later by callbacks that read _countryInfo again through an index or a round key, so the
 * lists must be refilled whenever it is replaced. A successful sign-up asks for the state anew,
 * and a replay hands its battle to the battle scene through DatModule.
 */
#include "Scenes/City/Layers/Menus/Statue/CMStatueArenaMain.h"

#include "App/TransitionScene.h"
#include "Engine/Base/Log.h"
#include "Engine/Controls/ControlButton.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/Arena/ArenaNames.h"
#include "Scenes/Arena/ArenaRules.h"
#include "Scenes/Arena/BroadcastTicker.h"
#include "Scenes/Arena/CorpsCells.h"
#include "Scenes/City/Layers/Menus/FriendList/MFriendInfo.h"
#include "Scenes/City/Layers/Menus/HQ/MFormationUserInfo.h"
#include "Scenes/City/Layers/Menus/Statue/CMStatueArenaRanking.h"
#include "Scenes/City/Layers/Menus/Statue/CountryWarRules.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using JsonBox::Value;
using namespace engine;

DECLARE_MENU_WITH_LOADER(CMStatueArenaMain, CMStatueArenaLoader);

namespace {

constexpr float kRightPanelWidth = 144;
// Tags are looked up within one parent, so the same number can serve several times: 1 is the
// entrant's frame in one row file, the round's frame in another and the slots' node in the corps
// panel.
constexpr int kTagPortraitFrame = 0;
constexpr int kTagEntrantFrame = 1;
constexpr int kTagEntrantName = 2;
constexpr int kTagEntrantLevel = 3;
constexpr int kTagEntrantServer = 4;
constexpr int kTagEntrantDetail = 6;
constexpr int kTagRoundFrame = 1;
constexpr int kTagRoundReplay = 2;
constexpr int kTagRoundCaption = 3;
// Tags 0 up to this one are the parts that describe an opponent; they are shown and hidden
// together, in turn with the notice tagged kTagNoOpponent.
constexpr int kTagOpponentLast = 9;
constexpr int kTagNoOpponent = 20;
constexpr int kTagCorpsSlots = 1;

/// The key of a round fought, which its row and its replay button carry.
struct RoundKey : Ref {
    explicit RoundKey(std::string key) : value(std::move(key)) {}
    // A copy of the text, so it stays valid when _countryInfo is replaced while the row or button
    // still exists.
    const std::string value;
};

float scale()
{
    return Director::shared().contentScale();
}

/// Puts the inset portrait of a samurai template in a frame, in place of any portrait before it.
void framePortrait(Node* frame, const std::string& sid)
{
    if (!frame)
        return;
    // Emptied before the new picture is sought, so a template without a portrait leaves an empty
    // frame and not the previous face.
    frame->removeAllChildren();
    Sprite* portrait = portraitSprite(sid, PortraitSize::Inset);
    if (!portrait)
        return;
    const Size room = frame->contentSize(), size = portrait->contentSize();
    const float largest = std::max(size.width, size.height);
    // The portrait's longer side is fitted to the frame's shorter one: 120 by 100 in a frame of 80
    // by 60 is scaled by 60 / 120 = 0.5, to 60 by 50. The test on the largest side prevents a
    // division by zero.
    if (largest > 0 && room.width > 0)
        portrait->setScale(std::min(room.width, room.height) / largest);
    portrait->setPosition(frame->localBounds().center());
    frame->addChild(portrait);
}

/// The page's loading overlay, and refusals told by the page itself; `ownPatch` when the handler merges.
AskOptions pageOptions(bool ownPatch)
{
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    options.handleFailure = true;
    options.alertOnFailure = false;
    options.handlerTakesPatch = ownPatch;
    return options;
}

// Passes a missing holder on as null, which framePortrait ignores, so the calls can be nested
// without checks.
Node* frameOf(Node* holder)
{
    return holder ? holder->childByTag(kTagPortraitFrame) : nullptr;
}

void setText(Node* parent, int tag, const std::string& text)
{
    if (auto* label = parent ? parent->childByTag<Label>(tag) : nullptr)
        label->setText(text);
}

} // namespace

// onEnter and showState use most of these members without a null check, so binding has to be done
// before the page enters, and the layout has to contain them.
void CMStatueArenaMain::bind(Binder& file)
{
    BIND_MEMBER(file, m_pNodeBottomRight);
    BIND_MEMBER(file, m_pNodeTop);
    BIND_MEMBER(file, m_pNodeBG);
    bindPurse(file);
    BIND_MEMBER(file, m_pNodeFormation);
    BIND_MEMBER(file, _labelDailyScore);
    BIND_MEMBER(file, _labelWeeklyScore);
    BIND_MEMBER(file, _labelCurrentRank);
    BIND_MEMBER(file, _labelDailyScoreValue);
    BIND_MEMBER(file, _labelWeeklyScoreValue);
    BIND_MEMBER(file, _labelCurrentRankValue);
    BIND_MEMBER(file, _labelRank);
    BIND_MEMBER(file, _arenaStartDay);
    BIND_MEMBER(file, m_pSamuriList);
    BIND_MEMBER(file, m_pBattleList);
    BIND_MEMBER(file, _btnMenuHome);
    BIND_MEMBER(file, _btnMenuForm);
    BIND_MEMBER(file, _btnMenuSamuri);
    BIND_MEMBER(file, _labelResulte);
    BIND_MEMBER(file, _labelResulte1);
    BIND_MEMBER(file, m_pNodeBoardcast);
    BIND_MEMBER(file, m_pButtonJoin);
    BIND_MEMBER(file, m_pButtonMyBattle);
    BIND_MEMBER(file, m_pButtonOnSamuri);
    BIND_MEMBER(file, p_Vlistnode);
    BIND_MEMBER(file, p_Hlistnode);
    BIND_MEMBER(file, _topUserName);
    BIND_MEMBER(file, _topServerName);
    BIND_MEMBER(file, _topHeader);
    BIND_MEMBER(file, m_pMenuItemJoin);
    BIND_MEMBER(file, m_pLabelJoin);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonBack);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonFormation);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonSamuri);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonStore);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonInfo);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonCheckJiangjun);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonCheckArena);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonJoin);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonMyBattle);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonOnSamuri);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonReward);
    BIND_BUTTON(file, CMStatueArenaMain, onButtonJoinArena);
}

void CMStatueArenaMain::onEnter()
{
    Layer::onEnter();
    const Size window = Director::shared().windowSize();
    // The panel is moved right by a fixed width divided by the content scale: at scale 2 that is
    // 72, so a window 480 wide puts it at x = 552.
    m_pNodeBottomRight->setPosition({window.width + kRightPanelWidth / scale(), 0});
    m_pNodeTop->setPosition({window.width / 2, window.height});
    m_pNodeBG->setPosition({window.width / 2, window.height / 2});
    requestState(true);
}

// Answers true for each touch that reaches the page, wherever it lies; beyond the log line nothing
// is done with it.
bool CMStatueArenaMain::onTouchBegan(const Touch&)
{
    logInfo("country war page touched");
    return true;
}

void CMStatueArenaMain::requestState(bool overlay)
{
    // The reply's patch is left to onArenaData, which merges "base_data" itself.
    AskOptions options = pageOptions(true);
    options.overlay = overlay;
    ask(this, &CMStatueArenaMain::onArenaData, "country.init", {}, options);
}

void CMStatueArenaMain::onArenaData(const Reply& reply)
{
    logInfo("the country war's state came: {}", reply.response.toJson());
    // A refusal after a good state would offer the sign-up again to one who has signed up: the page keeps
    // what it showed and says that the state did not come.
    if (!reply.succeeded() && _hasState) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu);
        return;
    }
    // Stored before showState, because everything drawn there reads _countryInfo. A first reply is
    // stored even when refused, so the page then draws from whatever that reply holds.
    _countryInfo = reply.response;
    // Once true it stays true, so one good state is enough for later refusals to be told by an
    // alert instead of being drawn.
    _hasState = _hasState || reply.succeeded();
    showState();
    DatModule::updateUserDataServer(playerState(), reply["base_data"]);
    schedule("showBoardcast", 1.0f, [this](float) { showBoardcast(); });
}

void CMStatueArenaMain::showState()
{
    updateUserName();
    revalidate();
    updatePlayerArenaInfo();
    m_pSamuriList->setClipping(true);
    m_pSamuriList->setKnobImage(nullptr);
    m_pBattleList->setClipping(true);
    // Every tab is filled now, not when it is opened; onButtonSwitch relies on that.
    for (int tab : {kTabEntrants, kTabMyBattle, kTabMyCorps})
        revalidateList(tab);
    // Each new state brings the page back to the entrants, also the one fetched after a sign-up.
    onButtonSwitch(kTabEntrants);
}

void CMStatueArenaMain::revalidate()
{
    showPurse(true);
}

void CMStatueArenaMain::updatePlayerArenaInfo()
{
    const Value& info = _countryInfo;
    // A formation other than 0 means signed up; the button is then locked and its caption says so.
    const bool signedUp = info["my_formation"].getInt() != 0;
    m_pMenuItemJoin->setEnabled(!signedUp);
    m_pLabelJoin->setText(signedUp ? "已报名" : "参战");
    _labelDailyScoreValue->setText(country_war::areaText(info["country_id"].getInt()));
    _labelWeeklyScoreValue->setText(fillText("%d区-%d区", {std::to_string(info["start_server"].getInt()),
                                                          std::to_string(info["end_server"].getInt())}));
    _arenaStartDay->setText(
        fillText("每周周%s，点击‘参战’按钮，\n报名参加将军之战！", {info["start_day"].getString()}));
    _labelDailyScore->setText(fillText("参战将花费%d", {std::to_string(info["cost_num"].getInt())}));
    _labelCurrentRankValue->setText(fillText(
        "%d/%d", {std::to_string(info["current_num"].getInt()), std::to_string(info["max_num"].getInt())}));
    const Value& top = info["top"];
    // The champion's name, server and portrait are hidden as a whole through the parent of the
    // portrait's frame.
    Node* topPanel = _topHeader->parent();
    if (top.isObject() && top.size() > 0) {
        if (topPanel)
            topPanel->setVisible(true);
        _topUserName->setText(top["user_name"].getString());
        _topServerName->setText(country_war::areaText(top["server_id"].getInt()));
        framePortrait(_topHeader, top["sid"].getString());
    } else if (topPanel) {
        topPanel->setVisible(false);
    }
}

void CMStatueArenaMain::revalidateList(int tab)
{
    if (tab == kTabEntrants) {
        // Rows are appended, so without clearing first a refresh would list the entrants twice.
        m_pSamuriList->clear();
        // Anything but an array counts as no entrants, which leaves the list empty.
        const std::size_t count = _countryInfo["user_list"].isArray() ? _countryInfo["user_list"].getArray().size() : 0;
        sorted_list::appendRows(*m_pSamuriList, count, sorted_list::rowSizeOf(kEntrantFile, m_pSamuriList),
                                whileAlive(this, [this](YKListNode* node) { onListNodeCreate(node); }));
        return;
    }
    if (tab == kTabMyCorps)
        return revalidateFormation();
    const Value& current = _countryInfo["battle_list"]["current"];
    // A negative is_attack means the player is out; the panel's caption then speaks of the winner
    // instead of the opponent.
    const bool out = current["is_attack"].getInt() < 0;
    _labelResulte->setText(country_war::roundText(current, _countryInfo["bonus"]));
    _labelResulte1->setText(out ? "胜者" : "征战对手");
    const Value& opponent = current["data"];
    const bool hasOpponent = opponent.isObject() && opponent.size() > 0;
    // Run for both cases, so that parts shown for an earlier opponent disappear when a new state
    // has none.
    for (int tag = 0; tag <= kTagOpponentLast; ++tag)
        if (Node* part = p_Hlistnode->childByTag(tag))
            part->setVisible(hasOpponent);
    if (Node* none = p_Hlistnode->childByTag(kTagNoOpponent))
        none->setVisible(!hasOpponent);
    if (hasOpponent) {
        framePortrait(frameOf(p_Hlistnode->childByTag(0)), opponent["sid"].getString());
        setText(p_Hlistnode, 2, opponent["user_name"].getString());
        setText(p_Hlistnode, 3, std::to_string(opponent["hq_level"].getInt()));
        setText(p_Hlistnode, 4, country_war::areaText(opponent["server_id"].getInt()));
    }
    m_pBattleList->clear();
    const Size size = sorted_list::rowSizeOf(kRoundFile, m_pBattleList);
    for (const std::string& key : country_war::foughtRounds(_countryInfo["battle_list"]["last"])) {
        YKListNode* node = YKListNode::create();
        node->setContentSize(size);
        // The row remembers its round by key and not by position, because "last" is looked up by
        // that key when the row is built.
        node->setUserObject(make<RoundKey>(key));
        node->setCreator(whileAlive(this, [this](YKListNode* row) { onListNodeCreate1(row); }));
        m_pBattleList->appendChild(node);
    }
}

void CMStatueArenaMain::onListNodeCreate(YKListNode* node)
{
    // A missing node gives -1. The index is raised to 0 for the lookup, since -1 as a size_t would
    // be a huge number; the test below then rejects it.
    const int index = node ? node->tag() : -1;
    const Value& row = _countryInfo["user_list"][std::size_t(std::max(index, 0))];
    if (index < 0 || !row.isObject())
        return;
    Node* item = sorted_list::readRowFile(kEntrantFile, m_pSamuriList);
    if (!item)
        return;
    framePortrait(frameOf(item->childByTag(kTagEntrantFrame)), row["sid"].getString());
    // Names go through arena::showName with a width of 200, unlike the plain texts set by setText.
    if (auto* name = item->childByTag<Label>(kTagEntrantName))
        arena::showName(*name, row["user_name"].getString(), {200, "Helvetica", false});
    setText(item, kTagEntrantLevel, std::to_string(row["hq_level"].getInt()));
    setText(item, kTagEntrantServer, country_war::serverText(row["server_id"].getInt()));
    // The player's own entry has no corps of another to show.
    if (Node* holder = item->childByTag(kTagEntrantDetail))
        holder->setVisible(!row["uid"].getString().empty());
    // The handler sits on the item with tag 0 inside the holder. onDetailButtonClicked climbs this
    // same nesting back to the list's node, so the two must change together.
    if (Node* holder = item->childByTag(kTagEntrantDetail))
        if (auto* detail = holder->childByTag<MenuItem>(0))
            detail->setHandler("onDetailButtonClicked",
                               whileAlive(this, [this](Node* sender) { onDetailButtonClicked(sender); }));
    node->addChild(item);
}

void CMStatueArenaMain::onListNodeCreate1(YKListNode* node)
{
    auto* key = node ? dynamic_cast<RoundKey*>(node->userObject()) : nullptr;
    // A missing or empty round leaves the row blank. The null value keeps the reference valid when
    // there is no key.
    const Value& round = key ? _countryInfo["battle_list"]["last"][key->value] : Value::null();
    if (!round.isObject() || round.size() == 0)
        return;
    Node* item = sorted_list::readRowFile(kRoundFile, m_pBattleList);
    if (!item)
        return;
    framePortrait(frameOf(item->childByTag(kTagRoundFrame)), round["sid"].getString());
    // The key itself is the number in the caption: a key "16" reads "16强".
    setText(item, kTagRoundCaption, fillText("%s强", {key->value}));
    if (Node* holder = item->childByTag(kTagRoundReplay))
        if (auto* replay = holder->childByTag<MenuItem>(0)) {
            // The button gets a key object of its own, because its handler receives only the
            // button and not the row.
            replay->setUserObject(make<RoundKey>(key->value));
            replay->setHandler("onReplayButtonClicked",
                               whileAlive(this, [this](Node* sender) { onReplayButtonClicked(sender); }));
        }
    node->addChild(item);
}

void CMStatueArenaMain::revalidateFormation()
{
    const Value& detail = _countryInfo["player_detail"];
    Node* slots = m_pNodeFormation->childByTag(kTagCorpsSlots);
    // Without details of the player's corps the slots stay as they were.
    if (detail.isObject() && detail.size() > 0 && slots)
        arena::showCorps(*slots, detail["corp"], detail["samurai"], detail["formation"], this);
}

void CMStatueArenaMain::onButtonSwitch(int tab)
{
    m_pSamuriList->setVisible(tab == kTabEntrants);
    p_Hlistnode->setVisible(tab == kTabMyBattle);
    m_pNodeFormation->setVisible(tab == kTabMyCorps);
    // The open tab's button is disabled and the other two enabled, so the disabled one marks where
    // the player is.
    m_pButtonJoin->setEnabled(tab != kTabEntrants);
    m_pButtonMyBattle->setEnabled(tab != kTabMyBattle);
    m_pButtonOnSamuri->setEnabled(tab != kTabMyCorps);
}

void CMStatueArenaMain::onButtonJoin()
{
    playClick();
    onButtonSwitch(kTabEntrants);
}

void CMStatueArenaMain::onButtonMyBattle()
{
    playClick();
    onButtonSwitch(kTabMyBattle);
}

void CMStatueArenaMain::onButtonOnSamuri()
{
    playClick();
    onButtonSwitch(kTabMyCorps);
}

void CMStatueArenaMain::onButtonJoinArena()
{
    playClick();
    // The sign-up is paid: a second tap while the first is out would pay twice.
    m_pMenuItemJoin->setEnabled(false);
    // No patch of its own is taken here: onJoinArena reads only success and the error number, and
    // leaves the merging to ask.
    ask(this, &CMStatueArenaMain::onJoinArena, "country.registration", {}, pageOptions(false));
}

void CMStatueArenaMain::onJoinArena(const Reply& reply)
{
    logInfo("the sign-up was answered: {}", reply.response.toJson());
    if (reply.succeeded()) {
        // The button stays disabled until the new state arrives, and updatePlayerArenaInfo then
        // sets it by that state. The request shows no loading overlay.
        requestState(false);
        return;
    }
    // Undoes the lock set in onButtonJoinArena, but only if the last known state has no sign-up,
    // so a refusal cannot reopen the button for one already signed up.
    m_pMenuItemJoin->setEnabled(_countryInfo["my_formation"].getInt() == 0);
    showAlertOn(this, country_war::registrationErrorText(reply["err"].getInt()), kPlaceOnMenu);
}

void CMStatueArenaMain::onButtonReward()
{
    auto* panel = readMenu<CMStatueArenaRanking>(this);
    if (!panel)
        return;
    // The panel is given the bonus table from the current state before it is added to the page.
    panel->requestRefreshLeagueRankingList(_countryInfo["bonus"]);
    addChild(panel, kPlaceOnMenu.z, kPlaceOnMenu.tag);
}

// The menu is opened on the page's parent and not on the page itself; without a parent only the
// click is heard. The store uses the same place and tag.
void CMStatueArenaMain::openMenuOnArena(const std::string& file)
{
    playClick();
    if (Node* layer = parent())
        openMenuFile(layer, file, Place{arena::kTagArenaMenu, arena::kTagArenaMenu});
}

void CMStatueArenaMain::onButtonStore()
{
    playClick();
    if (Node* layer = parent())
        CMStore::openOn(layer, CMStore::kTabLottery, Place{arena::kTagArenaMenu, arena::kTagArenaMenu});
}

void CMStatueArenaMain::onButtonSamuri()
{
    openMenuOnArena("menu_samuri_list.ccbi");
}

void CMStatueArenaMain::onButtonFormation()
{
    openMenuOnArena("menu_form.ccbi");
}

void CMStatueArenaMain::onButtonInfo()
{
    playClick();
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(kSceneInfo, -1);
        Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}

void CMStatueArenaMain::onButtonBack()
{
    playClick();
    // Ends the one-second broadcast tick started in onArenaData before the page gives way to the
    // city.
    unscheduleAll();
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(kSceneCity, -1);
        Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}

// Shared by the entrants' detail buttons, the champion and the current opponent; only the champion
// is flagged as top player.
void CMStatueArenaMain::showFormationOf(const std::string& uid, bool topPlayer)
{
    auto* view = readMenuAsLaidOut<MFormationUserInfo>(this);
    if (!view)
        return;
    // Both fields are set before addChild, so they are in place by the time the view enters the
    // scene.
    view->_targetUid = uid;
    view->_isTopPlayer = topPlayer;
    view->setPosition(MFriendInfo::designOrigin());
    addChild(view, kPlaceCard.z, kPlaceCard.tag);
}

void CMStatueArenaMain::onDetailButtonClicked(Node* sender)
{
    playClick();
    // The item, its menu, the row, and the list's node, which carries the row's index.
    Node* node = sender;
    // Three steps up, as onListNodeCreate nested them: from the item to its menu, to the row's
    // content, to the list's node. A shorter chain ends in null and so in index -1, which opens
    // nothing.
    for (int i = 0; i < 3 && node; ++i)
        node = node->parent();
    const int index = node ? node->tag() : -1;
    const Value& row = _countryInfo["user_list"][std::size_t(std::max(index, 0))];
    if (index >= 0 && row.isObject())
        showFormationOf(row["uid"].getString(), false);
}

void CMStatueArenaMain::onButtonCheckJiangjun()
{
    const Value& top = _countryInfo["top"];
    if (top.isObject() && top.size() > 0)
        showFormationOf(top["uid"].getString(), true);
}

void CMStatueArenaMain::onButtonCheckArena()
{
    playClick();
    const Value& opponent = _countryInfo["battle_list"]["current"]["data"];
    // Between rounds or before the draw there may be no opponent; the tap then only clicks.
    if (opponent.isObject() && opponent.size() > 0)
        showFormationOf(opponent["uid"].getString(), false);
}

void CMStatueArenaMain::onReplayButtonClicked(Node* sender)
{
    playClick();
    auto* key = sender ? dynamic_cast<RoundKey*>(sender->userObject()) : nullptr;
    // Looked up anew at the tap, so a round that a later state no longer has is not asked for.
    const Value& round = key ? _countryInfo["battle_list"]["last"][key->value] : Value::null();
    if (!round.isObject() || round.size() == 0)
        return;
    ask(this, &CMStatueArenaMain::onReplayData, "country.view_battle", {round["battle_id"]}, pageOptions(true));
}

void CMStatueArenaMain::onReplayData(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu);
        return;
    }
    // Copied because the reply is const and the battle has to be marked as a replay before it is
    // handed on.
    Value battle = reply["data"];
    battle.member("data").member("type") = arena::kBattleTypeReplay;
    // Put in place before the scene changes, so that the battle scene finds it when it starts.
    DatModule::sharedDatModule()->_battleData = std::move(battle);
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(kSceneBattle, -1);
        Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}

// Runs once a second from the schedule in onArenaData; the ticker gets only the node to draw in.
void CMStatueArenaMain::showBoardcast()
{
    arena::tickBroadcast(*m_pNodeBoardcast);
}
