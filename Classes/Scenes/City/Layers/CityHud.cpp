/*
 * Drives the chain of entry popups by a counter and builds the menu bar above the town. popup()
 * hands the counter to runStep(), which advances it and then shows something, waits for a reply or
 * declines, in which case the loop goes on to the next step. Control returns to popup() when a
 * popup closes, when the board's reply has come or when the receipt drain has ended. Whether a
 * step is due is read from the player's state when the chain reaches it. The static flags outlive
 * the HUD, so a popup that has cleared its flag stays away on the next entry too.
 */
#include "Scenes/City/Layers/CityHud.h"

#include "App/SceneIds.h"
#include "App/SceneRegistry.h"
#include "App/TransitionScene.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/NotificationCenter.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Overlays/Components/ReceiptDrain.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Announcement/Announcement.h"
#include "Scenes/City/Layers/Menus/Assist/HudAssist.h"
#include "Scenes/City/Layers/Menus/Feedback/CMFeedbackReward.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"
#include "Scenes/City/Layers/Menus/NameEntry/HudNameEntry.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "Scenes/City/Layers/Menus/Tutorial/CMTutorial.h"
#include "Scenes/City/Layers/Menus/Tutorial/TutorialSteps.h"

#include <array>

using JsonBox::Value;

bool CityHud::s_bPopupAnnouncement = true;
bool CityHud::s_bPopupDailyBonus = true;
bool CityHud::s_bPopupPushReward = true;
bool CityHud::s_bPopupPushVerify = true;

namespace {

/// The tutorial's progress at which it counts as finished.
constexpr int kTutorialFinished = 11;
/// The headquarters level from which the flip cards and the board appear.
constexpr int kHqLevelForNews = 3;
constexpr int kTutorialCampaignLevel = 1;

int tutorialProgress()
{
    return playerState()["tutorial"]["tutorial"].getInt();
}

int hqLevel()
{
    return playerState()["city"]["hq"]["lv"].getInt();
}

} // namespace

void CityHud::clearFlags()
{
    s_bPopupAnnouncement = s_bPopupDailyBonus = s_bPopupPushReward = s_bPopupPushVerify = true;
}

CityHud* CityHud::create()
{
    return engine::make<CityHud>();
}

CityHud::~CityHud() = default;

bool CityHud::init()
{
    if (!NUIHud::init())
        return false;
    // The loaders have to be known before a menu is read from its file, so this precedes the menu
    // bar and every popup.
    MenuRegistry::shared().registerLoaders();
    addMenuBar();
    _effects = NUIEffectsView::create(this);
    addChild(_effects, kZEffects, kTagEffects);
    return true;
}

void CityHud::addMenuBar()
{
    engine::Timelines* timelines = nullptr;
    auto* bar = dynamic_cast<CMMain*>(
        SceneFileHelper::readNodeGraphFromFile("hud_c.ccbi", this, engine::LoaderLibrary::shared(), &timelines));
    // The cast gives null when the file cannot be read or its root is not a CMMain. The HUD then
    // runs without a bar, and revalidate() finds nothing to redraw.
    if (!bar)
        return;
    const engine::Size window = engine::Director::shared().windowSize();
    // The bar's corners keep to the window's edges, however wide it is.
    const std::array<std::pair<int, engine::Vec2>, 4> corners = {{
        {CMMain::kTagTopMiddle, {window.width * 0.5f, window.height}},
        {CMMain::kTagBottomRight, {window.width, 0}},
        {CMMain::kTagRight, {window.width, window.height * 0.92f}},
        {CMMain::kTagTopLeft, {0, window.height}},
    }};
    // A corner that the file lacks is passed over. In a window of 1000 by 640 the right-hand one
    // stands at (1000, 588.8).
    for (const auto& [tag, at] : corners)
        if (engine::Node* corner = bar->childByTag(tag))
            corner->setPosition(at);
    bar->setAnimationManager(timelines);
    addChild(bar, kZCityMenuBar, kTagCityMenuBar);
}

void CityHud::onEnter()
{
    // Without this, a HUD that left the scene and came back would refuse every popup. The chain's
    // counter is not reset here, so the chain goes on from where it stood.
    _leaving = false;
    NUIHud::onEnter();
}

void CityHud::onExit()
{
    // The popups that leave with the HUD must not start the next one.
    _leaving = true;
    engine::NotificationCenter::shared().removeObserver(*this, "PUSH_REWARD");
    NUIHud::onExit();
}

void CityHud::revalidate()
{
    if (auto* bar = childByTag<CMMain>(kTagCityMenuBar))
        bar->revalidate(false);
}

int CityHud::openBuildingMenu(const char* file, Value, bool)
{
    if (SceneFileHelper::exists(file))
        openMenuFile(this, file, kPlaceMenu);
    // The tag comes back even when the file is lacking, so it does not tell whether a menu has
    // opened.
    return kTagCityMenu;
}

engine::Node* CityHud::showPopup(const std::string& file, Place place)
{
    // runStep() takes the null as "nothing shown" and lets the chain go on.
    return SceneFileHelper::exists(file) ? openMenuFile(this, file, place) : nullptr;
}

// Runs steps until one reports that it showed something or waits; steps that decline are passed in
// the same call. If steps 0 to 3 decline and step 4 shows the flip cards, the counter stands at 5,
// and the next call starts there.
void CityHud::popup()
{
    if (_leaving || isParentLeaving())
        return;
    while (m_nPopupCnt < kPopupMax)
        if (runStep(m_nPopupCnt))
            return;
    engine::logInfo("m_nPopupCnt={}, kPopupMax={}", m_nPopupCnt, kPopupMax);
    // The counter moves past kPopupMax, so popupCount() tells a chain that has run out (10 or
    // more) from one whose last step is still showing (9).
    ++m_nPopupCnt;
}

bool CityHud::runStep(int step)
{
    // The counter advances before the step does its work, so that a popup() call from the popup
    // finds the next step, and a step that declines cannot hold the loop for ever. Steps 2 and 5
    // put it back.
    const int counted = m_nPopupCnt++;
    const bool tutorialDone = !DatModuleUtil::isInTutorial();
    const bool qualifies = hqLevel() >= kHqLevelForNews && tutorialProgress() >= kTutorialFinished;
    switch (step) {
    case 0:
        // A level of -1 in both places means that neither has been chosen; any other level in one
        // of them skips the step.
        return playerState()["city"]["temple"]["lv"].getInt() == -1 && playerState()["city"]["church"]["lv"].getInt() == -1 &&
               showPopup("menu_choose_tech.ccbi");
    case 1:
        if (!playerState()["user"]["username"].getString().empty())
            return false;
        return showPopup("hud_name_entry.ccbi");
    case 2:
        if (!popupTutorialIfAvailable())
            return false;
        // The step stays current while the tutorial runs: the next popup() asks again whether
        // there is anything to resume, and moves on only when there is not.
        m_nPopupCnt = counted;
        return true;
    case 3: {
        if (!tutorialDone || !DeviceModule::isFromPushReward() || !s_bPopupPushReward)
            return false;
        // The centre opens on the push reward's tab, which is set before it enters.
        auto* centre = readMenu<CMFeedbackReward>(this);
        if (!centre)
            return false;
        centre->setcurrentTab(CMFeedbackReward::kTabLimited);
        showMenu(this, centre);
        // Cleared only once the centre is on the HUD, so a file that could not be read does not
        // use up the popup.
        s_bPopupPushReward = false;
        return true;
    }
    case 4: {
        if (!qualifies) {
            // A player who does not qualify loses the popup until the flag is set again, as
            // clearFlags() does, even if the headquarters reaches level 3 meanwhile.
            s_bPopupDailyBonus = false;
            return false;
        }
        // Cards still to be flipped: with 3 granted and 1 used, 2 are left and the popup is due;
        // at 0 or below it is not.
        const int cards = playerState()["can_get_daily_bonus_num"].getInt() - playerState()["daily_bonus_num"].getInt();
        if (!s_bPopupDailyBonus || cards <= 0 || !showPopup("menu_daily_flip_cards.ccbi"))
            return false;
        s_bPopupDailyBonus = false;
        return true;
    }
    case 5:
        if (!s_bPopupAnnouncement || !qualifies) {
            s_bPopupAnnouncement = false;
            return false;
        }
        // The reply moves the chain on.
        m_nPopupCnt = counted;
        requestBoard();
        return true;
    case 6:
        // One help given or received is enough; the step is skipped only when both counts are
        // below 1.
        if (playerState()["helped_friends_times"].getInt() < 1 && playerState()["help_friends_times"].getInt() < 1)
            return false;
        return showPopup("hud_assist.ccbi");
    case 7:
        verifyPurchase();
        // Reports true although no popup may show: the chain waits for the receipt drain, whose
        // end calls popup() for step 8.
        return true;
    case 8:
        if (!tutorialDone || !DeviceModule::isFromPushVerify() || !s_bPopupPushVerify ||
            !showPopup("menu_user_info.ccbi"))
            return false;
        s_bPopupPushVerify = false;
        return true;
    default:
        return false;
    }
}

// Picks the way back into the tutorial by progress: the store, the campaign or a step of the
// tutorial itself. Progress below 0, or from 11 up, resumes nothing.
bool CityHud::popupTutorialIfAvailable()
{
    const int progress = tutorialProgress();
    if (progress < 0 || progress >= kTutorialFinished)
        return false;
    if (progress == tutorial::kProgressInStore) {
        // The gold draw is still to come.
        auto* store = readMenu<CMStore>(this);
        if (!store)
            return false;
        // Set before the store is put on the HUD, so that it is already in place when the store
        // enters.
        store->_tutorialSecondDraw = true;
        showMenu(this, store, kPlaceOnMenu);
        return true;
    }
    if (progress == tutorial::kProgressInCampaign) {
        // The tutorial goes on with the first stage, once the game has the campaign.
        if (!SceneRegistry::has(kSceneLevel))
            return false;
        // Static, because this HUD and its children go with the scene; the flag has to last into
        // the level.
        CMTutorial::_bContinueTutorial = true;
        TransitionScene* transition = TransitionScene::create();
        transition->setNextScene(kSceneLevel, kTutorialCampaignLevel);
        engine::Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
        SndModule::sharedSndModule()->playEffect("sfx_startstage1");
        return true;
    }
    const std::optional<int> step = tutorial::resumeStep(progress);
    // A progress without a step to resume gives false, and the chain passes on to step 3.
    return step && showTutorialAt(*step);
}

bool CityHud::showTutorialAt(int step)
{
    engine::logInfo("the tutorial resumes at step {}", step);
    return CMTutorial::openAt(this, step, kPlaceTutorial, this) != nullptr;
}

void CityHud::requestBoard()
{
    AskOptions options;
    options.overlay = false;
    options.alertOnFailure = false;
    // A refusal must reach onRequestBoard() too, since the chain waits for it; the alert is left
    // to that method.
    options.handleFailure = true;
    // Only a board that came replaces the one stored, also when the town has gone meanwhile.
    options.beforeMerge = [](const Reply& reply) { DatModule::sharedDatModule()->_boardData = reply["board"]; };
    ask(this, &CityHud::onRequestBoard, "player.get_board", {}, options);
}

void CityHud::onRequestBoard(const Reply& reply)
{
    DatModule& store = *DatModule::sharedDatModule();
    const bool answered = reply.succeeded();
    if (answered) {
        for (const Value& entry : reply["board"]["base"]["base"].getArray()) {
            if (entry["default"].getString() != "1")
                continue;
            // The entry is set before the board enters, which is when it shows.
            if (auto* board = readMenu<Announcement>(this)) {
                board->setId(entry["id"].getString());
                showMenu(this, board);
            }
            // Only the first entry marked as default is shown, even if others are marked too.
            break;
        }
    } else {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kZBoardAlert, kTagBoardAlert);
    }
    // A board that never arrived is asked for again at the next entry.
    if (answered || !store._boardData.isNull())
        s_bPopupAnnouncement = false;
    ++m_nPopupCnt;
    // With a city menu open, such as the board just added, the chain waits for it to close;
    // otherwise nothing would call popup(), so it is called here.
    if (!childByTag(kTagCityMenu))
        popup();
}

void CityHud::verifyPurchase()
{
    // The drain is made once and kept, so later calls use the same one with its callbacks. Both
    // callbacks are bound to the HUD's life, because a purchase may be settled after the town has
    // gone.
    if (!_receipts) {
        _receipts = ReceiptDrain::create(this);
        _receipts->setOnDrained(engine::whileAlive(this, [this] { scheduleOnce("popup", 0, [this] { popup(); }); }));
        _receipts->setOnCredited(engine::whileAlive(this, [this] { revalidate(); }));
    }
    _receipts->verifyPurchase();
}
