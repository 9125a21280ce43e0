/*
 * Keeps the arena's frame in step with the page shown beside it. Loading binds the labels and
 * buttons, fills them from the player state and starts two one-second countdowns; entering the
 * screen then places the panels and starts the broadcast ticks. Pages are siblings of this layer
 * under one parent and are found there by tag, so the back and ranking buttons decide what to do
 * by asking which tags are present. _currentPage and _rankingShown remember where a return from
 * the rankings leads. Panel moves all go through slide(), which locks the menu buttons while a
 * panel travels.
 */
#include "Scenes/Arena/Layers/Menus/Main/CMArenaMain.h"

#include "App/TransitionScene.h"
#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/ControlButton.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Scenes/Arena/ArenaScene.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/Arena/ArenaNames.h"
#include "Scenes/Arena/BroadcastTicker.h"
#include "Scenes/Arena/Layers/Menus/Ranking/CMArenaRanking.h"
#include "Scenes/Arena/Layers/Menus/Rewards/CMArenaRewards.h"
#include "Scenes/Arena/Layers/Menus/Title/CMArenaTitle.h"
#include "Scenes/City/Layers/Menus/Building/FeatureHelp.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

#include <fmt/format.h>

using JsonBox::Value;
using namespace engine;

DECLARE_MENU(CMArenaMain);

namespace {

// Each panel move lasts this long, so slides started together also end together and the buttons
// are locked only briefly.
constexpr float kSlideSeconds = 0.1f;
/// How far the right panel lies outside the screen, and how far the summaries move, in design points.
constexpr float kRightPanelWidth = 144;
constexpr float kSummaryDrop = 160;
// Where the challenge summary rests sideways when no challenge page is open, in design points. At
// a content scale of 2 it stands at x = 128.5.
constexpr float kChallengeAside = 257;
constexpr int kTagTipHolder = 0;
constexpr const char* kHelpFile = "tutorial_single_func.ccbi";

Size window()
{
    return Director::shared().windowSize();
}

float scale()
{
    return Director::shared().contentScale();
}

// Leaves the arena through a fading transition. If the transition can't be created nothing is
// replaced and the arena stays on screen.
void switchScene(int scene, int parameter)
{
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(scene, parameter);
        Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}

/// A page's time left, as the summaries show it: days, hours and minutes, and seconds when under a day;
/// once the time has passed, that the week is over.
std::string timeLeft(std::int64_t until)
{
    // Whole seconds are compared, and the result turns negative once the moment has passed. With
    // 90000 s left the flag below is true, as 90000 >= 86400; with 3600 s left it is false, and
    // the text counts seconds.
    const double left = double(until - std::int64_t(Clock::shared().now()));
    constexpr double kDay = 86400;
    return DatModuleUtil::getString("item_hint_125") + DatModuleUtil::getTimeStringDHMS(left, left >= kDay);
}

} // namespace

// Must run before onLoaded(), which uses these pointers at once and without null checks, so the
// scene file has to supply the labels, nodes and buttons used there. The purse's own members are
// bound by ArenaPurse through bindPurse().
void CMArenaMain::bind(Binder& file)
{
    BIND_MEMBER(file, m_pNodeBottomLeague);
    BIND_MEMBER(file, m_pNodeBottomChallenge);
    BIND_MEMBER(file, m_pNodeBottomRight);
    BIND_MEMBER(file, m_pNodeTop);
    BIND_MEMBER(file, m_pNodeBoardcast);
    bindPurse(file);
    BIND_MEMBER(file, _labelRemainingTime);
    BIND_MEMBER(file, _labelWinningPercentage);
    BIND_MEMBER(file, _labelDailyScore);
    BIND_MEMBER(file, _labelWeeklyScore);
    BIND_MEMBER(file, _labelCurrentRank);
    BIND_MEMBER(file, _labelDailyScoreValue);
    BIND_MEMBER(file, _labelWeeklyScoreValue);
    BIND_MEMBER(file, _labelCurrentRankValue);
    BIND_MEMBER(file, m_pLabelContinuousWinning);
    BIND_MEMBER(file, _labelChallengeRemainingTime);
    BIND_MEMBER(file, m_pLabelChallengeReputation);
    BIND_MEMBER(file, m_pLabelChallengeTitle);
    BIND_MEMBER(file, m_pLabelChallengeCurrentRank);
    BIND_MEMBER(file, m_pLabelChallengeReputationValue);
    BIND_MEMBER(file, m_pLabelChallengeTitleValue);
    BIND_MEMBER(file, m_pLabelChallengeCurrentRankValue);
    BIND_MEMBER(file, m_pLabelChallengeRankChange);
    BIND_MEMBER(file, m_pLabelArrow);
    BIND_MEMBER(file, _btnMenuHome);
    BIND_MEMBER(file, _btnMenuBack);
    BIND_MEMBER(file, _btnMenuForm);
    BIND_MEMBER(file, _btnMenuSamuri);
    BIND_MEMBER(file, _btnMenuRank);
    BIND_BUTTON(file, CMArenaMain, onButtonBack);
    BIND_BUTTON(file, CMArenaMain, onButtonFormation);
    BIND_BUTTON(file, CMArenaMain, onButtonSamuri);
    BIND_BUTTON(file, CMArenaMain, onButtonRanking);
    BIND_BUTTON(file, CMArenaMain, onButtonStore);
    BIND_BUTTON(file, CMArenaMain, onButtonInfo);
}

// Fills everything once from the player state, then keeps only the two countdowns running. The
// standings don't refresh by themselves: whoever changes the player state has to call the matching
// update method.
void CMArenaMain::onLoaded()
{
    updateUserName();
    revalidate(true);
    updatePlayerArenaInfo();
    updatePlayerArenaChallengeInfo();
    schedule("updatePlayerArenaInfoWeeklyRankingRemainingTime", 1.0f,
             [this](float) { updatePlayerArenaInfoWeeklyRankingRemainingTime(); });
    schedule("updatePlayerChallengeInfoWeeklyRankingRemainingTime", 1.0f,
             [this](float) { updatePlayerChallengeInfoWeeklyRankingRemainingTime(); });
    // The timers first fire after a second, so both countdowns are written once by hand; otherwise
    // the file's placeholder text would show until then.
    updatePlayerArenaInfoWeeklyRankingRemainingTime();
    updatePlayerChallengeInfoWeeklyRankingRemainingTime();
    showHome(true);
}

void CMArenaMain::setAnimationManager(Timelines* manager)
{
    mAnimationManager = manager;
}

// Window-dependent positions are set here and not in the scene file. The right panel starts parked
// beyond the right edge: with a width of 480 and a content scale of 2 it stands at 480 + 144 / 2 =
// 552, and a slide to 480 brings it in.
void CMArenaMain::onEnter()
{
    Layer::onEnter();
    const Size size = window();
    m_pNodeBottomLeague->setPosition({0, 0});
    m_pNodeBottomRight->setPosition({size.width + kRightPanelWidth / scale(), 0});
    m_pNodeTop->setPosition({size.width / 2, size.height});
    // A reward left over from a battle is recognised by its iid. Opening it is put off to the next
    // scheduler pass, so the view is not added while this layer is still entering.
    if (!DatModule::sharedDatModule()->_battleData["base"]["rewards"]["iid"].isNull())
        scheduleOnce("openRewardsView", 0, [this] { openRewardsView(); });
    schedule("showBoardcast", 1.0f, [this](float) { showBoardcast(); });
    showPlayerTip();
}

void CMArenaMain::onEnterTransitionFinished()
{
    Layer::onEnterTransitionFinished();
    // The help pages open only while the player state holds 0 for the arena tutorial, and only if
    // the file exists and this layer has a parent to show them on.
    if (playerState()["tutorial"]["arena"].getInt() != 0 || !SceneFileHelper::exists(kHelpFile) || !arenaLayer())
        return;
    Node* help = readMenuFile(kHelpFile, arenaLayer());
    if (auto* pages = dynamic_cast<FeatureHelpPages*>(help))
        pages->setKey("arena");
    showMenu(arenaLayer(), help, Place{arena::kTagArenaMenu, arena::kTagArenaMenu});
}

void CMArenaMain::onExit()
{
    // The HUD may leave before its file's manager was ever handed over.
    mAnimationManager = nullptr;
    Layer::onExit();
}

// Adds a looping animation to the top bar unless the setting turns it off; a setting never stored
// counts as on. Every missing piece ends the method quietly, since the tip is only decoration.
void CMArenaMain::showPlayerTip()
{
    if (!Settings::shared().getBool(kTipSetting, true))
        return;
    Node* holder = m_pNodeTop->childByTag(kTagTipHolder);
    const std::string sheet = getUpdatedOrPackagedPath("anim/player_tip.sprites");
    const std::string motion = getUpdatedOrPackagedPath("anim/player_tip.hanims");
    // The last test keeps a second entry to the screen from stacking another tip. Holder and tip
    // share the tag value 0 without a clash, because each is looked up under a different parent.
    if (!holder || sheet.empty() || motion.empty() || holder->childByTag(kTagTipHolder))
        return;
    // The last argument is the sheet's folder with its slash: "anim/player_tip.sprites" gives
    // "anim/". Without any slash rfind returns npos, npos + 1 wraps to 0, and the folder is empty.
    HierarchiesSprite* tip = HierarchiesSprite::create(sheet, motion, nullptr, sheet.substr(0, sheet.rfind('/') + 1));
    if (!tip)
        return;
    if (auto* play = HierarchiesAnimate::create("run", tip->getAnimation()))
        tip->runAction(RepeatForever::create(play));
    tip->setScale(1 / scale());
    tip->setPosition({holder->contentSize().width / 2, holder->contentSize().height / 2});
    holder->addChild(tip, -1, kTagTipHolder);
}

// Home and back take turns: exactly one is visible and enabled after this call. Both lead to
// onButtonBack(), which looks at the pages present and not at which button was pressed.
void CMArenaMain::showHome(bool home)
{
    _btnMenuHome->setVisible(home);
    _btnMenuHome->setEnabled(home);
    _btnMenuBack->setVisible(!home);
    _btnMenuBack->setEnabled(!home);
}

void CMArenaMain::showPage(const arena::PageOpening& page)
{
    if (page.backButton)
        showHome(false);
    // A negative page number means that the opening has no page to note, so the last one stays as
    // the place to return to.
    if (page.currentPage >= 0)
        _currentPage = page.currentPage;
    if (page.slide == arena::PageOpening::Slide::League)
        enterLeagueView();
    else if (page.slide == arena::PageOpening::Slide::Challenge)
        enterChallengeView();
}

void CMArenaMain::lockButtons()
{
    for (ControlButton* button : {_btnMenuBack.get(), _btnMenuHome.get(), _btnMenuForm.get(), _btnMenuSamuri.get(),
                                  _btnMenuRank.get()})
        button->setEnabled(false);
}

void CMArenaMain::unlockButtons()
{
    for (ControlButton* button : {_btnMenuBack.get(), _btnMenuHome.get(), _btnMenuForm.get(), _btnMenuSamuri.get(),
                                  _btnMenuRank.get()})
        button->setEnabled(true);
}

// Every move ends in unlockButtons(), so a panel slide must be allowed to finish for the menu to
// respond again. Stopping the panel's running actions also drops an earlier slide's unlock, and
// the new sequence brings its own.
void CMArenaMain::slide(Node* panel, Vec2 to)
{
    lockButtons();
    panel->stopAllActions();
    // The action belongs to the panel and could outlive this layer, hence a weak pointer that is
    // checked when the call comes.
    const WeakPtr<CMArenaMain> self(this);
    panel->runAction(Sequence::create({MoveTo::create(kSlideSeconds, to), Call::create([self] {
                                           if (CMArenaMain* hud = self.get())
                                               hud->unlockButtons();
                                       })}));
}

// Brings in the right panel and lowers the challenge summary out of the way. The summary moves
// relative to where it stands, by 160 / 2 = 80 at a content scale of 2, so each call has to be
// paired with one exitLeagueView(), or the offset adds up.
void CMArenaMain::enterLeagueView()
{
    slide(m_pNodeBottomRight, {window().width, 0});
    slide(m_pNodeBottomChallenge, m_pNodeBottomChallenge->position() + Vec2{0, -kSummaryDrop / scale()});
}

void CMArenaMain::exitLeagueView()
{
    slide(m_pNodeBottomRight, {window().width + kRightPanelWidth / scale(), 0});
    slide(m_pNodeBottomChallenge, m_pNodeBottomChallenge->position() + Vec2{0, kSummaryDrop / scale()});
}

// Unlike the league view, this one uses fixed targets: the league summary drops below the edge and
// the challenge summary takes the left corner. Calling it twice therefore ends in the same place.
void CMArenaMain::enterChallengeView()
{
    slide(m_pNodeBottomRight, {window().width, 0});
    slide(m_pNodeBottomLeague, {0, -kSummaryDrop / scale()});
    slide(m_pNodeBottomChallenge, {0, 0});
}

// Undoes enterChallengeView() with fixed targets too, putting the challenge summary back at its
// sideways resting place and not in the corner.
void CMArenaMain::exitChallengeView()
{
    slide(m_pNodeBottomRight, {window().width + kRightPanelWidth / scale(), 0});
    slide(m_pNodeBottomLeague, {0, 0});
    slide(m_pNodeBottomChallenge, {kChallengeAside / scale(), 0});
}

// The rankings need the room of the right panel, so it is parked outside again; the two summaries
// stay where the page before had put them.
void CMArenaMain::showRankView()
{
    slide(m_pNodeBottomRight, {window().width + kRightPanelWidth / scale(), 0});
}

void CMArenaMain::hideRankView()
{
    slide(m_pNodeBottomRight, {window().width, 0});
}

// Goes one step back: from the rankings to the page they were opened over, from a page to the
// title, and from the title to the city. The pages' tags must be read before the removal below,
// since they choose both the step and the slide.
void CMArenaMain::onButtonBack()
{
    playClick();
    Node* layer = arenaLayer();
    if (!layer)
        return;
    const auto has = [layer](int tag) { return layer->childByTag(tag) != nullptr; };
    // None of the four pages is open, so this is the title. The timers stop first so that they
    // don't keep running while the scene fades out.
    if (!has(arena::kTagArenaMatch) && !has(arena::kTagArenaLeague) && !has(arena::kTagArenaChallenge) &&
        !has(arena::kTagArenaRanking)) {
        unscheduleAll();
        return switchScene(kSceneCity, -1);
    }
    if (has(arena::kTagArenaRanking))
        hideRankView();
    else if (has(arena::kTagArenaLeague))
        exitLeagueView();
    else if (has(arena::kTagArenaChallenge))
        exitChallengeView();
    // The inner loop repeats until the tag is no longer found, so two pages that share a tag both
    // go.
    for (int tag : {arena::kTagArenaMatch, arena::kTagArenaLeague, arena::kTagArenaChallenge, arena::kTagArenaRanking})
        while (Node* page = layer->childByTag(tag))
            layer->removeChild(page);
    // Only the match, league and challenge tags name a page that can be reopened; with any other
    // value, such as the title's initial one, the result is empty and the way leads to the title.
    const std::optional<arena::PageOpening> last =
        _currentPage >= arena::kTagArenaMatch && _currentPage <= arena::kTagArenaChallenge
            ? arena::pageForView(_currentPage == arena::kTagArenaMatch    ? arena::kViewMatch
                                 : _currentPage == arena::kTagArenaLeague ? arena::kViewLeague
                                                                          : arena::kViewChallenge)
            : std::nullopt;
    // The page under the rankings was removed when they opened, so it is read from its file anew
    // and starts afresh. The back button stays, because this is still a page below the title.
    if (_rankingShown && last) {
        _rankingShown = false;
        if (Node* page = readArenaPage(last->file, layer))
            layer->addChild(page, _currentPage, _currentPage);
        return;
    }
    _rankingShown = false;
    showHome(true);
    if (Node* title = readArenaPage(CMArenaTitle::kMenu.file, layer))
        layer->addChild(title, arena::kTagArenaTitle, arena::kTagArenaTitle);
}

// Replaces whatever page is shown by the rankings and leaves _currentPage alone, so that
// onButtonBack() can find the way back.
void CMArenaMain::onButtonRanking()
{
    playClick();
    Node* layer = arenaLayer();
    if (!layer)
        return;
    _rankingShown = true;
    showRankView();
    auto* ranking = dynamic_cast<CMArenaRanking*>(readArenaPage(CMArenaRanking::kMenu.file, layer));
    if (!ranking)
        return;
    // Asked again on the rankings, the new page takes the place of the one shown.
    while (Node* shown = layer->childByTag(arena::kTagArenaRanking))
        layer->removeChild(shown);
    // Added before the old pages go, because the choice of ranking below depends on the challenge
    // page still being a child of the layer. Moving the removal loop up would make every request
    // ask for the league.
    layer->addChild(ranking, arena::kTagArenaRanking, arena::kTagArenaRanking);
    showHome(false);
    // The ladder's page asks for the ladder's ranking; every other page, the title's too, for the league's.
    if (layer->childByTag(arena::kTagArenaChallenge))
        ranking->requestRefreshChallengeRankingList();
    else
        ranking->requestRefreshLeagueRankingList();
    for (int tag : {arena::kTagArenaMatch, arena::kTagArenaLeague, arena::kTagArenaChallenge, arena::kTagArenaTitle})
        while (Node* page = layer->childByTag(tag))
            layer->removeChild(page);
}

// Like the formation and list menus below, the store opens on the arena layer and not on this one,
// under the shared menu tag.
void CMArenaMain::onButtonStore()
{
    playClick();
    if (Node* layer = arenaLayer())
        CMStore::openOn(layer, CMStore::kTabLottery, Place{arena::kTagArenaMenu, arena::kTagArenaMenu});
}

void CMArenaMain::onButtonSamuri()
{
    playClick();
    if (Node* layer = arenaLayer())
        openMenuFile(layer, "menu_samuri_list.ccbi", Place{arena::kTagArenaMenu, arena::kTagArenaMenu});
}

void CMArenaMain::onButtonFormation()
{
    playClick();
    if (Node* layer = arenaLayer())
        openMenuFile(layer, "menu_form.ccbi", Place{arena::kTagArenaMenu, arena::kTagArenaMenu});
}

void CMArenaMain::onButtonInfo()
{
    playClick();
    switchScene(kSceneInfo, -1);
}

// Unlike the other menus, the rewards view is a child of this layer. It is looked up first so that
// a second call can't stack another, and it gets its data before it is added and enters the
// screen.
void CMArenaMain::openRewardsView()
{
    DatModule& data = *DatModule::sharedDatModule();
    if (childByTag(arena::kTagArenaRewards))
        return;
    auto* rewards = readMenu<CMArenaRewards>(this);
    if (!rewards)
        return;
    rewards->initWithData(data._battleData["base"]["rewards"]);
    addChild(rewards, arena::kTagArenaRewards, arena::kTagArenaRewards);
}

void CMArenaMain::revalidate(bool immediate)
{
    showPurse(immediate);
}

void CMArenaMain::updatePlayerArenaInfo()
{
    const Value& league = playerState()["arena"];
    // The success rate is stored in hundredths: 5525 is passed on as 55.25. Missing numbers are
    // not checked for here, only read as integers.
    _labelWinningPercentage->setText(fmt::format("{}{} {}{} ({})", league["success"].getInt(),
                                                 DatModuleUtil::getString("item_hint_128"), league["failure"].getInt(),
                                                 DatModuleUtil::getString("item_hint_129"),
                                                 DatModuleUtil::getPercentage(float(league["rate"].getInt()) / 100.0f)));
    m_pLabelContinuousWinning->setText(DatModuleUtil::getString("arena_winningstreak_001") +
                                       std::to_string(league["series_success"].getInt()) +
                                       DatModuleUtil::getString("arena_winningstreak_002"));
    _labelDailyScoreValue->setText(std::to_string(league["today_score"].getInt()));
    _labelWeeklyScoreValue->setText(std::to_string(league["score"].getInt()));
    // Ranks count from 1; a lower value means no rank yet and shows a text in place of a number.
    const int rank = league["rank"].getInt();
    _labelCurrentRankValue->setText(rank >= 1 ? std::to_string(rank) : DatModuleUtil::getString("item_hint_133"));
}

// Does nothing until the title table is there with at least one row, since the reputation is
// turned into a title through titleOf(). The labels then keep what they showed.
void CMArenaMain::updatePlayerArenaChallengeInfo()
{
    const Value& titles = DatModule::sharedDatModule()->_titleTable;
    const Value& rows = titles["base"]["base"];
    if (!rows.isArray() || rows.getArray().empty())
        return;
    const int reputation = playerState()["user"]["reputation"].getInt();
    m_pLabelChallengeReputationValue->setText(std::to_string(reputation));
    m_pLabelChallengeTitleValue->setText(arena::titleOf(reputation));
    const Value& ladder = playerState()["arena"]["challenge"];
    const int rank = ladder["challenge_rank"].getInt();
    // Without a rank there is nothing to compare, so the arrow and the change are hidden with it.
    if (rank >= 1) {
        m_pLabelChallengeCurrentRankValue->setText(std::to_string(rank));
    } else {
        m_pLabelChallengeCurrentRankValue->setText(DatModuleUtil::getString("item_hint_133"));
        m_pLabelArrow->setVisible(false);
        m_pLabelChallengeRankChange->setVisible(false);
    }
    // The sign goes into the arrow and the number is shown without it: -3 gives a down arrow and
    // "3".
    const int change = ladder["rank_up_down"].getInt();
    if (change > 0) {
        m_pLabelArrow->setText("⬆");
        m_pLabelChallengeRankChange->setText(std::to_string(change));
    } else if (change < 0) {
        m_pLabelArrow->setText("⬇");
        m_pLabelChallengeRankChange->setText(std::to_string(-change));
    } else {
        m_pLabelChallengeRankChange->setText("");
    }
}

void CMArenaMain::updatePlayerArenaInfoWeeklyRankingRemainingTime()
{
    _labelRemainingTime->setText(timeLeft(playerState()["arena"]["payoff_time"].getInt64()));
}

void CMArenaMain::updatePlayerChallengeInfoWeeklyRankingRemainingTime()
{
    _labelChallengeRemainingTime->setText(timeLeft(playerState()["arena"]["challenge"]["payoff_time"].getInt64()));
}

// Runs once a second from the timer set in onEnter(); the ticker does its work on the node it is
// given.
void CMArenaMain::showBoardcast()
{
    arena::tickBroadcast(*m_pNodeBoardcast);
}
