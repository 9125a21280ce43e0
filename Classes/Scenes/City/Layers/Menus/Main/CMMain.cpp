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

bool CMMain::s_bCloseScrollMenu = true;

namespace {

constexpr float kCountSeconds = 1.5f;
constexpr float kBobHeight = 5;
constexpr float kBobSeconds = 0.35f;
/// The name's room in the panel, and the smallest size at which it still reads.
constexpr float kNameWidth = 140;
constexpr float kNameShrinkStep = 3;
constexpr float kNameMinFontSize = 12;
constexpr float kOptionsShareOfExtraWidth = 0.4f;
constexpr float kTaskCheckSeconds = 0.05f;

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

const Value& state()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

int textAsInt(const std::string& text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void bob(Node& node)
{
    node.runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(kBobSeconds, {0, kBobHeight}), MoveBy::create(kBobSeconds, {0, -kBobHeight})})));
}

void countTo(Label* label, int value, bool immediate)
{
    if (!label)
        return;
    if (immediate)
        return label->setText(fmt::format("{}", value));
    label->stopAllActions();
    label->runAction(LabelCountTo::actionWithDuration(kCountSeconds, value));
}

} // namespace

CMMain::~CMMain() = default;

bool CMMain::init()
{
    if (!Layer::init())
        return false;
    _newStages = DatModule::sharedDatModule()->checkNewLevels();
    return true;
}

void CMMain::bind(Binder& file)
{
    file.member("m_pLabelUsername", m_pLabelUsername);
    file.member("m_pLabelLevel", m_pLabelLevel);
    file.member("m_pLabelGold", m_pLabelGold);
    file.member("m_pLabelCoin", m_pLabelCoin);
    file.member("m_pLabelPopulation", m_pLabelPopulation);
    file.member("m_pLabelKizuna", m_pLabelKizuna);
    file.member("m_pSpriteGold", m_pSpriteGold);
    file.member("m_pSpriteCoin", m_pSpriteCoin);
    file.member("m_pSpritePopulation", m_pSpritePopulation);
    file.member("m_pSpriteKizuna", m_pSpriteKizuna);
    file.member("m_pNodeBoardcast", m_pNodeBoardcast);
    file.member("m_pHPages", m_pHPages);
    file.member("m_pButtonStore", m_pButtonStore);
    file.member("m_pButtonMission", m_pButtonMission);
    file.member("m_pButtonSamuri", m_pButtonSamuri);
    file.member("m_pButtonBag", m_pButtonBag);
    file.member("m_pButtonAchievements", m_pButtonAchievements);
    file.member("m_pButtonVassal", m_pButtonVassal);
    file.member("m_pButtonSocial", m_pButtonSocial);
    file.member("m_pButtonScale", m_pButtonScale);
    file.member("m_pButtonOptions", m_pButtonOptions);
    file.member("m_pButtonAnnouncement", m_pButtonAnnouncement);
    file.member("m_pButtonFirstPurchase", m_pButtonFirstPurchase);
    file.member("m_pButtonPushReward", m_pButtonPushReward);
    file.member("m_pButtonIllustration", m_pButtonIllustration);
    file.member("m_pButtonArena", m_pButtonArena);
    file.member("m_pNodeAnnouncement", m_pNodeAnnouncement);
    file.member("m_pLayerColorUsername", m_pLayerColorUsername);
    file.member("m_pBadgeNew", m_pBadgeNew);
    file.member("m_pRewardNew", m_pRewardNew);
    file.member("m_pAchievementNew", m_pAchievementNew);
    file.member("m_pMissionNew", m_pMissionNew);
    file.member("m_pStoreNew", m_pStoreNew);
    file.member("m_pBoardNew", m_pBoardNew);
    file.member("m_pFeedBackNew", m_pFeedBackNew);
    file.member("m_pRankNew", m_pRankNew);
    file.member("m_pArenaNew", m_pArenaNew);
    file.member("m_pSocialNew", m_pSocialNew);
    file.member("m_pArenaEventTag", m_pArenaEventTag);
    file.member("m_pLabelMagLens", m_pLabelMagLens);
    file.member("m_pLabelMsgNum", m_pLabelMsgNum);

    file.button("onButtonScroll", &CMMain::onButtonScroll);
    file.button("onButtonSamuri", &CMMain::onButtonSamuri);
    file.button("onButtonLevel", &CMMain::onButtonLevel);
    file.button("onButtonBag", &CMMain::onButtonBag);
    file.button("onButtonVassal", &CMMain::onButtonVassal);
    file.button("onButtonSocial", &CMMain::onButtonSocial);
    file.button("onButtonFormation", &CMMain::onButtonFormation);
    file.button("onButtonLab", &CMMain::onButtonLab);
    file.button("onButtonStore", &CMMain::onButtonStore);
    file.button("onButtonStoreLottery", &CMMain::onButtonStoreLottery);
    file.button("onButtonOptions", &CMMain::onButtonOptions);
    file.button("onButtonMessage", &CMMain::onButtonMessage);
    file.button("onButtonBook", &CMMain::onButtonBook);
    file.button("onButtonBagReward", &CMMain::onButtonBagReward);
    file.button("onButtonIllustration", &CMMain::onButtonIllustration);
    file.button("onButtonArena", &CMMain::onButtonArena);
    file.button("onButtonInfo", &CMMain::onButtonInfo);
    file.button("onButtonAnnouncement", &CMMain::onButtonAnnouncement);
    file.button("onButtonPushReward", &CMMain::onButtonPushReward);
    file.button("onButtonFirstPurchase", &CMMain::onButtonFirstPurchase);
    file.button("onButtonScale", &CMMain::onButtonScale);
}

void CMMain::onLoaded()
{
    drawDrawerTextsOnTop();
    revalidate(true);
    updateUserName();
    const float extraWidth = Director::shared().windowSize().width - 960 / Director::shared().contentScale();
    m_pButtonOptions->setPosition(m_pButtonOptions->position() + Vec2{extraWidth * kOptionsShareOfExtraWidth, 0});
    for (Sprite* badge : {m_pBadgeNew.get(), m_pRewardNew.get(), m_pBoardNew.get(), m_pRankNew.get(),
                          m_pArenaNew.get(), m_pFeedBackNew.get()})
        bob(*badge);
    DatModule& data = *DatModule::sharedDatModule();
    m_pBadgeNew->setVisible(data.getNumOfNewMessages() > 0);
    m_pArenaEventTag->setVisible(data.isEventAvailable("3") || data.isEventAvailable("4"));
    if (state()["city"]["hq"]["lv"].getInt() > 0)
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
    for (const RefPtr<Node>& child : std::vector(page->children())) {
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
    m_pAchievementNew->setVisible(state()["new_achievement"].getInt() == 1 || state()["task"]["is_new"].getInt() == 1);
}

void CMMain::revalidate(bool immediate)
{
    countGold(immediate);
    const Value& user = state()["user"];
    countTo(m_pLabelCoin, user["coin"].getInt(), immediate);
    countTo(m_pLabelPopulation, user["population"].getInt(), immediate);
    const int hqLevel = state()["city"]["hq"]["lv"].getInt();
    m_pLabelLevel->setText(fmt::format("{}", hqLevel));
    checkLevelEvents(hqLevel);
    countTo(m_pLabelKizuna, user["kizuna"].getInt(), immediate);
    showBadges();
    showStoreBadge();
    if (user["is_buy_gold"].getInt() == 1)
        removePurchaseButton();
    m_pHPages->isScrollEnabled = hqLevel > 5;
}

void CMMain::countGold(bool immediate)
{
    const int gold = state()["user"]["gold"].getInt();
    if (immediate) {
        _shownGold = gold;
        return countTo(m_pLabelGold, gold, true);
    }
    // A label in mid-count shows neither value, so the change is taken from the last one.
    const int old = _shownGold >= 0 ? _shownGold : textAsInt(m_pLabelGold->text());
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
        settings.setBool(event.setting, true);
        settings.flush();
        TalkingData::onCustEvent(event.event);
    }
}

void CMMain::showBadges()
{
    m_pRewardNew->setVisible(state()["tmp_backpack"].size() > 0);
    m_pAchievementNew->setVisible(state()["new_achievement"].getInt() == 1);
    if (DatModuleUtil::isInTutorial()) {
        m_pBoardNew->setVisible(false);
        m_pFeedBackNew->setVisible(false);
        return;
    }
    m_pBoardNew->setVisible(state()["new_board"].getInt() != 2);
    const int hqLevel = state()["city"]["hq"]["lv"].getInt();
    bool claimable = false;
    for (const Value& row : DatModule::sharedDatModule()->_signInTable["base"]["sing"]["up"].getArray())
        if (textAsInt(row["level"].getString()) <= hqLevel &&
            state()["upgrade"][row["level_id"].getString()].getInt() == 0)
            claimable = true;
    m_pFeedBackNew->setVisible(claimable);
}

void CMMain::showStoreBadge()
{
    DatModule& data = *DatModule::sharedDatModule();
    const bool show = data._shopPage1Table["_visited"].getInt() == 0 && m_pButtonStore->isEnabled() &&
                      data.isEventAvailable("1");
    m_pStoreNew->setVisible(show);
    if (show)
        runNewAction(m_pStoreNew, m_pButtonStore);
}

void CMMain::runNewAction(Node* sprite, Node* button)
{
    sprite->stopAllActions();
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
    const std::string name = state()["user"]["username"].getString();
    if (name.empty())
        return;
    m_pLabelUsername->removeAllChildren();
    m_pLabelUsername->setColor(m_pLayerColorUsername->color());
    m_pLabelUsername->setText(name);
    const float room = kNameWidth / Director::shared().contentScale();
    // A name too long for its room shrinks, but never below the size at which it still reads.
    while (m_pLabelUsername->contentSize().width > room && m_pLabelUsername->fontSize() - kNameShrinkStep >= kNameMinFontSize)
        m_pLabelUsername->setFontSize(m_pLabelUsername->fontSize() - kNameShrinkStep);
    drawNameByCharacter(name);
}

void CMMain::drawNameByCharacter(const std::string& name)
{
    JsonBox::Array characters;
    DatModuleUtil::getCharArrayInUTF8String(name, &characters);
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
        if (character.getString().size() <= 3)
            part->setColor(kBlack);
        m_pLabelUsername->addChild(part);
        x += std::floor(part->contentSize().width);
    }
    m_pLabelUsername->setText("");
}
