/*
 * Shows one ranking, the league's or the ladder's, with the player's own row and the rewards per
 * placing. One of the two request methods must be called after creation; it fixes _rankMode, which
 * decides how every row is read. The answer is stored in three members, from which the own row,
 * the reward tiers and the ranking list are rebuilt in turn. The ranking rows are first added
 * empty and then filled one after another, while the tiers are filled at once. Sizes are adapted
 * to the window once, on the first entry.
 */
#include "Scenes/Arena/Layers/Menus/Ranking/CMArenaRanking.h"

#include "Engine/Base/Log.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/Arena/ArenaNames.h"
#include "Scenes/Arena/Layers/Menus/League/ArenaPage.h"
#include "Scenes/Arena/Layers/Menus/Main/CMArenaMain.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using JsonBox::Value;
using namespace engine;

DECLARE_MENU(CMArenaRanking);

namespace {

// The own row is kept under this tag, so later answers refill it and don't add another.
constexpr int kTagOwnRow = 1;
constexpr int kTagPlacing = 1;
// Children 2 to 4 of a tier row hold rewards 0 to 2, so a tier shows three at most.
constexpr int kFirstSlot = 2;
constexpr int kLastSlot = 4;
constexpr int kTouchPriority = 100;

float scale()
{
    return Director::shared().contentScale();
}

} // namespace

// A tier for one place gets a single line, a range two: 4 and 10 give "第4位～" with "第10位" on the
// line below.
std::string CMArenaRanking::placingText(int first, int last)
{
    if (first == last)
        return fillText(DatModuleUtil::getString("item_hint_012"), {std::to_string(first)});
    return fillText("第%d位～\n  第%d位", {std::to_string(first), std::to_string(last)});
}

void CMArenaRanking::bind(Binder& file)
{
    BIND_MEMBER(file, m_pNodeBottom);
    BIND_MEMBER(file, m_pNodeTop);
    BIND_MEMBER(file, m_pNodeLeft);
    BIND_MEMBER(file, m_pNodeRight);
    BIND_MEMBER(file, m_pNodePlayer);
    BIND_MEMBER(file, m_pNodeAlign1);
    BIND_MEMBER(file, m_pNodeAlign2);
    BIND_MEMBER(file, m_pLabelTitle);
    BIND_MEMBER(file, m_pLabelTitleItemList);
    BIND_MEMBER(file, m_pLabelTitleUserList);
    BIND_MEMBER(file, m_pLabelItemListTips);
    BIND_MEMBER(file, m_pLabelUserListTips);
    BIND_MEMBER(file, m_pItemList);
    BIND_MEMBER(file, m_pUserList);
    BIND_MEMBER(file, m_pBgItemList);
    BIND_MEMBER(file, m_pBgUserList);
    BIND_MEMBER(file, m_pBgPlayerTag);
    BIND_MEMBER(file, m_pArrow);
}

// Clipping keeps rows that scroll past a list's edge from being drawn over the rest of the page.
void CMArenaRanking::onLoaded()
{
    const Size window = Director::shared().windowSize();
    m_pNodeBottom->setPosition({window.width / 2, 0});
    m_pNodeTop->setPosition({window.width / 2, window.height});
    for (YKVList* list : {m_pUserList.get(), m_pItemList.get()}) {
        list->setClipping(true);
        list->setKnobImage(nullptr);
    }
}

// Touches are taken only while on screen; onExit() gives them up again. The layout moves and
// resizes relative to the current values, so a second run would shift the own row and the lists
// once more.
void CMArenaRanking::onEnter()
{
    Layer::onEnter();
    setTouchPriority(kTouchPriority);
    setTouchMode(TouchMode::Targeted);
    if (!_laidOut) {
        _laidOut = true;
        layOut();
    }
}

void CMArenaRanking::onExit()
{
    setTouchMode(TouchMode::None);
    Layer::onExit();
}

// Hands the touch point to the open reward text, which closes depending on where it lies, and
// claims the touch in either case.
bool CMArenaRanking::onTouchBegan(const Touch& touch)
{
    _board.closeUnless(touch.location);
    return true;
}

// Stretches both lists to the window height and moves what lies below them by the same amount. It
// needs the parent, from which the heights of the HUD's bars are taken, so it can't run before the
// page is attached.
void CMArenaRanking::layOut()
{
    const float s = scale();
    const float height = Director::shared().windowSize().height;
    const auto [top, bottom] = ArenaPage::hudHeightsOn(parent());
    const float player = m_pNodePlayer->contentSize().height;

    // Height left for the ranking list. With height 640, bars of 60 and 80, an own row of 50 and a
    // scale of 2, it is 640 - 190 - 42 = 408.
    const float room = height - top - bottom - player - 84 / s;
    const Size users = m_pUserList->contentSize();
    const float drop = room - users.height;
    // Going on with those numbers and a list of 300, drop is 108: the list moves down 104 and
    // becomes 404 high. Its top edge stays put, as -104 + 404 = 300, provided its position marks
    // the bottom edge.
    m_pUserList->setPosition(m_pUserList->position() - Vec2{0, drop - 4});
    m_pUserList->setContentSize({users.width, room - 4});
    // The background is stretched and not resized, and ends up 12 / s taller than the room for the
    // list, 414 against 408. An image without height is skipped, as it would divide by zero.
    if (m_pBgUserList->contentSize().height > 0)
        m_pBgUserList->setScaleY((height - top - bottom - player - 72 / s) / m_pBgUserList->contentSize().height);
    // The own row and its background follow by the full drop, 4 points more than the list, which
    // leaves a small gap between them.
    m_pNodePlayer->setPosition(m_pNodePlayer->position() - Vec2{0, drop});
    m_pBgPlayerTag->setPosition(m_pBgPlayerTag->position() - Vec2{0, drop});

    const float aligned = height - m_pNodeAlign1->contentSize().height / s - m_pNodeAlign2->contentSize().height / s;
    if (m_pBgItemList->contentSize().height > 0)
        m_pBgItemList->setScaleY(aligned / m_pBgItemList->contentSize().height);
    // The reward list is 24 / s shorter than its background. It also grows downward from a fixed
    // top edge, and the arrow moves along with its lower end.
    const float itemsRoom = aligned - 24 / s;
    const Size items = m_pItemList->contentSize();
    const float itemsDrop = itemsRoom - items.height;
    m_pItemList->setPosition(m_pItemList->position() - Vec2{0, itemsDrop});
    m_pItemList->setContentSize({items.width, itemsRoom});
    m_pArrow->setPosition(m_pArrow->position() - Vec2{0, itemsDrop});
}

void CMArenaRanking::requestRefreshLeagueRankingList()
{
    request(kModeLeague, "arena.refresh_rank_list");
}

// The file's own titles serve the league, so only the ladder replaces them. They are not set back,
// which is why a page should serve one ranking only.
void CMArenaRanking::requestRefreshChallengeRankingList()
{
    m_pLabelTitleUserList->setText("下克上排行");
    m_pLabelTitleItemList->setText("下克上奖励");
    request(kModeChallenge, "arena.refresh_challenge_rank_list");
}

void CMArenaRanking::request(int mode, const char* name)
{
    // Set before asking, because the answer doesn't say which ranking it is and the rows are read
    // by this mode.
    _rankMode = mode;
    for (Label* tips : {m_pLabelUserListTips.get(), m_pLabelItemListTips.get()}) {
        tips->setText(DatModuleUtil::getString("item_hint_013"));
        tips->setVisible(true);
    }
    AskOptions options;
    // The page shows its own waiting text in both lists, so no overlay covers it. Failures come to
    // the same handler and end as a log line and list hints, not as an alert.
    options.overlay = false;
    options.handleFailure = true;
    options.alertOnFailure = false;
    ask(this, &CMArenaRanking::onResultRefreshList, name, {}, options);
}

// Parts of the wrong type are replaced by an empty array or object, so the methods below can call
// getArray() without checking. After a failure the stored values stay, and the page is rebuilt
// from them.
void CMArenaRanking::onResultRefreshList(const Reply& reply)
{
    if (reply.succeeded()) {
        const Value& data = reply["data"];
        _rankList = data["list"].isArray() ? data["list"] : Value(JsonBox::Array{});
        _playerRow = data["player"].isObject() ? data["player"] : Value(JsonBox::Object{});
        _bonusTiers = data["bonus"].isArray() ? data["bonus"] : Value(JsonBox::Array{});
    } else {
        logInfo("the ranking did not come: {}",
                errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")));
    }
    refreshPlayerTag();
    refreshItemList();
    onBuffer();
}

void CMArenaRanking::onBuffer()
{
    // The fill must stop before the rows go, or a later step would work on the old list.
    _fill.stop();
    m_pUserList->clear();
    const int count = int(_rankList.getArray().size());
    if (count == 0) {
        m_pLabelUserListTips->setText(DatModuleUtil::getString("item_hint_005"));
        m_pLabelUserListTips->setVisible(true);
        return;
    }
    // Rows are added empty and tagged with their index, so the list has its full length at once.
    // If a row can't be read its tag is missing, and setUserTag() passes over it.
    for (int i = 0; i < count; ++i)
        if (Node* row = readMenuFileAsLaidOut(kRowFile, m_pUserList)) {
            row->setTag(i);
            m_pUserList->appendChild(row);
        }
    m_pLabelUserListTips->setVisible(false);
    _fill.start(*this, count, [this](int i) { setUserTag(i); });
}

// Shared by the ranking rows and the own row. The row file also serves the opponent lists, so
// panels and the detail button not needed here are hidden, and the button is disabled as well so
// that it can't be pressed.
void CMArenaRanking::fillStanding(Node& row, const Value& entry, int position, bool own)
{
    for (int tag : {ArenaPage::kTagRowOtherPanel, ArenaPage::kTagRowThirdPanel, ArenaPage::kTagRowDetailEdge})
        if (Node* part = row.childByTag(tag))
            part->setVisible(false);
    if (Node* detail = row.childByTag(ArenaPage::kTagRowDetail)) {
        detail->setVisible(false);
        if (auto* item = detail->childByTag<MenuItem>(1)) {
            item->setVisible(false);
            item->setEnabled(false);
        }
    }
    Node* panel = row.childByTag(ArenaPage::kTagRowScorePanel);
    if (panel)
        panel->setVisible(true);
    // Writes nothing if the panel or the label is missing, so a row with fewer parts is still
    // filled as far as possible.
    const auto set = [panel](int tag, const std::string& text) {
        if (auto* label = panel ? panel->childByTag<Label>(tag) : nullptr)
            label->setText(text);
    };
    if (_rankMode == kModeLeague) {
        set(2, std::to_string(entry["score"].getInt()));
        // Stored in hundredths, so 5525 becomes 55.25. Only the own row replaces a rate below 1 by
        // "N/A"; in the list it is shown as a percentage.
        const int rate = entry["rate"].getInt();
        set(4, own && rate < 1 ? "N/A" : DatModuleUtil::getPercentage(float(rate) / 100.0f));
    } else {
        set(1, DatModuleUtil::getString("arena_revolt_honour"));
        set(2, std::to_string(entry["reputation"].getInt()));
        set(3, DatModuleUtil::getString("arena_revolt_title"));
        set(4, arena::titleOf(entry["reputation"].getInt()));
    }
    // Places count from 1, so 0 or a missing rank reads as "N/A".
    if (auto* rank = row.childByTag<Label>(ArenaPage::kTagRowRank)) {
        rank->setText(position >= 1 ? std::to_string(position) : "N/A");
        rank->setVisible(true);
    }
}

// Called by the fill once per index, after all rows have been added. Both the row and the data are
// checked, since either may be missing for an index.
void CMArenaRanking::setUserTag(int index)
{
    Node* row = m_pUserList->getContentPane()->childByTag(index);
    if (!row || index >= int(_rankList.getArray().size()))
        return;
    const Value& entry = _rankList[std::size_t(index)];
    ArenaPage::putHeadPortrait(*row, entry["sid"].getString());
    if (auto* name = row->childByTag<Label>(ArenaPage::kTagRowName))
        arena::showName(*name, entry["user_name"].getString(), {160, "Helvetica", false});
    if (auto* level = row->childByTag<Label>(ArenaPage::kTagRowLevel))
        level->setText("Lv." + std::to_string(entry["hq_level"].getInt()));
    // League rows are placed by their order, index 0 being first, so the server's order must be
    // kept. Ladder rows bring their own rank.
    fillStanding(*row, entry, _rankMode == kModeLeague ? index + 1 : entry["challenge_rank"].getInt(), false);
}

void CMArenaRanking::refreshPlayerTag()
{
    Node* row = m_pNodePlayer->childByTag(kTagOwnRow);
    if (!row) {
        row = readMenuFileAsLaidOut(kRowFile, m_pNodePlayer);
        if (!row)
            return;
        // The player can't pick their own row, so its selection button is switched off once, when
        // the row is made.
        if (Node* holder = row->childByTag(ArenaPage::kTagRowSelect))
            if (auto* item = holder->childByTag<MenuItem>(1))
                item->setEnabled(false);
        m_pNodePlayer->addChild(row, kTagOwnRow, kTagOwnRow);
    }
    const Value& state = playerState();
    // The leader's id in corp is the key into samuri, whose entry holds the sid for the portrait.
    ArenaPage::putHeadPortrait(*row, state["samuri"][state["corp"]["leader"].getString()]["sid"].getString());
    if (auto* name = row->childByTag<Label>(ArenaPage::kTagRowName))
        arena::showName(*name, state["user"]["username"].getString(), {140, "Helvetica", false});
    if (auto* level = row->childByTag<Label>(ArenaPage::kTagRowLevel))
        level->setText("Lv." + std::to_string(state["city"]["hq"]["lv"].getInt()));
    // The league's answer brings the player's standing along. For the ladder it is read from the
    // player state, so it shows what that held when the page was refreshed.
    if (_rankMode == kModeLeague) {
        fillStanding(*row, _playerRow, _playerRow["rank"].getInt(), true);
    } else {
        // Wraps the reputation under the key that fillStanding() reads, so the own row takes the
        // same path as a list entry.
        Value own = JsonBox::Object{{"reputation", state["user"]["reputation"]}};
        fillStanding(*row, own, state["arena"]["challenge"]["challenge_rank"].getInt(), true);
    }
}

// Closes the open reward text first, as the slot it belongs to is about to be cleared. The waiting
// hint is hidden, then comes back with another text if there are no tiers.
void CMArenaRanking::refreshItemList()
{
    _board.close();
    m_pItemList->clear();
    m_pLabelItemListTips->setVisible(false);
    const int count = int(_bonusTiers.getArray().size());
    if (count == 0) {
        m_pLabelItemListTips->setText(DatModuleUtil::getString("item_hint_011"));
        m_pLabelItemListTips->setVisible(true);
        return;
    }
    for (int i = 0; i < count; ++i)
        if (Node* row = readMenuFileAsLaidOut(kTierFile, m_pItemList)) {
            row->setTag(i);
            m_pItemList->appendChild(row);
            setItemTag(i);
        }
}

// Works on a row already in the list, so it has to follow appendChild().
void CMArenaRanking::setItemTag(int index)
{
    Node* row = m_pItemList->getContentPane()->childByTag(index);
    if (!row)
        return;
    const Value& tier = _bonusTiers[std::size_t(index)];
    if (auto* placing = row->childByTag<Label>(kTagPlacing))
        placing->setText(placingText(tier["rank_1"].getInt(), tier["rank_2"].getInt()));
    // A tier without a reward array counts as having none, and all its slots are then hidden.
    const JsonBox::Array& rewards = tier["bonus"].isArray() ? tier["bonus"].getArray() : JsonBox::Array{};
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        Node* holder = row->childByTag(slot);
        if (!holder)
            continue;
        const std::size_t at = std::size_t(slot - kFirstSlot);
        // With two rewards, slots 2 and 3 show them and slot 4 is hidden. A slot's callback may
        // come after the page has gone, hence whileAlive() around it.
        holder->setVisible(at < rewards.size());
        if (at < rewards.size())
            arena::fillRewardSlot(*holder, rewards[at], whileAlive(this, [this](const std::string& text) {
                                      _board.show(*this, text);
                                  }));
    }
}
