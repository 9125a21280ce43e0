/*
 * Drives the HUD over a campaign map: it fills labels and bars from the player's data, runs the
 * story and dialogue lines, and leads to menus and other scenes. onLoaded builds the bars; onEnter
 * refreshes the figures, settles what the last battle left behind and starts the story on a first
 * visit. Two timers tick every second, one for energy and one for broadcasts. The level comes from
 * the parent LevelLayer through map(), so the HUD must be its direct child. Story and dialogue
 * step through the same file by "nextid", each with its own current id.
 */
#include "Scenes/Level/Layers/CMLevelMain.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Scenes/City/Layers/Menus/HQ/MHqFormation.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Controls/ControlButton.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/City/Layers/Menus/Bag/CMBag.h"
#include "Scenes/City/Layers/Menus/Options/CMOptions.h"
#include "Scenes/City/Layers/Menus/Building/FeatureHelp.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriList.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "Scenes/City/Layers/Menus/Tutorial/CMTutorial.h"
#include "Scenes/City/Layers/Menus/LevelList/CMLevelList.h"
#include "Scenes/Battle/BattleRecord.h"
#include "Scenes/Level/CampaignData.h"
#include "Scenes/Level/Layers/LevelLayer.h"
#include "Scenes/Level/Layers/Menus/Rewards/CMResult.h"
#include "Scenes/Level/Layers/Menus/Rewards/MRewards.h"
#include "others/PanZoom/LayerPanZoom.h"
#include "others/PanZoom/ScaleToPanZoom.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

DECLARE_MENU(CMLevelMain);

// Starts true while _scrollOpen also starts true, so the first HUD folds its scroll on entering.
bool CMLevelMain::s_bCloseScrollMenu = true;

namespace {

constexpr int kPips = 5;
/// The tutorial step that follows the first battle.
constexpr int kTutorialStepAfterBattle = 8;
constexpr std::uint8_t kPipLit = 255;
constexpr std::uint8_t kPipDim = 127;
constexpr float kTickSeconds = 1.0f;
constexpr float kZoomSeconds = 0.1f;
constexpr float kZoomOutScale = 0.5f;
constexpr float kZoomInScale = 2.0f;
// Scales this close to the zoomed-out one count as zoomed out, so a small float error cannot flip
// the button.
constexpr float kZoomSlack = 0.01f;
constexpr const char* kZoomedOut = "programmable_scale_1.png";
constexpr const char* kZoomedIn = "programmable_scale_0.png";
// The speaker panels of the pre-battle dialogue, and their parts.
constexpr int kTagPanelEven = 3;
constexpr int kTagPanelOdd = 4;
constexpr int kTagPortrait = 1;
constexpr int kTagSpeaker = 2;
constexpr int kTagSpeech = 3;
// The broadcast ticker's parts.
constexpr int kTagTickerText = 0;
constexpr int kTagTickerGround = 1;
constexpr float kStoryFade = 0.5f;
constexpr float kStoryStay = 3.0f;
constexpr float kTickerFade = 0.5f;
constexpr float kTickerStay = 5.0f;
// Longer than the ticker's 0.5 + 5 + 0.5 seconds of fading, which leaves a second's pause before
// the node is free for the next line.
constexpr float kTickerShows = 7.0f;
constexpr float kMarkerRise = 5;
constexpr float kMarkerSeconds = 0.35f;

bool endsConversation(const std::string& next)
{
    return next.empty() || next == "0";
}

// Puts a progress bar in the place of a sprite from the scene file, which is then hidden but stays
// in the tree. Gives null when the sprite has no parent, so callers test the bar before use.
ProgressBar* barOver(Sprite* holder)
{
    if (!holder || !holder->parent())
        return nullptr;
    auto* copy = Sprite::createWithFrame(holder->frame());
    auto* bar = ProgressBar::create(copy);
    if (!bar)
        return nullptr;
    bar->setAnchor(holder->anchor());
    bar->setPosition(holder->position());
    bar->setDirection(ProgressBar::Direction::LeftToRight);
    holder->parent()->addChild(bar);
    holder->setVisible(false);
    return bar;
}

// A frame that yields no NineSlice leaves the button's face as it was. The sheet with these frames
// is added in updateZoomButton, so that has to run before onButtonScale; revalidate sees to it on
// entering.
void setZoomFrames(ControlButton& button, const char* frame)
{
    for (ControlState state : {ControlState::Normal, ControlState::Highlighted})
        if (NineSlice* face = NineSlice::createWithFrameName(frame))
            button.setBackground(face, state);
}

} // namespace

void CMLevelMain::bind(Binder& file)
{
    BIND_MEMBER(file, m_pLabelLevelName);
    BIND_MEMBER(file, m_pLabelLevelProgress);
    BIND_MEMBER(file, m_pLabelHP);
    BIND_MEMBER(file, m_pLabelCooldown);
    BIND_MEMBER(file, m_pLabelEnergyValue);
    BIND_MEMBER(file, m_pMenuItemNextDialogue);
    BIND_MEMBER(file, m_pSpriteProgress);
    BIND_MEMBER(file, m_pSpriteHp);
    BIND_MEMBER(file, m_pNodeEnergyStatus1);
    BIND_MEMBER(file, m_pNodeEnergyStatus2);
    BIND_MEMBER(file, m_pNodeBoardcast);
    BIND_MEMBER(file, m_pButtonScale);
    BIND_MEMBER(file, m_pNodeDialogueStory);
    BIND_MEMBER(file, m_pLabelDialogueStory);
    BIND_MEMBER(file, m_pMissionNew);
    BIND_BUTTON(file, CMLevelMain, onButtonBack);
    BIND_BUTTON(file, CMLevelMain, onButtonLevel);
    BIND_BUTTON(file, CMLevelMain, onButtonScale);
    BIND_BUTTON(file, CMLevelMain, onButtonScroll);
    BIND_BUTTON(file, CMLevelMain, onButtonNextDialogue);
    BIND_BUTTON(file, CMLevelMain, onButtonNextDialogueStory);
    BIND_BUTTON(file, CMLevelMain, onButtonSamuri);
    BIND_BUTTON(file, CMLevelMain, onButtonFormation);
    BIND_BUTTON(file, CMLevelMain, onButtonBag);
    BIND_BUTTON(file, CMLevelMain, onButtonStore);
    BIND_BUTTON(file, CMLevelMain, onButtonOptions);
    BIND_BUTTON(file, CMLevelMain, openRewardsView);
}

void CMLevelMain::onLoaded()
{
    // A battle at double speed may have left the clock fast.
    Scheduler::shared().setTimeScale(1.0f);
    _hpBar = barOver(m_pSpriteHp);
    _progressBar = barOver(m_pSpriteProgress);
    // Asked once here and kept for onEnter, which shows the marker by it.
    _newLevels = DatModule::sharedDatModule()->checkNewLevels();
}

// Null unless the HUD hangs directly under a LevelLayer. Callers then fall back to level 0 or
// leave the map alone.
LevelLayer* CMLevelMain::map() const
{
    return dynamic_cast<LevelLayer*>(parent());
}

void CMLevelMain::revalidate()
{
    showProgress();
    showHealth();
    updateEnergy();
    schedule("energy", kTickSeconds, [this](float) { updateEnergy(); });
    updateZoomButton();
}

void CMLevelMain::showProgress()
{
    const int level = map() ? map()->getID() : 0;
    const JsonBox::Value data = campaign::loadLevelFile(level, "data.json");
    m_pLabelLevelName->setText(DatModuleUtil::localized(data["EnemyPosList"], "name"));
    // Whole percent rounds down: 2 of 7 cleared stages show 28%, and 100% needs all of them.
    const int percent = campaign::progressOf(data, campaign::openedStages(level)).percent(0);
    m_pLabelLevelProgress->setText(fmt::format("{}%", percent));
    if (_progressBar)
        _progressBar->setPercentage(float(percent));
}

void CMLevelMain::showHealth()
{
    const campaign::Health health = campaign::formationHealth(DatModule::sharedDatModule()->_userDataServer);
    m_pLabelHP->setText(fmt::format("{}/{}", health.shown, health.maximum));
    if (_hpBar)
        _hpBar->setPercentage(health.percent());
}

// Worked out afresh from the server's last regrowth time on each tick instead of being counted
// down, so a late tick leaves no lasting error. At 4 points four pips are lit and the fifth is
// dim; at 6 the pips give way to " x 6".
void CMLevelMain::updateEnergy()
{
    const JsonBox::Value& user = DatModule::sharedDatModule()->_userDataServer["user"];
    const long since =
        DatModuleUtil::getTimeDiffBetweenNowAndServerTime(user["last_energy_regrow_time"].getInt());
    const campaign::Energy energy = campaign::energyAt(user["energy"].getInt(), since);
    const bool pips = energy.points <= kPips && energy.countdown;
    m_pNodeEnergyStatus1->setVisible(pips);
    m_pNodeEnergyStatus2->setVisible(!pips);
    if (pips) {
        for (int tag = 1; tag <= kPips; ++tag)
            if (Node* pip = m_pNodeEnergyStatus1->childByTag(tag))
                pip->setOpacity(tag <= energy.points ? kPipLit : kPipDim);
    } else {
        m_pLabelEnergyValue->setText(fmt::format(" x {}", energy.points));
    }
    m_pLabelCooldown->setVisible(energy.countdown.has_value());
    if (energy.countdown)
        m_pLabelCooldown->setText(DatModuleUtil::getTimeStringMinute(double(*energy.countdown)));
}

// A map whose least scale is 0.7 cannot reach 0.5, so 0.7 then counts as zoomed out. onButtonScale
// must keep to the same rule, or the button's picture and the next tap would disagree.
void CMLevelMain::updateZoomButton()
{
    LayerPanZoom* layer = map() ? map()->panZoom() : nullptr;
    if (!layer)
        return;
    SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    const float out = std::max(layer->minPossibleScale(), kZoomOutScale);
    setZoomFrames(*m_pButtonScale, layer->scaleX() < out + kZoomSlack ? kZoomedOut : kZoomedIn);
}

void CMLevelMain::onEnter()
{
    Layer::onEnter();
    if (s_bCloseScrollMenu && _scrollOpen) {
        _scrollOpen = false;
        if (_timelines)
            _timelines->play("closeScrollMenu");
    }
    revalidate();

    // Back from a campaign battle: a won reward is drawn; a lost stage's record is done with.
    DatModule& store = *DatModule::sharedDatModule();
    if (!store._battleData.isNull()) {
        // The reward branch leaves the record in place, while a lost stage's record is emptied so
        // that the next onEnter does not show the help again.
        if (!store._battleData["base"]["rewards"]["iid"].isNull())
            openRewardsView();
        else if (store._battleData["data"]["type"].getInt() == BattleRecord::kBattleTypeInstance) {
            openFeatureHelp(this, "defeated");
            store._battleData = JsonBox::Value();
        }
    }
    if (CMTutorial::_bContinueTutorial) {
        CMTutorial::_bContinueTutorial = false;
        CMTutorial::openAt(this, kTutorialStepAfterBattle, CMTutorial::kPlaceOnOpener, this);
        // onButtonScroll toggles, so it may be called only when the scroll is closed.
        if (!_scrollOpen)
            onButtonScroll();
    }

    const std::string storyKey = fmt::format("level_{}_showstory", map() ? map()->getID() : 0);
    Settings& settings = Settings::shared();
    if (settings.getBool(storyKey, true)) {
        // Marked as shown before the first line plays and flushed at once, so a player who leaves
        // halfway does not get the story again.
        settings.setBool(storyKey, false);
        settings.flush();
        m_pNodeDialogueStory->setVisible(true);
        showDialogueStory(kFirstStoryLine);
    } else {
        m_pNodeDialogueStory->setVisible(false);
    }
    schedule("broadcast", kTickSeconds, [this](float) { tickBroadcast(); });
    if (_newLevels) {
        m_pMissionNew->setVisible(true);
        m_pMissionNew->runAction(
            RepeatForever::create(Sequence::create({MoveBy::create(kMarkerSeconds, {0, kMarkerRise}),
                                                    MoveBy::create(kMarkerSeconds, {0, -kMarkerRise})})));
    }
}

void CMLevelMain::onExit()
{
    // Users of _timelines have to test it, since it is null from here until setAnimationManager is
    // called again.
    _timelines = nullptr;
    Layer::onExit();
}

// Searches in file order, so of lines that share an id the first is found. Returning a reference
// would not do, as the list searched is local.
JsonBox::Value CMLevelMain::getDialogueData(const std::string& id) const
{
    const JsonBox::Value lines = campaign::loadLevelFile(map() ? map()->getID() : 0, "dialogue.json");
    for (const JsonBox::Value& line : lines["Dialog"]["stagedialog"].getArray())
        if (line["id"].getString() == id)
            return line;
    return {};
}

// Each line takes 0.5 + 3 + 0.5 = 4 seconds and then moves on by itself, through the same handler
// as a tap.
void CMLevelMain::showDialogueStory(const std::string& id)
{
    const JsonBox::Value line = getDialogueData(id);
    _storyId = id;
    m_pLabelDialogueStory->setText(DatModuleUtil::localized(line, "dialog"));
    // A tap can come while the previous line is still fading. Its sequence must stop here, or its
    // closing call would cut the new line short.
    m_pLabelDialogueStory->stopAllActions();
    m_pLabelDialogueStory->setOpacity(0);
    m_pLabelDialogueStory->runAction(
        Sequence::create({FadeIn::create(kStoryFade), Delay::create(kStoryStay), FadeOut::create(kStoryFade),
                          Call::create(whileAlive(this, [this] { onButtonNextDialogueStory(); }))}));
}

void CMLevelMain::onButtonNextDialogueStory()
{
    playClick();
    // The id is copied because the line it comes from is a temporary that is gone after this
    // statement.
    const std::string next = getDialogueData(_storyId)["nextid"].getString();
    if (endsConversation(next))
        m_pNodeDialogueStory->setVisible(false);
    else
        showDialogueStory(next);
}

// Shows one line of the talk before a battle, and goes straight to the battle when the id has no
// line. Panels take turns by the counter: the first line goes to tag 3, the second to tag 4, the
// third to tag 3 again. The panel used before stays visible.
void CMLevelMain::showDialogue(const std::string& id)
{
    const JsonBox::Value line = getDialogueData(id);
    if (line.isNull())
        return campaign::switchScene(kSceneBattle, -1);
    Node* panel = childByTag(_dialoguePanels++ % 2 == 0 ? kTagPanelEven : kTagPanelOdd);
    // Set before the panel is tested, so the next tap can go on even when there is no panel.
    _dialogueId = id;
    m_pMenuItemNextDialogue->setEnabled(true);
    if (!panel)
        return;
    if (auto* speaker = panel->childByTag<Label>(kTagSpeaker))
        speaker->setText(DatModuleUtil::localized(line, "name"));
    if (auto* speech = panel->childByTag<Label>(kTagSpeech))
        speech->setText(DatModuleUtil::localized(line, "dialog"));
    // A line without a speaker's picture keeps the panel's own.
    auto* portrait = panel->childByTag<Sprite>(kTagPortrait);
    const std::string file = upgradablePathForId("char/", line["icon"].getString());
    if (Sprite* face = file.empty() ? nullptr : Sprite::create(file);
        face && portrait)
        portrait->setFrame(face->frame());
    panel->setVisible(true);
}

void CMLevelMain::onButtonNextDialogue()
{
    playClick();
    const std::string next = getDialogueData(_dialogueId)["nextid"].getString();
    if (endsConversation(next))
        campaign::switchScene(kSceneBattle, -1);
    else
        showDialogue(next);
}

// Takes at most one entry from the shared queue per tick, and only while the ticker is hidden. An
// entry is used up even when it cannot be shown.
void CMLevelMain::tickBroadcast()
{
    DatModule& store = *DatModule::sharedDatModule();
    JsonBox::Value& queue = store._broadcastQueue;
    if (m_pNodeBoardcast->isVisible() || queue.getArray().empty())
        return;
    JsonBox::Array& entries = queue.makeArray();
    // Copied out before the erase, which would leave a reference dangling.
    JsonBox::Value first = entries.front();
    entries.erase(entries.begin());
    auto* text = m_pNodeBoardcast->childByTag<Label>(kTagTickerText);
    Node* ground = m_pNodeBoardcast->childByTag(kTagTickerGround);
    if (!text || !ground)
        return;
    // An entry is either an object with "content" or the content itself. The text has to be set
    // before its width is measured below.
    text->setText(store.getBroadcastString(first["content"].isNull() ? first : first.member("content")));
    // A line too long for the ticker is dropped unseen.
    if (text->contentSize().width >= ground->contentSize().width)
        return;
    m_pNodeBoardcast->setVisible(true);
    for (const auto& child : m_pNodeBoardcast->children())
        child->runAction(Sequence::create(
            {FadeIn::create(kTickerFade), Delay::create(kTickerStay), FadeOut::create(kTickerFade)}));
    m_pNodeBoardcast->runAction(Sequence::create({Delay::create(kTickerShows), Hide::create()}));
}

// The menu goes beside the HUD, under the HUD's own parent, not inside the HUD.
void CMLevelMain::openMenuOnMap(Node* menu)
{
    showMenu(parent(), menu, kPlaceMenu);
}

void CMLevelMain::onButtonLevel()
{
    playClick();
    openMenuOnMap(CMLevelList::open(this));
}

void CMLevelMain::openRewardsView()
{
    MRewards::openOnHud(this);
}

void CMLevelMain::openResultView()
{
    CMResult::openOnHud(this);
}

void CMLevelMain::onButtonBack()
{
    playClick();
    campaign::switchScene(kSceneCity, -1);
}

void CMLevelMain::onButtonOptions()
{
    playClick();
    // The same options as in the town, over the map.
    openMenu<CMOptions>(parent());
}

void CMLevelMain::onButtonBag()
{
    playClick();
    openMenu<CMBag>(parent());
}

void CMLevelMain::onButtonStore()
{
    playClick();
    // The store opens over the map on its samurai draws, as it does from the town's bar.
    CMStore::openOn(parent(), CMStore::kTabSamuri, kPlaceMenu);
}

void CMLevelMain::onButtonSamuri()
{
    playClick();
    // The roster stands over the map as it does over the town.
    openMenu<MSamuriList>(parent());
}

void CMLevelMain::onButtonFormation()
{
    playClick();
    openMenu<MHqFormation>(parent());
}

void CMLevelMain::onButtonScale()
{
    playClick();
    LayerPanZoom* layer = map() ? map()->panZoom() : nullptr;
    if (!layer)
        return;
    const float least = layer->minPossibleScale();
    const float out = std::max(least, kZoomOutScale);
    const bool zoomIn = layer->scaleX() < out + kZoomSlack;
    // The face follows the target, because the layer still has its old scale until the action has
    // run.
    setZoomFrames(*m_pButtonScale, zoomIn ? kZoomedIn : kZoomedOut);
    layer->runAction(ScaleToPanZoom::create(kZoomSeconds, zoomIn ? std::max(least, kZoomInScale) : out));
}

void CMLevelMain::onButtonScroll()
{
    SndModule::sharedSndModule()->playEffect("sfx_scroll");
    _scrollOpen = !_scrollOpen;
    s_bCloseScrollMenu = !_scrollOpen;
    if (_timelines)
        _timelines->play(_scrollOpen ? "openScrollMenu" : "closeScrollMenu");
}
