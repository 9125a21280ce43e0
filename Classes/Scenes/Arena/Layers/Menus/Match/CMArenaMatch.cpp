/*
 * Asks the server for the player's friends each time the page enters, and lists those who can
 * still be fought today. The full answer goes into the player state, while the filtered copy in
 * _rivals feeds the rows, so the two must not be mixed up: a finished battle is marked in the full
 * list. Starting stays blocked until the rows are filled. Selection, battle start and row filling
 * run through ArenaPage, which calls back into the overrides here.
 */
#include "Scenes/Arena/Layers/Menus/Match/CMArenaMatch.h"

#include "Engine/Base/Log.h"
#include "Engine/Controls/MenuItem.h"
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

DECLARE_MENU(CMArenaMatch);

namespace {
/// The room that the list leaves for the start button, and the list's inner margin, in design points.
constexpr float kListMargin = 48;
constexpr float kListInset = 26;
} // namespace

// Builds a new array and leaves the input as it is. Rows with today_battle 0, 1, 0 give the first
// and the third; anything that is not an array gives an empty one, so callers can use getArray()
// on the result.
Value CMArenaMatch::offeredFriends(const Value& friends)
{
    JsonBox::Array offered;
    if (friends.isArray())
        for (const Value& row : friends.getArray())
            if (row["today_battle"].getInt() == 0)
                offered.push_back(row);
    return Value(std::move(offered));
}

void CMArenaMatch::bind(Binder& file)
{
    bindCommon(file);
    BIND_MEMBER(file, m_pLabelCost);
    BIND_MEMBER(file, m_pLabelCostValue);
    BIND_MEMBER(file, m_pOpponentList);
    BIND_MEMBER(file, m_pBgOpponentList);
    BIND_BUTTON(file, CMArenaMatch, onButtonStartBattle);
}

void CMArenaMatch::onLoaded()
{
    layOutOnLoad(*m_pOpponentList);
    m_pLabelCostValue->setText(std::to_string(DatModule::sharedDatModule()->calculateArenaBattleCost()));
}

// The list is fitted once only, since entering can happen again and the sizes are already adjusted
// by then. The friends are asked for on every entry, with a waiting notice until the answer comes.
void CMArenaMatch::onEnter()
{
    ArenaPage::onEnter();
    if (!_laidOut) {
        _laidOut = true;
        fitList(*m_pOpponentList, *m_pBgOpponentList, kListMargin, kListInset);
    }
    startFormationPreview();
    showNotice(DatModuleUtil::getString("item_hint_006"));
    ask(this, &CMArenaMatch::onRefreshed, "arena.refresh_friend_list", {}, askOptions());
}

// Handles success and refusal alike, because both must end in showFriends() to settle the notice
// and the start button. A refusal changes neither _rivals nor the stored friends.
void CMArenaMatch::onRefreshed(const Reply& reply)
{
    _refused = !reply.succeeded();
    if (!_refused) {
        // Any answer that is not an array counts as an empty list, which keeps the getArray()
        // calls below valid.
        const Value& friends = reply["data"].isArray() ? reply["data"] : Value(JsonBox::Array{});
        playerState().member("arena").member("friends_rivals") = friends;
        _rivals = offeredFriends(friends);
        _seenFriends = !friends.getArray().empty();
    } else {
        showNotice(DatModuleUtil::getString("item_hint_009"));
        logInfo("the friends to fight did not come: {}",
                errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")));
    }
    showFriends();
    if (CMArenaMain* main = hud()) {
        main->updatePlayerArenaChallengeInfo();
        main->updatePlayerArenaInfoWeeklyRankingRemainingTime();
    }
}

// Rebuilds the list from _rivals with no row selected. An empty list stops a fill still running
// before the rows it works on are cleared.
void CMArenaMatch::showFriends()
{
    _selected = -1;
    if (_rivals.getArray().empty()) {
        _fill.stop();
        m_pOpponentList->clear();
        // A refusal keeps its own notice: the list is empty because it did not come, not because
        // nobody is left to fight.
        if (!_refused)
            showNotice(DatModuleUtil::getString(_seenFriends ? "item_hint_124" : "town_friendz_hint10014"));
        showFire(false, false);
        setStartEnabled(false);
        m_pSpriteVs->setVisible(false);
        return;
    }
    // Blocked until the last row is filled, when the callback opens it. Passing _selected on then
    // applies a choice made during the fill; at -1 the method returns at once and changes nothing.
    setStartEnabled(false);
    fillRows(*m_pOpponentList, [this] {
        showFire(true, false);
        setStartEnabled(true);
        m_pSpriteVs->setVisible(true);
        onRowSelected(_selected);
    });
}

void CMArenaMatch::fillRow(Node& row, const Value& rival)
{
    fillScoreRow(row, rival, "Helvetica");
}

// Ignores an index outside the list, such as -1 for no selection, and any tap while rows are still
// being filled.
void CMArenaMatch::onRowSelected(int index)
{
    if (index < 0 || index >= int(_rivals.getArray().size()) || _fill.running())
        return;
    const bool fought = _rivals[std::size_t(index)]["today_battle"].getInt() > 0;
    setStartEnabled(!fought);
    m_pSpriteVs->setVisible(!fought);
}

void CMArenaMatch::fillCard(MFriendInfo& card, const Value& rival)
{
    card.updateUserInfo(rival);
    // A friend needs no friendship and is fought here, so the card offers neither.
    for (const char* member : {"_buttonFunc", "_labelButtonAddFriend"})
        if (Node* part = findMember(card, member))
            part->setVisible(false);
}

void CMArenaMatch::onButtonStartBattle()
{
    startBattle("arena.friend_battle", true);
}

Value CMArenaMatch::rewardOf(const Reply&) const
{
    // The prize is what the player state named before this answer.
    return JsonBox::Object{{"iid", arena::kRewardKizuna}, {"num", playerState()["arena"]["kizuna"]}};
}

void CMArenaMatch::keepOutcome(const Reply&, bool)
{
    // Fought is fought, won or lost.
    Value& arena = playerState().member("arena");
    if (!arena["friends_rivals"].isArray())
        return;
    // The stored list also holds friends already fought, so a row is found by its uid and not by
    // its place in the visible list. With "7" pending and friends "5" and "7", the second is set
    // to 1, and offeredFriends() would then leave it out.
    Value& friends = arena.member("friends_rivals");
    for (const Value& uid : DatModule::sharedDatModule()->_pendingArenaBattle["data"].getArray())
        for (std::size_t i = 0; i < friends.size(); ++i)
            if (friends[i]["uid"].getString() == uid.getString()) {
                friends.element(i).member("today_battle") = 1;
                break;
            }
}
