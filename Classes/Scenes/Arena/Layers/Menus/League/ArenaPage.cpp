/*
 * Runs the part of an arena page that does not depend on the kind of match: layout, a list of
 * rivals, the choice of one, and the fight against them. A subclass sets _rivals and calls
 * fillRows, which tags each row with its index in that array; clicks, highlights and the detail
 * card find their rival through that tag. startBattle checks the selection and the corps' health,
 * sendBattle asks the server, and onResultBattle stores the answer for the battle scene.
 * Subclasses join in through fillRow, fillCard, rewardOf, keepOutcome and battleType.
 */
#include "Scenes/Arena/Layers/Menus/League/ArenaPage.h"

#include "App/TransitionScene.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/ParticleEmitter.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/Arena/ArenaRules.h"
#include "Scenes/Arena/CorpsCells.h"
#include "Scenes/Arena/Layers/Menus/Main/CMArenaMain.h"
#include "Scenes/City/Layers/Menus/FriendList/MFriendInfo.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using JsonBox::Value;
using namespace engine;

namespace {

constexpr Color kStartLit{246, 235, 208};
constexpr Color kStartGrey{127, 127, 127};
/// The HUD's bar and panel heights when the HUD cannot tell them.
constexpr float kDefaultTop = 46;
constexpr float kDefaultBottom = 142;
// The formation and the start button each move by a share of the height that the window lacks; see
// layOutOnLoad.
constexpr float kFormationShare = 0.33f;
constexpr float kStartShare = 0.52f;
constexpr int kTagFormationCaption = 100;
/// The room of a portrait in a row.
constexpr float kRowPortraitSide = 64;

// Divides design measures into points: at a scale of 2, a height of 640 is 320 points.
float scale()
{
    return Director::shared().contentScale();
}

/// Pictures come in several sizes; each is shown no larger than its room.
void fitInto(Sprite& sprite, float side)
{
    // The scale is reset first because a sprite may carry one from an earlier picture, and a small
    // picture sets none below. In a room of 64, a 128 by 96 picture gets 64 / 128 = 0.5, while a
    // 50 by 40 one stays at 1.
    sprite.setScale(1);
    const Size size = sprite.contentSize();
    const float largest = std::max(size.width, size.height);
    if (largest > side)
        sprite.setScale(side / largest);
}

} // namespace

void ArenaPage::putHeadPortrait(Node& row, const std::string& sid)
{
    if (Node* stand = row.childByTag(kTagRowPortrait))
        stand->setVisible(false);
    Node* holder = row.childByTag(kTagRowOwnPortrait);
    if (!holder)
        return;
    // Emptying the holder lets a second call on the same row replace the head instead of stacking
    // another on it.
    holder->removeAllChildren();
    Sprite* portrait = portraitSprite(sid, PortraitSize::Head);
    if (!portrait)
        return;
    fitInto(*portrait, kRowPortraitSide);
    portrait->setPosition(holder->localBounds().center());
    holder->addChild(portrait);
}

// A subclass calls this from its own bind. The methods below use these members without a null
// check, so the binding has to come before layOutOnLoad.
void ArenaPage::bindCommon(Binder& file)
{
    BIND_MEMBER(file, m_pNodeBottom);
    BIND_MEMBER(file, m_pNodeTop);
    BIND_MEMBER(file, m_pNodeStartButton);
    BIND_MEMBER(file, m_pNodeFormation);
    BIND_MEMBER(file, m_pMenuItemStartBattle);
    BIND_MEMBER(file, m_pLabelStartBattle);
    BIND_MEMBER(file, m_pParticleFire);
    BIND_MEMBER(file, m_pSpriteVs);
    BIND_MEMBER(file, _nodeTagTableTips);
    BIND_MEMBER(file, _labelTagTableTips);
}

void ArenaPage::layOutOnLoad(YKVList& list)
{
    list.setClipping(true);
    list.setKnobImage(nullptr);
    // A replay may have left the clock running faster.
    Scheduler::shared().setTimeScale(1.0f);
    const Size window = Director::shared().windowSize();
    // Positive when the window is lower than the design. At a scale of 2 and a height of 300, lack
    // is 320 - 300 = 20: the formation rises by 6.6, its caption drops by the same 6.6 and so
    // keeps its place if it moves with the formation, and the start button rises by 10.4. A taller
    // window makes lack negative and reverses the moves.
    const float lack = 640 / scale() - window.height;
    m_pNodeBottom->setPosition({window.width / 2, 0});
    m_pNodeTop->setPosition({window.width / 2, window.height});
    m_pNodeFormation->setPosition(m_pNodeFormation->position() + Vec2{0, lack * kFormationShare});
    if (Node* caption = m_pNodeFormation->childByTag(kTagFormationCaption))
        caption->setPosition(caption->position() - Vec2{0, lack * kFormationShare});
    m_pNodeStartButton->setPosition(m_pNodeStartButton->position() + Vec2{0, lack * kStartShare});
    setStartEnabled(false);
    m_pParticleFire->setScale(m_pParticleFire->scaleX() / scale());
}

// Finds the HUD as a sibling under the arena layer, so it is null until the page has a parent.
// Callers check for null.
CMArenaMain* ArenaPage::hud() const
{
    return parent() ? parent()->childByTag<CMArenaMain>(arena::kTagArenaHud) : nullptr;
}

std::pair<float, float> ArenaPage::hudHeightsOn(const Node* layer)
{
    // The two heights fall back separately: a HUD without its league panel still gives the real
    // height of its top bar.
    const CMArenaMain* main = layer ? layer->childByTag<CMArenaMain>(arena::kTagArenaHud) : nullptr;
    const Node* top = main ? main->topBar() : nullptr;
    const Node* bottom = main ? main->leaguePanel() : nullptr;
    return {top ? top->contentSize().height : kDefaultTop, bottom ? bottom->contentSize().height : kDefaultBottom};
}

// The page must already have its parent, or the default HUD heights are used. With a window of
// 320, bars of 46 and 142, a margin of 90 and a scale of 2, room is 320 - 46 - 142 - 45 = 87. A
// list 67 high then moves down by (87 - 67) / 2 = 10, and its background is stretched by 87 / 67.
// Both moves start from the current position and size, so with an inset above zero a second call
// would shift them again.
void ArenaPage::fitList(YKVList& list, Node& background, float margin, float inset) const
{
    const auto [top, bottom] = hudHeights();
    const float s = scale();
    const float room = Director::shared().windowSize().height - top - bottom - margin / s;
    const Size size = list.contentSize();
    const Vec2 down{0, (room - size.height) / 2};
    list.setPosition(list.position() - down);
    list.setContentSize({size.width, room - inset / s});
    if (size.height > 0)
        background.setScaleY(background.scaleY() * room / size.height);
    background.setPosition(background.position() - down);
}

AskOptions ArenaPage::askOptions()
{
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    // Failed replies reach the page's handler too, which shows its own alert; the general one is
    // switched off so that the player is not told twice.
    options.handleFailure = true;
    options.alertOnFailure = false;
    return options;
}

void ArenaPage::startFormationPreview()
{
    // The direct call fills the cells at once; the timer then repeats it at intervals of a second,
    // so changes in the player state show up while the page is open.
    updateFormation();
    schedule("updateFormation", 1.0f, [this](float) { updateFormation(); });
}

void ArenaPage::updateFormation()
{
    const Value& state = playerState();
    arena::showCorps(*m_pNodeFormation, state["corp"], state["samuri"], state["formation"], this);
}

void ArenaPage::setStartEnabled(bool enabled)
{
    m_pMenuItemStartBattle->setEnabled(enabled);
    m_pLabelStartBattle->setColor(enabled ? kStartLit : kStartGrey);
}

// The restart flag counts only together with shown; hiding leaves the emitter as it is.
void ArenaPage::showFire(bool shown, bool restart)
{
    if (shown && restart)
        m_pParticleFire->restart();
    m_pParticleFire->setVisible(shown);
}

void ArenaPage::showNotice(const std::string& text)
{
    _labelTagTableTips->setText(text);
    _nodeTagTableTips->setVisible(true);
}

void ArenaPage::hideNotice()
{
    _nodeTagTableTips->setVisible(false);
}

// Expects _rivals to be set already. The rows exist, tagged, before the first is filled, so a step
// can look its row up by index. The list is kept as a weak pointer, and each step checks the list,
// the row and the length of _rivals again, since they may have changed between steps.
void ArenaPage::fillRows(YKVList& list, std::function<void()> done)
{
    _list = &list;
    list.clear();
    const int count = int(_rivals.getArray().size());
    for (int i = 0; i < count; ++i)
        if (Node* row = readMenuFileAsLaidOut(kRowFile, &list)) {
            row->setTag(i);
            list.appendChild(row);
        }
    hideNotice();
    _fill.start(
        *this, count,
        [this](int i) {
            YKVList* rows = _list.get();
            Node* row = rows ? rows->getContentPane()->childByTag(i) : nullptr;
            if (!row || i >= int(_rivals.getArray().size()))
                return;
            fillRow(*row, _rivals[std::size_t(i)]);
            // Row 0 is selected as soon as it is filled, so a rival is chosen before the remaining
            // rows are done.
            if (i == 0)
                selectRow(0);
        },
        std::move(done));
}

// Each part is looked up by tag and skipped if the row lacks it. The panels are switched
// explicitly, so the row does not depend on what the scene file left visible.
void ArenaPage::fillRowHead(Node& row, const Value& rival, const arena::NameLayout& name)
{
    if (Node* panel = row.childByTag(kTagRowScorePanel))
        panel->setVisible(true);
    for (int tag : {kTagRowOtherPanel, kTagRowThirdPanel})
        if (Node* panel = row.childByTag(tag))
            panel->setVisible(false);
    // A portrait that the package lacks keeps the row's own picture.
    if (auto* portrait = row.childByTag<Sprite>(kTagRowPortrait))
        if (showPortrait(*portrait, rival["sid"].getString(), PortraitSize::Head))
            fitInto(*portrait, kRowPortraitSide);
    if (auto* label = row.childByTag<Label>(kTagRowName))
        arena::showName(*label, rival["user_name"].getString(), name);
    if (auto* level = row.childByTag<Label>(kTagRowLevel))
        level->setText("Lv." + std::to_string(rival["hq_level"].getInt()));
    if (Node* holder = row.childByTag(kTagRowSelect))
        if (auto* item = holder->childByTag<MenuItem>(1))
            item->setHandler("onButtonSelect", whileAlive(this, [this](Node* sender) {
                                 // The button sits in a holder and the holder in the row, so two
                                 // steps up from the sender lead to the row and its index.
                                 playClick();
                                 selectRow(rowIndexOf(sender, 2));
                             }));
    if (Node* detail = row.childByTag(kTagRowDetail)) {
        detail->setVisible(true);
        if (auto* item = detail->childByTag<MenuItem>(1)) {
            item->setVisible(true);
            item->setEnabled(true);
            item->setHandler("onButtonDetail", whileAlive(this, [this](Node* sender) { onButtonDetail(sender); }));
        }
    }
    if (Node* edge = row.childByTag(kTagRowDetailEdge))
        edge->setVisible(true);
}

void ArenaPage::fillScoreRow(Node& row, const Value& rival, const char* font)
{
    fillRowHead(row, rival, {160, font, false});
    if (Node* panel = row.childByTag(kTagRowScorePanel)) {
        if (auto* score = panel->childByTag<Label>(2))
            score->setText(std::to_string(rival["score"].getInt()));
        // The rate is divided by 100 before formatting: 55 is passed on as 0.55.
        if (auto* rate = panel->childByTag<Label>(4))
            rate->setText(DatModuleUtil::getPercentage(float(rival["rate"].getInt()) / 100.0f));
    }
    if (Node* rank = row.childByTag(kTagRowRank))
        rank->setVisible(false);
}

// Gives -1 when the parents run out before depth steps; selectRow and onButtonDetail both reject
// that index.
int ArenaPage::rowIndexOf(Node* sender, int depth) const
{
    Node* row = sender;
    for (int i = 0; i < depth && row; ++i)
        row = row->parent();
    return row ? row->tag() : -1;
}

// Searches depth first, starting with root itself, and returns the first match or null.
Node* ArenaPage::findMember(Node& root, std::string_view member)
{
    if (root.names().member == member)
        return &root;
    for (const RefPtr<Node>& child : root.children())
        if (Node* found = findMember(*child, member))
            return found;
    return nullptr;
}

void ArenaPage::selectRow(int index)
{
    YKVList* list = _list.get();
    if (index < 0 || index >= int(_rivals.getArray().size()) || !list)
        return;
    const auto highlight = [list](int at, bool shown) {
        if (Node* row = at >= 0 ? list->getContentPane()->childByTag(at) : nullptr)
            for (int tag : {kTagRowHighlight, kTagRowHighlightEdge})
                if (Node* part = row->childByTag(tag))
                    part->setVisible(shown);
    };
    // The old row goes dark before the new one lights up. In the other order, choosing the
    // selected row again would leave it dark. An index of -1, meaning no selection, is skipped by
    // the lambda.
    highlight(_selected, false);
    _selected = index;
    highlight(_selected, true);
    onRowSelected(index);
}

void ArenaPage::onButtonDetail(Node* sender)
{
    playClick();
    const int index = rowIndexOf(sender, 2);
    selectRow(index);
    Node* holder = cardOverArena() ? parent() : this;
    if (index < 0 || index >= int(_rivals.getArray().size()) || !holder)
        return;
    auto* card = readMenuAsLaidOut<MFriendInfo>(this);
    if (!card)
        return;
    card->setPosition(MFriendInfo::designOrigin());
    // The mark is written into the page's own copy of the rival, so it stays there after the card
    // closes.
    Value& row = _rivals.element(std::size_t(index));
    row.member("from_arena") = 1;
    fillCard(*card, row);
    holder->addChild(card, kPlaceCard.z, kPlaceCard.tag);
}

void ArenaPage::startBattle(const std::string& request, bool centredQuestion)
{
    playClick();
    if (_selected < 0 || _selected >= int(_rivals.getArray().size()))
        return;
    const Value& state = playerState();
    const int missing = arena::missingHealth(state["corp"], state["samuri"]);
    if (!arena::asksAboutHealthFirst(missing, state["user"]["population"].getInt()))
        return sendBattle(request);
    NUIAlertView* question = NUIAlertView::create(this, DatModuleUtil::getString("item_hint_010"));
    if (!question)
        return;
    if (centredQuestion)
        SceneFileHelper::alignCenter(question);
    else
        question->setPosition({0, 0});
    // The selection is checked again because the list may change while the question is open. The
    // request is captured by value, as the reference may be gone by the time of the answer.
    question->setTarget(whileAlive(this, [this, request](NUIAlertView*) {
        playClick();
        if (_selected >= 0 && _selected < int(_rivals.getArray().size()))
            sendBattle(request);
    }));
    addChild(question, kPlaceOnMenu.z, kPlaceOnMenu.tag);
}

// Indexes _rivals without a check, so callers must first make sure that _selected is in range.
void ArenaPage::sendBattle(const std::string& request)
{
    const std::string uid = _rivals[std::size_t(_selected)]["uid"].getString();
    // The uid is remembered beside the request so that keepOutcome can tell who was fought when
    // the answer arrives.
    DatModule::sharedDatModule()->_pendingArenaBattle.member("data") = JsonBox::Array{Value(uid)};
    AskOptions options = askOptions();
    // The handler merges the answer itself, which lets rewardOf and keepOutcome still read the
    // player state from before the fight.
    options.handlerTakesPatch = true;
    askServer(this, whileAlive(this, [this](const Reply& reply) { onResultBattle(reply); }), request, {Value(uid)},
              options);
}

// The order matters: the reward and the outcome are worked out from the old player state and the
// pending uid, then the uid is cleared, and the new state is merged last.
void ArenaPage::onResultBattle(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")), kPlaceOnMenu);
        return;
    }
    const bool won = reply["data"]["base"]["result"]["result"].getInt() > 0;
    const Value reward = won ? rewardOf(reply) : Value();
    keepOutcome(reply, won);

    DatModule& data = *DatModule::sharedDatModule();
    data._pendingArenaBattle.member("data") = JsonBox::Array{};
    const Value& record = reply["data"];
    // A copy takes the type and the reward, so the reply itself stays unchanged for the merges
    // below. After a defeat the reward is null and the rewards in the record are left as they
    // came.
    Value battle = record;
    battle.member("data").member("type") = battleType();
    if (!reward.isNull())
        battle.member("base").member("rewards") = reward;
    data._battleData = std::move(battle);
    DatModule::updateUserDataServer(playerState().member("arena"), record["base"]["arena"]);
    DatModule::updateUserDataServer(playerState(), reply["base_data"]);
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(kSceneBattle, -1);
        Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}
