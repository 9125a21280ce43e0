/*
 * Runs the challenge ladder's page: the list of rivals, the player's own row below it, and the
 * energy and cool-down that decide whether a fight may start. Entering the page requests the
 * rivals, whose reply fills the list through the shared page class. Energy and cool-down are read
 * from the player state, not kept here, so `checkEnergy` and `countDown` can be called whenever
 * something may have changed. Both set the start button, the versus sprite and the fire together
 * through `showStart`.
 */
#include "Scenes/Arena/Layers/Menus/Challenge/CMArenaChallenge.h"

#include "Engine/Base/Log.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/ParticleEmitter.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/Arena/Layers/Menus/Main/CMArenaMain.h"
#include "Scenes/City/Layers/Menus/FriendList/MFriendInfo.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using JsonBox::Value;
using namespace engine;

DECLARE_MENU(CMArenaChallenge);

namespace {

constexpr int kTagOwnRow = 1;
// The standing panel of a row: honour and title, each with its caption.
constexpr int kTagHonourCaption = 1;
constexpr int kTagHonour = 2;
constexpr int kTagTitleCaption = 3;
constexpr int kTagTitle = 4;
// Divided by the content scale where it is used, as is the inset below: at a scale of 2, 36
// becomes 18.
constexpr float kListMargin = 36;
constexpr float kListInset = 26;

float scale()
{
    return Director::shared().contentScale();
}

// Looked up on each call, so that the page sees the state as it is now.
const Value& ladder()
{
    return playerState()["arena"]["challenge"];
}

// Negative while the cool-down runs and zero or more once it is over: 90 seconds before the end
// gives -90.
long sinceCooldownEnd()
{
    return DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long(ladder()["cd_time"].getInt64()));
}

} // namespace

// The second in which the cool-down ends already counts as over, so energy 1 with 0 seconds allows
// a start, while energy 0 never does.
bool CMArenaChallenge::canStart(int energy, long secondsSinceCooldownEnd)
{
    return energy > 0 && secondsSinceCooldownEnd >= 0;
}

void CMArenaChallenge::bind(Binder& file)
{
    bindCommon(file);
    BIND_MEMBER(file, m_pLabelEnergyCounter);
    BIND_MEMBER(file, m_pButtonPurchaseEnergy);
    BIND_MEMBER(file, m_pLabelCoolDownTime);
    BIND_MEMBER(file, m_pBgRivalList);
    BIND_MEMBER(file, m_pRivalList);
    BIND_MEMBER(file, m_pBgPlayerTag);
    BIND_MEMBER(file, m_pNodePlayer);
    BIND_MEMBER(file, m_pSpriteBg);
    BIND_BUTTON(file, CMArenaChallenge, onButtonPurchaseExtraEnergy);
    BIND_BUTTON(file, CMArenaChallenge, onButtonStartBattle);
}

void CMArenaChallenge::onLoaded()
{
    layOutOnLoad(*m_pRivalList);
    // Hidden with a scale of 0, the fire comes back at the size its file gives it.
    _fireScale = m_pParticleFire->scaleX();
    // The timer ends itself in `countDown` once the cool-down is over.
    schedule("countDown", 1.0f, [this](float) { countDown(); });
    m_pParticleFire->setScale(0);
    checkEnergy();
}

void CMArenaChallenge::onEnter()
{
    ArenaPage::onEnter();
    // The layout below shifts parts relative to where they stand, so a second pass on a later
    // entry would move them again.
    if (!_laidOut) {
        _laidOut = true;
        const auto [top, bottom] = hudHeights();
        const float s = scale();
        // What the window leaves for the list. With a height of 960, HUD parts of 100 and 80, an
        // own row of 120 and a scale of 1, it is 960 - 100 - 80 - 120 - 36 = 624. A list of 500 in
        // the file then gives a `grow` of 124.
        const float room = Director::shared().windowSize().height - top - bottom -
                           m_pNodePlayer->contentSize().height - kListMargin / s;
        const Size list = m_pRivalList->contentSize();
        const float grow = room - list.height;
        const Vec2 at = m_pRivalList->position();
        // The list moves by half of its growth and the player's row further down by all of it. In
        // the example above, the list's y drops by 62 - 8 = 54 and the row's by 124.
        m_pRivalList->setPosition({at.x, at.y - grow / 2 + 8 / s});
        m_pRivalList->setContentSize({list.width, room - kListInset / s});
        // The background is stretched by scale, not resized, so a picture without height must be
        // kept out of the division.
        if (m_pBgRivalList->contentSize().height > 0)
            m_pBgRivalList->setScaleY(room / m_pBgRivalList->contentSize().height);
        m_pBgRivalList->setPosition({m_pBgRivalList->position().x, m_pBgRivalList->position().y - grow / 2 + 6 / s});
        m_pNodePlayer->setPosition(m_pNodePlayer->position() - Vec2{0, grow});
        m_pBgPlayerTag->setPosition({m_pBgPlayerTag->position().x, m_pBgPlayerTag->position().y - grow + 4 / s});
    }
    startFormationPreview();
    // The notice goes up before the request, so that the handler of the reply has the last word on
    // it. The own row needs no reply and is built from the state at once.
    showNotice(DatModuleUtil::getString("item_hint_006"));
    ask(this, &CMArenaChallenge::onRefreshed, "arena.refresh_challenge_list", {}, askOptions());
    buildOwnRow();
}

void CMArenaChallenge::onExit()
{
    unschedule("countDown");
    ArenaPage::onExit();
}

// Serves the player's own row and those of the rivals alike, so both read the same honour, title
// and rank layout.
void CMArenaChallenge::showStanding(Node& row, int reputation, int rank)
{
    if (Node* panel = row.childByTag(kTagRowScorePanel)) {
        panel->setVisible(true);
        if (auto* caption = panel->childByTag<Label>(kTagHonourCaption))
            caption->setText(DatModuleUtil::getString("arena_revolt_honour"));
        if (auto* honour = panel->childByTag<Label>(kTagHonour))
            honour->setText(std::to_string(reputation));
        if (auto* caption = panel->childByTag<Label>(kTagTitleCaption))
            caption->setText(DatModuleUtil::getString("arena_revolt_title"));
        if (auto* title = panel->childByTag<Label>(kTagTitle))
            title->setText(arena::titleOf(reputation));
    }
    if (auto* label = row.childByTag<Label>(kTagRowRank)) {
        // Ranks count from 1; a rank of 0 or less means no place on the ladder and shows as "N/A".
        label->setText(rank >= 1 ? std::to_string(rank) : "N/A");
        label->setVisible(true);
    }
}

void CMArenaChallenge::buildOwnRow()
{
    // A row built on an earlier entry is kept and only filled again.
    Node* row = m_pNodePlayer->childByTag(kTagOwnRow);
    if (!row) {
        row = readMenuFileAsLaidOut(kRowFile, m_pNodePlayer);
        if (!row)
            return;
        m_pNodePlayer->addChild(row, kTagOwnRow, kTagOwnRow);
    }
    const Value& state = playerState();
    for (int tag : {kTagRowOtherPanel, kTagRowThirdPanel, kTagRowDetailEdge})
        if (Node* part = row->childByTag(tag))
            part->setVisible(false);
    // The leader is stored as a unique id, which leads to the samurai's record and from there to
    // the "sid" that names the picture.
    putHeadPortrait(*row, state["samuri"][state["corp"]["leader"].getString()]["sid"].getString());
    if (auto* name = row->childByTag<Label>(kTagRowName))
        arena::showName(*name, state["user"]["username"].getString(), {140, "Helvetica", false});
    if (auto* level = row->childByTag<Label>(kTagRowLevel))
        level->setText("Lv." + std::to_string(state["city"]["hq"]["lv"].getInt()));
    showStanding(*row, state["user"]["reputation"].getInt(), ladder()["challenge_rank"].getInt());
    if (auto* detail = row->childByTag(kTagRowDetail)) {
        // The player's own row offers no detail: the button is hidden and its item disabled as
        // well.
        detail->setVisible(false);
        if (auto* item = detail->childByTag<MenuItem>(1))
            item->setEnabled(false);
    }
}

void CMArenaChallenge::onRefreshed(const Reply& reply)
{
    if (reply.succeeded()) {
        // Anything but an array becomes an empty one, so the code that follows can count on a
        // list. After a refusal `_rivals` is not replaced, and rivals from an earlier reply stay
        // on show.
        const Value& rivals = reply["data"].isArray() ? reply["data"] : Value(JsonBox::Array{});
        playerState().member("arena").member("challenge_rivals") = rivals;
        _rivals = rivals;
    } else {
        showNotice(DatModuleUtil::getString("item_hint_009"));
        logInfo("the ladder's rivals did not come: {}",
                errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")));
    }
    // For an empty list this puts up a notice of its own, over the one set for a refusal above.
    showRivals();
    if (CMArenaMain* main = hud()) {
        main->updatePlayerArenaChallengeInfo();
        main->updatePlayerArenaInfoWeeklyRankingRemainingTime();
        main->revalidate(false);
    }
    // A refusal keeps its own notice over the empty list.
    if (!reply.succeeded() && _rivals.getArray().empty())
        showNotice(DatModuleUtil::getString("item_hint_009"));
}

void CMArenaChallenge::showRivals()
{
    // The rows are about to change, so an index chosen in the old list would point to another
    // rival.
    _selected = -1;
    if (_rivals.getArray().empty()) {
        // A fill still under way must end before the list is cleared, or it could go on adding
        // rows of the old rivals.
        _fill.stop();
        m_pRivalList->clear();
        showNotice(DatModuleUtil::getString("item_hint_006"));
        m_pParticleFire->setScale(0);
        m_pMenuItemStartBattle->setEnabled(false);
        m_pSpriteVs->setVisible(false);
        checkEnergy();
        return;
    }
    // While rows are being filled, both calls keep the start dark or leave it alone, and
    // `countDown` may even end its timer. They are therefore repeated from the callback, when the
    // rows are there.
    fillRows(*m_pRivalList, [this] {
        checkEnergy();
        countDown();
    });
}

void CMArenaChallenge::fillRow(Node& row, const Value& rival)
{
    fillRowHead(row, rival, {160, "Helvetica", false});
    showStanding(row, rival["reputation"].getInt(), rival["challenge_rank"].getInt());
}

// The fire is hidden by its scale rather than its visibility, which is why its original scale has
// to be remembered.
void CMArenaChallenge::showStart(bool shown)
{
    setStartEnabled(shown);
    m_pSpriteVs->setVisible(shown);
    m_pParticleFire->setScale(shown ? _fireScale : 0);
}

void CMArenaChallenge::checkEnergy()
{
    const int energy = ladder()["energy"].getInt();
    const int limit = ladder()["limit"].getInt();
    m_pLabelEnergyCounter->setText(std::to_string(energy) + "/" + std::to_string(limit));
    // Energy can be bought only below the limit: at 0/5 the purchase is open and the start is
    // dark, at 5/5 it is the other way round once the cool-down is over.
    m_pButtonPurchaseEnergy->setEnabled(energy < limit);
    // With energy at its limit the start still follows the cool-down, so a purchase that fills the
    // energy from nothing lights it too.
    showStart(canStart(energy, sinceCooldownEnd()) && !_fill.running() && !_rivals.getArray().empty());
}

void CMArenaChallenge::countDown()
{
    const long since = sinceCooldownEnd();
    if (since < 0) {
        // The sign is turned for display, so -90 shows as 90 seconds left.
        m_pLabelCoolDownTime->setText(DatModuleUtil::getTimeStringDHMS(double(-since), false));
        m_pLabelCoolDownTime->setVisible(true);
        showStart(false);
        return;
    }
    m_pLabelCoolDownTime->setVisible(false);
    // Only lights the start and never darkens it; turning it off for lack of energy is left to
    // `checkEnergy`.
    if (ladder()["energy"].getInt() > 0 && !_fill.running() && !_rivals.getArray().empty())
        showStart(true);
    // Nothing is left to count after the cool-down, so the timer goes; `onPurchased` sets it up
    // again if it is missing.
    unschedule("countDown");
}

void CMArenaChallenge::onButtonPurchaseExtraEnergy()
{
    playClick();
    showNotice(DatModuleUtil::getString("item_hint_006"));
    NUIAlertView* question = NUIAlertView::create(
        this, fillText(DatModuleUtil::getString("arena_revolt_buy"), {std::to_string(kCreditPrice)}));
    if (!question) {
        // Without a question there is no answer that would take the notice down again.
        hideNotice();
        return;
    }
    SceneFileHelper::alignCenter(question);
    // The callback captures the page, and `whileAlive` ties it to the page's lifetime, since the
    // question may be answered later.
    question->setTarget(whileAlive(this, [this](NUIAlertView*) {
        ask(this, &CMArenaChallenge::onPurchased, "arena.buy_challenge_credit", {}, askOptions());
    }));
    // The notice is the list's: a question answered either way leaves it.
    question->setTargetCancel(whileAlive(this, [this](NUIAlertView*) { hideNotice(); }));
    addChild(question, kPlaceOnMenu.z, kPlaceOnMenu.tag);
}

void CMArenaChallenge::onPurchased(const Reply& reply)
{
    if (reply.succeeded()) {
        hideNotice();
        // The new energy is not taken from the reply here but read from the player state, which
        // has to be up to date by this point.
        checkEnergy();
        // The timer may still be running from a cool-down, so it is scheduled only when absent.
        if (!isScheduled("countDown"))
            schedule("countDown", 1.0f, [this](float) { countDown(); });
        if (CMArenaMain* main = hud())
            main->revalidate(false);
        return;
    }
    showNotice(DatModuleUtil::getString("item_hint_008"));
    showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                kPlacePurchaseAlert);
}

void CMArenaChallenge::onButtonStartBattle()
{
    startBattle("arena.challenge_battle", true);
}

Value CMArenaChallenge::rewardOf(const Reply& reply) const
{
    // Expresses the gain as an item and a number: 25 reputation becomes item 900006 with "num" 25.
    return JsonBox::Object{{"iid", arena::kRewardReputation}, {"num", reply["data"]["base"]["result"]["reputation"]}};
}

void CMArenaChallenge::fillCard(MFriendInfo& card, const Value& rival)
{
    // A player of the ladder shows as a celebrity: honour and samurai level, with the formation.
    card.updateCelebrityInfo(rival, true);
}
