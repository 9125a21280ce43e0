/*
 * Runs the city's main menu bar: it fills the resource counters from the player state, shows the
 * "new" badges and fits the player's name into its panel. onLoaded sets everything at once through
 * revalidate(true); a later revalidate(false) lets the counters run to their new values and
 * reports changes in gold. onEnter starts the periodic checks, and the drawer is opened only after
 * the scene transition has finished. `_shownGold` remembers the last gold amount between
 * refreshes, and `_drawerOpen` decides whether the scroll handler is called.
 */
#include "Scenes/City/Layers/Menus/Main/CMMain.h"
#include "Scenes/City/Layers/Menus/Main/TextsOnTop.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/ControlButton.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Services/NotificationCenter.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/GameAnalytics.h"
#include "Modules/TalkingData.h"
#include "UIExt/YKHPages.h"
#include "others/Actions/LabelCountTo.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using JsonBox::Value;
using namespace engine;

DECLARE_MENU(CMMain);

// While this is true, onEnter calls the scroll handler for a drawer still open from before;
// onEnterTransitionFinished then calls it if the drawer is shut.
bool CMMain::s_bCloseScrollMenu = true;

namespace {

constexpr float kCountSeconds = 1.5f;
constexpr float kBobHeight = 5;
constexpr float kBobSeconds = 0.35f;
/// The name's room in the panel, and the smallest size at which it still reads.
constexpr float kNameWidth = 140;
// Taken off once per pass while the result stays at or above the minimum: a size of 20 goes to 17
// and 14 and stops there, because 11 would be below 12.
constexpr float kNameShrinkStep = 3;
constexpr float kNameMinFontSize = 12;
constexpr float kOptionsShareOfExtraWidth = 0.4f;
constexpr float kTaskCheckSeconds = 0.05f;

// `setting` is the key under which the report is remembered, and `event` is the number sent to
// TalkingData.
struct LevelEvent {
    int level;
    const char* setting;
    int event;
};
/// Reported once an installation, when the headquarters first reaches each level.
constexpr std::array<LevelEvent, 3> kLevelEvents = {{
    {2, "isleveltwo", 1},
    {5, "islevelfive", 2},
    {10, "islevelten", 3},
}};

int textAsInt(const std::string& text)
{
    // from_chars leaves the value alone when it can't parse, so empty or non-numeric text gives 0,
    // while "12a" gives 12.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void bob(Node& node)
{
    // The two moves cancel out, so the node returns to its starting height after each 0.7 second
    // round and doesn't drift.
    node.runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(kBobSeconds, {0, kBobHeight}), MoveBy::create(kBobSeconds, {0, -kBobHeight})})));
}

void countTo(Label* label, int value, bool immediate)
{
    if (!label)
        return;
    if (immediate)
        return label->setText(fmt::format("{}", value));
    // Ends a count still in progress, so that two counts don't write to the same label.
    label->stopAllActions();
    label->runAction(LabelCountTo::actionWithDuration(kCountSeconds, value));
}

} // namespace

CMMain::~CMMain() = default;

bool CMMain::init()
{
    if (!Layer::init())
        return false;
    // Asked once here and kept, because onEnter uses the answer to decide on the mission badge.
    _newStages = DatModule::sharedDatModule()->checkNewLevels();
    return true;
}

void CMMain::bind(Binder& file)
{
    // onLoaded uses the badges, the options button and several labels without a null check, so the
    // menu's scene file has to provide them.
    BIND_MEMBER(file, m_pLabelUsername);
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_MEMBER(file, m_pLabelGold);
    BIND_MEMBER(file, m_pLabelCoin);
    BIND_MEMBER(file, m_pLabelPopulation);
    BIND_MEMBER(file, m_pLabelKizuna);
    BIND_MEMBER(file, m_pSpriteGold);
    BIND_MEMBER(file, m_pSpriteCoin);
    BIND_MEMBER(file, m_pSpritePopulation);
    BIND_MEMBER(file, m_pSpriteKizuna);
    BIND_MEMBER(file, m_pNodeBoardcast);
    BIND_MEMBER(file, m_pHPages);
    BIND_MEMBER(file, m_pButtonStore);
    BIND_MEMBER(file, m_pButtonMission);
    BIND_MEMBER(file, m_pButtonSamuri);
    BIND_MEMBER(file, m_pButtonBag);
    BIND_MEMBER(file, m_pButtonAchievements);
    BIND_MEMBER(file, m_pButtonVassal);
    BIND_MEMBER(file, m_pButtonSocial);
    BIND_MEMBER(file, m_pButtonScale);
    BIND_MEMBER(file, m_pButtonOptions);
    BIND_MEMBER(file, m_pButtonAnnouncement);
    BIND_MEMBER(file, m_pButtonFirstPurchase);
    BIND_MEMBER(file, m_pButtonPushReward);
    BIND_MEMBER(file, m_pButtonIllustration);
    BIND_MEMBER(file, m_pButtonArena);
    BIND_MEMBER(file, m_pNodeAnnouncement);
    BIND_MEMBER(file, m_pLayerColorUsername);
    BIND_MEMBER(file, m_pBadgeNew);
    BIND_MEMBER(file, m_pRewardNew);
    BIND_MEMBER(file, m_pAchievementNew);
    BIND_MEMBER(file, m_pMissionNew);
    BIND_MEMBER(file, m_pStoreNew);
    BIND_MEMBER(file, m_pBoardNew);
    BIND_MEMBER(file, m_pFeedBackNew);
    BIND_MEMBER(file, m_pRankNew);
    BIND_MEMBER(file, m_pArenaNew);
    BIND_MEMBER(file, m_pSocialNew);
    BIND_MEMBER(file, m_pArenaEventTag);
    BIND_MEMBER(file, m_pLabelMagLens);
    BIND_MEMBER(file, m_pLabelMsgNum);

    BIND_BUTTON(file, CMMain, onButtonScroll);
    BIND_BUTTON(file, CMMain, onButtonSamuri);
    BIND_BUTTON(file, CMMain, onButtonLevel);
    BIND_BUTTON(file, CMMain, onButtonBag);
    BIND_BUTTON(file, CMMain, onButtonVassal);
    BIND_BUTTON(file, CMMain, onButtonSocial);
    BIND_BUTTON(file, CMMain, onButtonFormation);
    BIND_BUTTON(file, CMMain, onButtonLab);
    BIND_BUTTON(file, CMMain, onButtonStore);
    BIND_BUTTON(file, CMMain, onButtonStoreLottery);
    BIND_BUTTON(file, CMMain, onButtonOptions);
    BIND_BUTTON(file, CMMain, onButtonMessage);
    BIND_BUTTON(file, CMMain, onButtonBook);
    BIND_BUTTON(file, CMMain, onButtonBagReward);
    BIND_BUTTON(file, CMMain, onButtonIllustration);
    BIND_BUTTON(file, CMMain, onButtonArena);
    BIND_BUTTON(file, CMMain, onButtonInfo);
    BIND_BUTTON(file, CMMain, onButtonAnnouncement);
    BIND_BUTTON(file, CMMain, onButtonPushReward);
    BIND_BUTTON(file, CMMain, onButtonFirstPurchase);
    BIND_BUTTON(file, CMMain, onButtonScale);
}

void CMMain::onLoaded()
{
    drawDrawerTextsOnTop();
    // Sets the counters without running them, and stores the first gold amount so that loading the
    // menu isn't reported as a gain.
    revalidate(true);
    updateUserName();
    const float extraWidth = Director::shared().windowSize().width - 960 / Director::shared().contentScale();
    // The layout is drawn for a width of 960 pixels, and the button moves by 40% of the surplus.
    // At a content scale of 1, a window 1160 wide has 200 to spare and shifts the button by 80.
    m_pButtonOptions->setPosition(m_pButtonOptions->position() + Vec2{extraWidth * kOptionsShareOfExtraWidth, 0});
    // The achievement, mission and store badges are missing from this list because runNewAction
    // places them beside their buttons and starts their bobbing.
    for (Sprite* badge : {m_pBadgeNew.get(), m_pRewardNew.get(), m_pBoardNew.get(), m_pRankNew.get(),
                          m_pArenaNew.get(), m_pFeedBackNew.get()})
        bob(*badge);
    DatModule& data = *DatModule::sharedDatModule();
    m_pBadgeNew->setVisible(data.getNumOfNewMessages() > 0);
    m_pArenaEventTag->setVisible(data.isEventAvailable("3") || data.isEventAvailable("4"));
    if (playerState()["city"]["hq"]["lv"].getInt() > 0)
        setupButtonAnimation();
}

void CMMain::drawDrawerTextsOnTop()
{
    // The drawer clips, so the bar's own two passes stop at its edge; its page gets two passes of its own.
    Node* page = m_pHPages ? m_pHPages->childByTag(kTagDrawerPage) : nullptr;
    if (!page)
        return;
    auto* layered = TextsOnTop::create();
    layered->setContentSize(page->contentSize());
    // Loops over a copy, since removeChild changes the page's own list. The copy's RefPtrs also
    // keep each child alive while it has no parent.
    for (const RefPtr<Node>& child : std::vector(page->children())) {
        // Passed on to the new parent, so the children keep their drawing order among themselves.
        const int z = child->zOrder();
        page->removeChild(child, false);
        layered->addChild(child, z);
    }
    page->addChild(layered);
}

void CMMain::visit(Renderer& renderer, const Transform& parentToWorld)
{
    visitTextsOnTop(*this, renderer, parentToWorld);
}

void CMMain::setAnimationManager(Timelines* timelines)
{
    mAnimationManager = timelines;
    // The handler captures a bare `this`, hence the whileAlive wrapper around it.
    if (timelines)
        timelines->setCompletionHandler(whileAlive(this, [this](const std::string& name) { onTimelineCompleted(name); }));
}

void CMMain::onEnter()
{
    Layer::onEnter();
    if (s_bCloseScrollMenu && _drawerOpen)
        onButtonScroll();
    schedule("showBoardcast", 1, [this](float dt) { showBoardcast(dt); });
    schedule("showBackendBoardcast", 1, [this](float dt) { showBackendBoardcast(dt); });
    showScalePicture(isTownMapFar());
    addPlayerTip();
    // Positions the badge and starts its motion whether or not it is visible; updateTaskStatus
    // then switches its visibility.
    runNewAction(m_pAchievementNew, m_pButtonAchievements);
    if (_newStages) {
        m_pMissionNew->setVisible(true);
        runNewAction(m_pMissionNew, m_pButtonMission);
    }
    showStoreBadge();
    schedule("updateTaskStatus", kTaskCheckSeconds, [this](float dt) { updateTaskStatus(dt); });
}

void CMMain::onEnterTransitionFinished()
{
    Layer::onEnterTransitionFinished();
    // The same handler serves an open and a shut drawer, so `_drawerOpen` is checked before each
    // call made from here and from onEnter.
    if (!_drawerOpen)
        onButtonScroll();
}

void CMMain::onExit()
{
    mAnimationManager = nullptr;
    NotificationCenter::shared().removeObserver(*this, "PUSH_REWARD");
    NotificationCenter::shared().removeObserver(*this, "PUSH_REWARD_INVALID");
    unschedule("updateTaskStatus");
    Layer::onExit();
}

void CMMain::updateTaskStatus(float)
{
    // Looks at new tasks as well as new achievements, which showBadges does not. The scheduled
    // check therefore brings the badge back shortly after a refresh has hidden it for want of a
    // new achievement.
    m_pAchievementNew->setVisible(playerState()["new_achievement"].getInt() == 1 || playerState()["task"]["is_new"].getInt() == 1);
}

void CMMain::revalidate(bool immediate)
{
    // Gold has its own method because its changes are also reported to analytics; the other
    // counters are only displayed.
    countGold(immediate);
    const Value& user = playerState()["user"];
    countTo(m_pLabelCoin, user["coin"].getInt(), immediate);
    countTo(m_pLabelPopulation, user["population"].getInt(), immediate);
    const int hqLevel = playerState()["city"]["hq"]["lv"].getInt();
    m_pLabelLevel->setText(fmt::format("{}", hqLevel));
    checkLevelEvents(hqLevel);
    countTo(m_pLabelKizuna, user["kizuna"].getInt(), immediate);
    showBadges();
    showStoreBadge();
    if (user["is_buy_gold"].getInt() == 1)
        removePurchaseButton();
    // The pages stay fixed up to level 5 and scroll from level 6.
    m_pHPages->isScrollEnabled = hqLevel > 5;
}

void CMMain::countGold(bool immediate)
{
    const int gold = playerState()["user"]["gold"].getInt();
    if (immediate) {
        // The immediate path reports nothing; it only sets the amount that later changes are
        // measured from.
        _shownGold = gold;
        return countTo(m_pLabelGold, gold, true);
    }
    // A label in mid-count shows neither value, so the change is taken from the last one.
    const int old = _shownGold >= 0 ? _shownGold : textAsInt(m_pLabelGold->text());
    // From 100 to 130, a reward of 30 is reported; from 130 to 90, the branch below reports a
    // purchase of 40. An unchanged amount reports neither, so refreshing repeatedly is harmless.
    if (gold - old > 0 && old >= 0 && gold != 0)
        TDCCVirtualCurrency::onReward(gold - old, "getGold");
    if (old - gold > 0 && old >= 0 && gold >= 0)
        TDCCItem::onPurchase("costGold", 1, old - gold);
    _shownGold = gold;
    countTo(m_pLabelGold, gold, false);
}

void CMMain::checkLevelEvents(int level)
{
    Settings& settings = Settings::shared();
    for (const LevelEvent& event : kLevelEvents) {
        if (level != event.level || settings.getBool(event.setting, false))
            continue;
        // Stored and flushed before the event is sent, so a later refresh at the same level finds
        // the flag and skips the report.
        settings.setBool(event.setting, true);
        settings.flush();
        TalkingData::onCustEvent(event.event);
    }
}

void CMMain::showBadges()
{
    m_pRewardNew->setVisible(playerState()["tmp_backpack"].size() > 0);
    m_pAchievementNew->setVisible(playerState()["new_achievement"].getInt() == 1);
    // During the tutorial the board and feedback badges stay hidden, and the sign-in table isn't
    // searched.
    if (DatModuleUtil::isInTutorial()) {
        m_pBoardNew->setVisible(false);
        m_pFeedBackNew->setVisible(false);
        return;
    }
    // Only the value 2 hides the badge; any other value, 0 included, shows it.
    m_pBoardNew->setVisible(playerState()["new_board"].getInt() != 2);
    const int hqLevel = playerState()["city"]["hq"]["lv"].getInt();
    // One matching row is enough: its level has been reached and its "upgrade" entry still reads
    // 0. At headquarters level 6, a row for level 5 with a 0 entry lights the badge.
    bool claimable = false;
    for (const Value& row : DatModule::sharedDatModule()->_signInTable["base"]["sing"]["up"].getArray())
        if (textAsInt(row["level"].getString()) <= hqLevel &&
            playerState()["upgrade"][row["level_id"].getString()].getInt() == 0)
            claimable = true;
    m_pFeedBackNew->setVisible(claimable);
}

void CMMain::showStoreBadge()
{
    DatModule& data = *DatModule::sharedDatModule();
    // Three conditions have to hold together: the first shop page hasn't been visited, the store
    // button is enabled and event "1" is available.
    const bool show = data._shopPage1Table["_visited"].getInt() == 0 && m_pButtonStore->isEnabled() &&
                      data.isEventAvailable("1");
    m_pStoreNew->setVisible(show);
    if (show)
        runNewAction(m_pStoreNew, m_pButtonStore);
}

void CMMain::runNewAction(Node* sprite, Node* button)
{
    // Stopped and put back in place first, because a badge caught in mid-bob would otherwise keep
    // its offset, and repeated calls would stack several motions.
    sprite->stopAllActions();
    // Sits a third of the button's width left of its position: a button at x 300 that is 90 wide
    // puts the badge at 270.
    sprite->setPosition({button->position().x - button->contentSize().width / 3, button->position().y});
    bob(*sprite);
}

void CMMain::hideNewsBadge()
{
    m_pBadgeNew->setVisible(false);
}

void CMMain::showNewsBadge()
{
    m_pBadgeNew->setVisible(true);
}

void CMMain::updateUserName()
{
    const std::string name = playerState()["user"]["username"].getString();
    if (name.empty())
        return;
    // Removes the single-character labels that drawNameByCharacter may have added for an earlier
    // name.
    m_pLabelUsername->removeAllChildren();
    m_pLabelUsername->setColor(m_pLayerColorUsername->color());
    m_pLabelUsername->setText(name);
    // The panel's width is divided by the content scale, so at a scale of 2 the name has 70 units
    // of room. The text has to be set before this point, because the loop below measures the
    // label.
    const float room = kNameWidth / Director::shared().contentScale();
    // A name too long for its room shrinks, but never below the size at which it still reads.
    while (m_pLabelUsername->contentSize().width > room && m_pLabelUsername->fontSize() - kNameShrinkStep >= kNameMinFontSize)
        m_pLabelUsername->setFontSize(m_pLabelUsername->fontSize() - kNameShrinkStep);
    // Runs after the shrinking, since the single labels take over the final font size and width.
    drawNameByCharacter(name);
}

void CMMain::drawNameByCharacter(const std::string& name)
{
    JsonBox::Array characters;
    DatModuleUtil::getCharArrayInUTF8String(name, &characters);
    // In UTF-8 a character of more than three bytes lies beyond U+FFFF, as most emoji do. Names
    // without one keep the plain label.
    const bool hasLongCharacter = std::any_of(characters.begin(), characters.end(),
                                              [](const Value& character) { return character.getString().size() > 3; });
    if (!hasLongCharacter)
        return;
    // The font draws no such character, so each gets a label of its own, from the fallback.
    const Size whole = m_pLabelUsername->contentSize();
    float x = -whole.width / 2;
    for (const Value& character : characters) {
        Label* part = Label::create(character.getString(), "Helvetica", m_pLabelUsername->fontSize());
        part->setAnchor({0, 1});
        part->setPosition({x, whole.height / 2});
        // Ordinary characters are coloured black, while the long ones keep their label's default
        // colour.
        if (character.getString().size() <= 3)
            part->setColor(kBlack);
        m_pLabelUsername->addChild(part);
        // Rounded down to a whole unit: a part 10.7 wide advances the next one by 10.
        x += std::floor(part->contentSize().width);
    }
    // Cleared only now, because the label's size and font were needed for the layout. Left in
    // place, the text would be drawn together with the single characters.
    m_pLabelUsername->setText("");
}
