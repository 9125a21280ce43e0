// The menu bar's feature buttons: how they unlock, how they pop in, and the drawer that holds them.

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/ControlButton.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"
#include "UIExt/YKHPages.h"
#include "others/Actions/Removals.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

using JsonBox::Value;
using namespace engine;

namespace {

/// The tutorial's last stage, and its end.
constexpr int kTutorialLastStage = 10;
constexpr int kTutorialFinished = 11;
// The three pop-ins start half a second apart and overlap. The announcement begins at 0.5 s and
// bounces for 1.0 s, so it is still moving when the push reward starts at 1.0 s; that one ends at
// 1.7 s, after the purchase button has appeared at 1.5 s.
constexpr float kAnnouncementPopIn = 0.5f;
constexpr float kPushRewardPopIn = 1.0f;
constexpr float kPurchasePopIn = 1.5f;
constexpr float kPopInSeconds = 0.7f;
constexpr float kAnnouncementPopInSeconds = 1.0f;
constexpr float kPopInFrom = 0.1f;
constexpr float kCashOffsetX = 8;
// Gives source + target * (1 - source) per channel. A source of 0.5 over a target of 0.5 gives
// 0.75, and black leaves the target as it was, so a picture with a black ground needs no alpha.
constexpr Blend kLightenBlend{BlendFactor::One, BlendFactor::OneMinusSrcColor};

// Either of the two events is enough; the tag on the arena button does not tell them apart.
bool arenaEventRunning()
{
    const DatModule& data = *DatModule::sharedDatModule();
    return data.isEventAvailable("3") || data.isEventAvailable("4");
}

/// An animation that the package may not have yet; null then, so the bar goes without it.
HierarchiesSprite* optionalAnimation(const std::string& name)
{
    const std::string sheet = getUpgradablePathFromRelativePath("anim/" + name + ".sprites");
    const std::string motion = getUpgradablePathFromRelativePath("anim/" + name + ".hanims");
    // Both files must be there, as the sheet has the pictures and the motion file the movement.
    // One without the other counts as no animation.
    if (!Files::shared().exists(sheet) || !Files::shared().exists(motion))
        return nullptr;
    // The sheet's picture lies beside it, under the download folder.
    HierarchiesSprite* sprite = HierarchiesSprite::create(sheet, motion, nullptr, sheet.substr(0, sheet.rfind('/') + 1));
    if (sprite) {
        // Cancels the content scale: at a scale of 2 the sprite is drawn at 0.5.
        sprite->setScale(1 / Director::shared().contentScale());
        sprite->setBlendFunc(kLightenBlend);
    }
    return sprite;
}

} // namespace

void CMMain::hideFeatureButtons()
{
    for (Node* node : {m_pNodeAnnouncement.get(), static_cast<Node*>(m_pButtonFirstPurchase.get()),
                       static_cast<Node*>(m_pButtonIllustration.get()), static_cast<Node*>(m_pButtonArena.get()),
                       m_pArenaEventTag.get(), static_cast<Node*>(m_pButtonSocial.get()),
                       static_cast<Node*>(m_pButtonPushReward.get())})
        node->setVisible(false);
}

// Three cases follow from the tutorial stage. Up to 9 everything stays hidden, at 10 the first
// three buttons are scheduled to pop in one after the other, and at 11 they show at once and the
// headquarters level decides on the rest.
void CMMain::setupButtonAnimation()
{
    const int tutorial = playerState()["tutorial"]["tutorial"].getInt();
    // The scheduled pop-ins will show the buttons; hiding them now would hide them for good.
    if (_popInScheduled && tutorial != kTutorialFinished)
        return;
    hideFeatureButtons();
    if (tutorial <= kTutorialLastStage - 1)
        return;
    if (tutorial != kTutorialFinished) {
        scheduleOnce("popInAnnouncement", kAnnouncementPopIn, [this] { popInAnnouncement(); });
        scheduleOnce("popInPushReward", kPushRewardPopIn, [this] { popInPushReward(); });
        scheduleOnce("popInPurchase", kPurchasePopIn, [this] { popInPurchase(); });
        _popInScheduled = true;
        return;
    }
    m_pButtonPushReward->setVisible(true);
    m_pButtonFirstPurchase->setVisible(true);
    m_pNodeAnnouncement->setVisible(true);
    // Buying gold takes the button out of the tree for good, so its visibility set above no longer
    // matters. Otherwise the cash effect starts, or restarts if it was already running.
    if (playerState()["user"]["is_buy_gold"].getInt() == 1)
        removePurchaseButton();
    else
        startCash(true);
    showUnlockedButtons(playerState()["city"]["hq"]["lv"].getInt());
}

// Sets each button both ways, so it needs no earlier hiding. At level 4, for example, illustration
// and arena show, the event tag shows only during an event, and social stays hidden until level 6.
void CMMain::showUnlockedButtons(int hqLevel)
{
    m_pButtonIllustration->setVisible(hqLevel >= 3);
    m_pButtonArena->setVisible(hqLevel >= 4);
    m_pArenaEventTag->setVisible(hqLevel >= 4 && arenaEventRunning());
    m_pButtonSocial->setVisible(hqLevel >= 6);
}

// Plays the looping cash effect beside the purchase button. It can be called repeatedly: the view
// is made once and kept, and the last effect is stopped before a new one starts, so effects do not
// pile up. A button without a parent has been removed, and then nothing plays.
void CMMain::startCash(bool withOverlayTag)
{
    Node* holder = m_pButtonFirstPurchase->parent();
    if (!holder)
        return;
    if (!_cashEffects)
        _cashEffects = NUIEffectsView::create(holder);
    // A node can have one parent only, so the view is added just when it has none yet.
    if (withOverlayTag && !_cashEffects->parent())
        holder->addChild(_cashEffects, kZCashEffects, kTagCashEffects);
    _cashEffects->stopSwfAnim(_cashEffect);
    // The offset is divided by the content scale, so at a scale of 2 the effect sits 4 points left
    // of the button instead of 8.
    const Vec2 at = m_pButtonFirstPurchase->position() - Vec2{kCashOffsetX / Director::shared().contentScale(), 0};
    _cashEffect = _cashEffects->playSwfAnim("fx_cash", at, NUIEffectsView::kBlendLighten, "run", true, 1, false, 0);
}

// Detaches the button, but the member still holds a reference, so the pointer stays valid. A null
// parent is from then on the sign of a removed button, which startCash and popInPurchase test; a
// second call here ends at the same test.
void CMMain::removePurchaseButton()
{
    Node* holder = m_pButtonFirstPurchase->parent();
    if (!holder)
        return;
    // The stored handle is reset in the same step, so a later stop cannot reach for an effect that
    // has already ended.
    if (_cashEffects)
        _cashEffects->stopSwfAnim(std::exchange(_cashEffect, NUIEffectsView::kNoEffect));
    holder->removeChildByTag(kTagCashEffects);
    m_pButtonFirstPurchase->removeFromParent();
}

// Plays a one-shot effect in the middle of the button. The effect is a child of the button, so it
// moves and scales with the bounce, and it removes itself when its run is over. Without the
// animation files the button just bounces.
void CMMain::popEffectOn(Node* button)
{
    HierarchiesSprite* effect = optionalAnimation("icontanchu");
    if (!effect)
        return;
    effect->setPosition({button->contentSize().width / 2, button->contentSize().height / 2});
    button->addChild(effect);
    if (HierarchiesAnimate* run = HierarchiesAnimate::create("run", effect->getAnimation()))
        effect->runAction(Sequence::create({run, RemoveNode::actionWithNode(effect)}));
}

// The small scale is set at once, so the node is not seen at full size before the action's first
// step. The bounce ends at a scale of 1, whatever scale the node had before.
void CMMain::bounceIn(Node* node, float seconds)
{
    node->setScale(kPopInFrom);
    node->runAction(Ease::create(ScaleTo::create(seconds, 1), Easing::BounceInOut));
}

// The effect plays on the button, while the bounce moves the whole group around it.
void CMMain::popInAnnouncement()
{
    unschedule("popInAnnouncement");
    m_pNodeAnnouncement->setVisible(true);
    popEffectOn(m_pButtonAnnouncement);
    bounceIn(m_pNodeAnnouncement, kAnnouncementPopInSeconds);
}

void CMMain::popInPushReward()
{
    unschedule("popInPushReward");
    m_pButtonPushReward->setVisible(true);
    popEffectOn(m_pButtonPushReward);
    bounceIn(m_pButtonPushReward, kPopInSeconds);
}

void CMMain::popInPurchase()
{
    unschedule("popInPurchase");
    // A player who has bought gold has no purchase button left.
    if (!m_pButtonFirstPurchase->parent())
        return;
    m_pButtonFirstPurchase->setVisible(true);
    startCash(false);
}

// The new badge stays until onButtonIllustration hides it. No level is tested here, so whoever
// asks for the animation decides that the feature is unlocked.
void CMMain::popInIllustration()
{
    unschedule("popInIllustration");
    m_pButtonIllustration->setVisible(true);
    m_pRankNew->setVisible(true);
    popEffectOn(m_pButtonIllustration);
    bounceIn(m_pButtonIllustration, kPopInSeconds);
}

void CMMain::popInArena()
{
    unschedule("popInArena");
    m_pButtonArena->setVisible(true);
    m_pArenaNew->setVisible(true);
    if (arenaEventRunning())
        m_pArenaEventTag->setVisible(true);
    popEffectOn(m_pButtonArena);
    bounceIn(m_pButtonArena, kPopInSeconds);
}

// The social button sits in the drawer, so the drawer must be open and turned to page 1 for the
// player to see the pop-in. onButtonScroll toggles, hence the test first: calling it on an open
// drawer would close it.
void CMMain::popInSocial()
{
    unschedule("popInSocial");
    m_pButtonSocial->setVisible(true);
    m_pSocialNew->setVisible(true);
    runNewAction(m_pSocialNew, m_pButtonSocial);
    if (!_drawerOpen)
        onButtonScroll();
    m_pHPages->isScrollEnabled = true;
    m_pHPages->scrollToPage(1);
    popEffectOn(m_pButtonSocial);
    bounceIn(m_pButtonSocial, kPopInSeconds);
}

void CMMain::playIllustrationAnimation(float delay)
{
    scheduleOnce("popInIllustration", delay, [this] { popInIllustration(); });
}

void CMMain::playArenaAnimation(float delay)
{
    scheduleOnce("popInArena", delay, [this] { popInArena(); });
}

void CMMain::playSocialAnimation(float delay)
{
    scheduleOnce("popInSocial", delay, [this] { popInSocial(); });
}

// onButtonScroll disables these buttons while the drawer moves, and onTimelineCompleted enables
// them again. A path that skips the second step leaves the drawer dead to presses.
void CMMain::setDrawerButtonsEnabled(bool enabled)
{
    for (ControlButton* button : {m_pButtonStore.get(), m_pButtonMission.get(), m_pButtonSamuri.get(),
                                  m_pButtonBag.get(), m_pButtonAchievements.get(), m_pButtonSocial.get()})
        button->setEnabled(enabled);
}

void CMMain::onButtonScroll()
{
    SndModule::sharedSndModule()->playEffect("sfx_scroll");
    setDrawerButtonsEnabled(false);
    _drawerOpen = !_drawerOpen;
    // The flag is static, so it outlives this bar and can tell the next one how the drawer was
    // left.
    s_bCloseScrollMenu = !_drawerOpen;
    // A closing drawer goes back to its first page, so it opens there the next time.
    if (!_drawerOpen)
        m_pHPages->setPage(0);
    // Without timelines nothing would report the end of the movement, so the completion is called
    // directly; otherwise the buttons would stay disabled.
    if (mAnimationManager)
        mAnimationManager->play(_drawerOpen ? "openScrollMenu" : "closeScrollMenu");
    else
        onTimelineCompleted(_drawerOpen ? "openScrollMenu" : "closeScrollMenu");
}

// Finishes what onButtonScroll began. Badges go when the drawer has closed and are worked out
// afresh when it has opened. Any other timeline returns early and leaves the buttons as they are.
void CMMain::onTimelineCompleted(const std::string& name)
{
    if (name == "closeScrollMenu") {
        m_pAchievementNew->setVisible(false);
        m_pMissionNew->setVisible(false);
        m_pStoreNew->setVisible(false);
    } else if (name == "openScrollMenu") {
        m_pAchievementNew->setVisible(playerState()["new_achievement"].getInt() == 1);
        if (m_pAchievementNew->isVisible())
            runNewAction(m_pAchievementNew, m_pButtonAchievements);
        if (_newStages) {
            m_pMissionNew->setVisible(true);
            runNewAction(m_pMissionNew, m_pButtonMission);
        }
    } else {
        return;
    }
    setDrawerButtonsEnabled(true);
    if (name == "openScrollMenu")
        showStoreBadge();
}

// Loops a hint on the player's name until the setting is switched off; a player without the
// setting gets the hint.
void CMMain::addPlayerTip()
{
    if (!Settings::shared().getBool("show_player_tip", true))
        return;
    Node* holder = m_pLayerColorUsername->childByTag(0);
    HierarchiesSprite* tip = holder ? optionalAnimation("player_tip") : nullptr;
    if (!tip)
        return;
    tip->setPosition({holder->contentSize().width / 2, holder->contentSize().height / 2});
    holder->addChild(tip, -1);
    if (HierarchiesAnimate* run = HierarchiesAnimate::create("run", tip->getAnimation()))
        tip->runAction(RepeatForever::create(run));
}
