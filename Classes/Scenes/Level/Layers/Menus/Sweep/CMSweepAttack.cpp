/*
 * Sweeps a single stage repeatedly and lists the results. A size button asks its question, the
 * confirmed size goes through a gate of its own to send, and onSwept stores the rows that a timer
 * then shows one per tick. Unlike the level sweep it holds no patch back; it remembers whether a
 * row was won, which decides if a notice precedes the removal. Closing the menu then switches to
 * the level's scene.
 */
#include "Scenes/Level/Layers/Menus/Sweep/CMSweepAttack.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/Level/CampaignData.h"
#include "Scenes/Level/Layers/LevelLayer.h"
#include "UIExt/YKVList.h"

DECLARE_MENU(CMSweepAttack);

// onButtonSweepByfive takes entry 0 and onButtonSweepByTen entry 1; onConfirmSize turns an entry's
// place into the index of its gate, so a size must be an element of this array.
const std::array<CMSweepAttack::Size, 2> CMSweepAttack::kSizes = {{
    {"1", 5, 25, "item_hint_157"},
    {"2", 10, 50, "item_hint_158"},
}};

CMSweepAttack* CMSweepAttack::openOn(engine::Node* parent, const std::string& levelId,
                                     const std::string& teamId)
{
    auto* menu = readMenu<CMSweepAttack>();
    if (!menu || !parent)
        return nullptr;
    menu->setLevelId(levelId);
    menu->setTeamId(teamId);
    showMenu(parent, menu);
    return menu;
}

void CMSweepAttack::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pNodeInfoList);
    BIND_MEMBER(file, m_pButtonSweepByfive);
    BIND_MEMBER(file, m_pButtonSweepByTen);
    BIND_MEMBER(file, m_pButtonGetReward);
    BIND_MEMBER(file, m_pButtonClose);
    BIND_MEMBER(file, m_pLabelText);
    BIND_BUTTON(file, CMSweepAttack, onButtonSweepByfive);
    BIND_BUTTON(file, CMSweepAttack, onButtonSweepByTen);
    BIND_BUTTON(file, CMSweepAttack, onButtonGetReward);
    BIND_BUTTON(file, CMSweepAttack, onButtonCloseForm);
}

void CMSweepAttack::onLoaded()
{
    if (m_pNodeInfoList) {
        m_pNodeInfoList->setIsClippingEnabled(true);
        m_pNodeInfoList->setKnobImage(nullptr);
    }
    // Stays off until a first listing ends, since setButtonsEnabled then turns it on with the
    // others.
    if (m_pButtonGetReward)
        m_pButtonGetReward->setEnabled(false);
}

void CMSweepAttack::onButtonSweepByfive()
{
    askSize(kSizes[0]);
}

void CMSweepAttack::onButtonSweepByTen()
{
    askSize(kSizes[1]);
}

void CMSweepAttack::askSize(const Size& size)
{
    playClick();
    // The callback keeps size by reference, which lasts because the sizes are static entries of
    // kSizes.
    confirm(
        this, DatModuleUtil::getString(size.questionId),
        [this, &size](NUIAlertView*) { onConfirmSize(size); }, kTagSweepSize);
}

void CMSweepAttack::onConfirmSize(const Size& size)
{
    playClick();
    if (!*size.code)
        return;
    // Built at the first sweep, once the menu knows its level; a question still open keeps its gate.
    auto& gate = _gates[&size - kSizes.data()];
    if (!gate)
        gate = std::make_unique<sweep::Gate>(
            sweep::stageChecks(sweep::levelCaps(sweep::loadLevel(_levelId)), size.energy, size.gold,
                               size.questionId),
            sweep::kTagStageBag, [this, &size] { send(size); }, sweep::confirmOver(this));
    gate->run();
}

void CMSweepAttack::send(const Size& size)
{
    ask(this, &CMSweepAttack::onSwept, "instance.team_sweep",
        {JsonBox::Value(_levelId), JsonBox::Value(_teamId), JsonBox::Value(size.code)});
}

void CMSweepAttack::onSwept(const Reply& reply)
{
    const JsonBox::Value& args = reply.request;
    _shownRows = 0;
    // The request carries send's arguments from index 1 on: the level id, then the team id, which
    // are the two keys of the rows.
    _sweepData = reply["data"]["rewards"][args[1].getString()][args[2].getString()];
    if (m_pNodeInfoList)
        m_pNodeInfoList->clear();
    setButtonsEnabled(false);
    if (m_pLabelText)
        m_pLabelText->setVisible(false);
    schedule(sweep::kListingTimer, sweep::kRowSeconds, [this](float) { listNextRow(); });
}

void CMSweepAttack::listNextRow()
{
    const JsonBox::Array& rows = _sweepData.getArray();
    if (_shownRows >= int(rows.size())) {
        unschedule(sweep::kListingTimer);
        setButtonsEnabled(true);
        return;
    }
    const JsonBox::Value& row = rows[_shownRows];
    // onSwept does not reset this, so a win in an earlier sweep still brings the notice at the
    // end.
    if (row["stat"].getInt() == sweep::kStatWon)
        _wonSomething = true;
    if (m_pNodeInfoList)
        sweep::appendRow(*m_pNodeInfoList, sweep::rowText(row, _shownRows + 1));
    ++_shownRows;
}

void CMSweepAttack::setButtonsEnabled(bool enabled)
{
    for (engine::MenuItem* button : {m_pButtonSweepByfive.get(), m_pButtonSweepByTen.get(),
                                     m_pButtonGetReward.get(), m_pButtonClose.get()})
        if (button)
            button->setEnabled(enabled);
}

void CMSweepAttack::onButtonGetReward()
{
    playClick();
    if (!_wonSomething) {
        removeFromParent();
        return;
    }
    NUIAlert* notice = NUIAlert::createWithText(this, DatModuleUtil::getString("item_hint_156"),
                                                DatModuleUtil::getString("globe_accpect"));
    // Without a notice there would be nothing to accept and so nothing to remove the menu, so it
    // goes at once.
    if (!notice) {
        removeFromParent();
        return;
    }
    // The notice's callback, not this method, removes the menu; whileAlive ties that callback to
    // the menu's life.
    notice->setTarget(engine::whileAlive(this, [this](NUIAlert*) { removeFromParent(); }));
    SceneFileHelper::alignCenterWithin(notice, this);
    addChild(notice, kZRewardNotice, kTagRewardNotice);
}

void CMSweepAttack::onButtonCloseForm()
{
    onButtonGetReward();
}

void CMSweepAttack::onExit()
{
    engine::Layer::onExit();
    // Only a menu that was closed rebuilds the map; when the whole scene goes, the next one is set.
    if (isParentLeaving())
        return;
    auto* map = dynamic_cast<LevelLayer*>(parent());
    // The map's own id wins; _levelId serves when the parent is not a LevelLayer.
    const int level = map ? map->getID() : DatModuleUtil::intOf(JsonBox::Value(_levelId));
    campaign::switchScene(kSceneLevel, level);
    SndModule::sharedSndModule()->playEffect("sfx_startstage1");
}
