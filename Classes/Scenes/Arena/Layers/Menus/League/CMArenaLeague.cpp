/*
 * Shows the day's league rivals from the player state and lets the player fight one or ask for a
 * new list. Entering the page and the answer to a refresh both lead to showRivals, which copies
 * the rivals and either shows a notice or has ArenaPage fill the rows. The start button stays
 * locked until that fill is done. After a fight, keepOutcome updates the stored rivals, from which
 * the list is built the next time.
 */
#include "Scenes/Arena/Layers/Menus/League/CMArenaLeague.h"

#include "Engine/Controls/ControlButton.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/ParticleEmitter.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/Arena/Layers/Menus/Main/CMArenaMain.h"
#include "Scenes/City/Layers/Menus/FriendList/MFriendInfo.h"
#include "UIExt/YKVList.h"

using JsonBox::Value;
using namespace engine;

DECLARE_MENU(CMArenaLeague);

namespace {
/// The room that the list leaves for the start button, in design points.
constexpr float kListMargin = 90;
} // namespace

void CMArenaLeague::bind(Binder& file)
{
    bindCommon(file);
    BIND_MEMBER(file, m_pLabelCost);
    BIND_MEMBER(file, m_pLabelCostValue);
    BIND_MEMBER(file, m_pLabelRefresh);
    BIND_MEMBER(file, m_pLabelRefreshGoldCost);
    BIND_MEMBER(file, m_pOpponentList);
    BIND_MEMBER(file, m_pBgOpponentList);
    BIND_MEMBER(file, m_pButtonRefresh);
    BIND_BUTTON(file, CMArenaLeague, onButtonRefresh);
    BIND_BUTTON(file, CMArenaLeague, onButtonStartBattle);
}

void CMArenaLeague::onLoaded()
{
    layOutOnLoad(*m_pOpponentList);
    m_pLabelCostValue->setText(std::to_string(DatModule::sharedDatModule()->calculateArenaBattleCost()));
    // The cost is appended to the text that the label already has, so this must run once per
    // loaded label.
    m_pLabelRefreshGoldCost->setText(m_pLabelRefreshGoldCost->text() +
                                     std::to_string(playerState()["arena"]["refresh_gold_cost"].getInt()));
}

void CMArenaLeague::onEnter()
{
    ArenaPage::onEnter();
    // Fitting waits for onEnter because it reads the HUD through the parent. The flag keeps a
    // later entry from fitting the list again, while the rivals are read anew on each entry.
    if (!_laidOut) {
        _laidOut = true;
        fitList(*m_pOpponentList, *m_pBgOpponentList, kListMargin, 0);
    }
    startFormationPreview();
    showRivals();
}

void CMArenaLeague::showRivals()
{
    const Value& rivals = playerState()["arena"]["today_rivals"];
    _rivals = rivals.isArray() ? rivals : Value(JsonBox::Array{});
    // Cleared before the rows are rebuilt, so an old index cannot point into the new list;
    // fillRows then selects row 0.
    _selected = -1;
    if (_rivals.getArray().empty()) {
        // A fill still running from an earlier list is stopped, so that its end does not unlock
        // the start button.
        _fill.stop();
        m_pOpponentList->clear();
        showNotice(DatModuleUtil::getString("item_hint_006"));
        showFire(false, false);
        setStartEnabled(false);
        m_pSpriteVs->setVisible(false);
        return;
    }
    setStartEnabled(false);
    // Runs after the last row and also releases the refresh button that onButtonRefresh had
    // locked, so a second request cannot be sent from it during the fill.
    fillRows(*m_pOpponentList, [this] {
        setStartEnabled(true);
        m_pButtonRefresh->setEnabled(true);
        showFire(true, true);
        m_pSpriteVs->setVisible(true);
    });
}

void CMArenaLeague::onButtonRefresh()
{
    playClick();
    m_pButtonRefresh->setEnabled(false);
    // With nobody listed there is nothing to change, and the server is not asked.
    if (_rivals.getArray().empty()) {
        showAlertOn(this, DatModuleUtil::getString("item_hint_231"), kPlaceOnMenu);
        return;
    }
    ask(this, &CMArenaLeague::onRefreshed, "arena.refresh_enemy_list", {}, askOptions());
}

void CMArenaLeague::onRefreshed(const Reply& reply)
{
    CMArenaMain* main = hud();
    if (reply.succeeded()) {
        if (main)
            main->revalidate(true);
    } else {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu);
        m_pButtonRefresh->setEnabled(true);
    }
    // Runs after a refusal too: the list is then rebuilt from the rivals still in the player
    // state, and the selection returns to the first row.
    showRivals();
    if (_rivals.getArray().empty())
        showAlertOn(this, DatModuleUtil::getString("item_hint_231"), kPlaceOnMenu);
    if (main) {
        main->updatePlayerArenaChallengeInfo();
        main->updatePlayerArenaInfoWeeklyRankingRemainingTime();
    }
}

void CMArenaLeague::onButtonStartBattle()
{
    startBattle("arena.today_battle", false);
}

Value CMArenaLeague::rewardOf(const Reply&) const
{
    // The score of a win is the bonus that the player state held before this answer.
    return JsonBox::Object{{"iid", arena::kRewardScore}, {"num", playerState()["arena"]["score_bonus"]}};
}

// Relies on onResultBattle calling it before the pending uid is cleared and the answer merged,
// since it needs both that uid and the old list of rivals.
void CMArenaLeague::keepOutcome(const Reply& reply, bool won)
{
    Value& league = playerState().member("arena");
    league.member("today_rivals") =
        arena::rivalsAfterFight(league["today_rivals"], DatModule::sharedDatModule()->_pendingArenaBattle["data"], won,
                                reply["data"]["base"]["today_rivals_append"]);
}

// The rival arrives with from_arena already set to 1 by onButtonDetail.
void CMArenaLeague::fillCard(MFriendInfo& card, const Value& rival)
{
    card.showAllActions();
    card.updateUserInfo(rival);
}
