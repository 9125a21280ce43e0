/*
 * Sweeps a whole level and plays back the outcome. Entering loads the level, builds the gate and
 * starts the first sweep; the gate holds send as its callback, and the reply reaches onSwept. From
 * there a timer calls listNextRow, which shows one row per tick and releases the buttons after the
 * last. The server's patch waits in _rewardData until collect merges it into the player state, so
 * collect has to run before the next reply replaces it.
 */
#include "Scenes/Level/Layers/Menus/Sweep/CMLevelSweep.h"

#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/CityHud.h"
#include "UIExt/ListParts.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"

#include <algorithm>

DECLARE_MENU(CMLevelSweep);

namespace {

constexpr const char* kLevelListFile = "menu_level_list.ccbi";
/// The tag of the action that moves the strip to its newest item.
constexpr int kStripScrollAction = 0x5378;

/// "a/b"
std::string fraction(int a, int b)
{
    return std::to_string(a) + "/" + std::to_string(b);
}

/// The menus that a strip cell's holder keeps its button in.
std::vector<engine::Node*> holderMenus(const engine::Node& holder)
{
    std::vector<engine::Node*> menus;
    for (const auto& child : holder.children())
        if (dynamic_cast<engine::Menu*>(child.get()))
            menus.push_back(child.get());
    return menus;
}

} // namespace

// onEnter loads the level by this id, so the user object must be attached before the menu enters
// the scene.
std::string CMLevelSweep::levelId() const
{
    auto* id = dynamic_cast<LevelId*>(userObject());
    return id ? id->text : std::string();
}

void CMLevelSweep::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pItemList);
    BIND_MEMBER(file, m_pResultInfoList);
    BIND_MEMBER(file, m_pLevelNameLabel);
    BIND_MEMBER(file, m_pLabelLevelNum);
    BIND_MEMBER(file, m_pLabelOverplus);
    BIND_MEMBER(file, m_pButtonSweepAgain);
    BIND_MEMBER(file, m_pButtonGetReward);
    BIND_MEMBER(file, m_pButtonClose);
    BIND_MEMBER(file, m_pLayerLevelNum);
    BIND_MEMBER(file, m_pNodeCharge);
    BIND_BUTTON(file, CMLevelSweep, onButtonSweepAgain);
    BIND_BUTTON(file, CMLevelSweep, onButtonGetReward);
    BIND_BUTTON(file, CMLevelSweep, onButtonCloseForm);
    BIND_BUTTON(file, CMLevelSweep, onButtonItemDescription);
}

void CMLevelSweep::onLoaded()
{
    if (m_pResultInfoList) {
        m_pResultInfoList->setIsClippingEnabled(true);
        m_pResultInfoList->setKnobImage(nullptr);
    }
    if (m_pItemList)
        m_pItemList->setIsClippingEnabled(true);
    if (m_pLayerLevelNum)
        m_pLayerLevelNum->setIsClippingEnabled(true);
}

int CMLevelSweep::stageCount() const
{
    return int(_level["EnemyPosList"]["EnemyPos"].getArray().size());
}

void CMLevelSweep::onEnter()
{
    engine::Layer::onEnter();
    // A node can enter more than once; a second pass would add another effects view and start
    // another sweep. The base call stays outside the guard because it belongs to each entry.
    if (std::exchange(_entered, true))
        return;
    _effects = NUIEffectsView::create(this);
    addChild(_effects, kZEffects, kTagEffects);
    playEffect("idle", true);
    _level = sweep::loadLevel(levelId());
    if (m_pLevelNameLabel)
        m_pLevelNameLabel->setText(DatModuleUtil::localized(_level["EnemyPosList"], "name"));
    _gate = std::make_unique<sweep::Gate>(
        sweep::levelChecks(sweep::levelCaps(_level), stageCount()), sweep::kTagLevelBag, [this] { send(); },
        sweep::confirmOver(this));
    showProgress(0);
    showSweepCount();
    onButtonSweepAgain();
}

void CMLevelSweep::onExit()
{
    engine::Layer::onExit();
    // What the last sweep changed must not be lost with the menu.
    collect();
    // Only a menu that was closed leads back to the list of levels; a town that goes takes it along.
    if (isParentLeaving())
        return;
    if (auto* hud = dynamic_cast<CityHud*>(parent()))
        hud->openBuildingMenu(kLevelListFile);
}

void CMLevelSweep::playEffect(const char* animation, bool loop)
{
    if (!_effects)
        return;
    // The result is used as a tag among this menu's own children, not those of the effects view;
    // kNoEffect skips the lookup.
    const int tag = _effects->playSwfAnim(kEffect, localBounds().center(), 0, animation, loop, 1, false, 0);
    // The slash comes from the right, so the drawing is mirrored.
    if (engine::Node* effect = tag == NUIEffectsView::kNoEffect ? nullptr : childByTag(tag))
        effect->setScaleX(-effect->scaleX());
}

void CMLevelSweep::showSweepCount()
{
    // The sweep just made counts already, though its patch is held back.
    const JsonBox::Value& pending = _rewardData["sweep"];
    // Each key is looked up by itself: a patch that holds only current = 3 still takes free = 5
    // from the player state, giving 3/5. With 7 used of 5 the label stops at 5/5 and the charge
    // node shows.
    auto sweeps = [&pending](const char* key) {
        return pending.contains(key) ? pending[key].getInt() : playerState()["sweep"][key].getInt();
    };
    const int used = sweeps("current"), free = sweeps("free");
    if (m_pLabelOverplus)
        m_pLabelOverplus->setText(used < free ? fraction(used, free) : fraction(free, free));
    if (m_pNodeCharge)
        m_pNodeCharge->setVisible(used >= free);
}

void CMLevelSweep::showProgress(int rows)
{
    const int stages = stageCount();
    if (m_pLabelLevelNum)
        m_pLabelLevelNum->setText(fraction(rows, stages));
    engine::Node* bar = m_pLayerLevelNum ? m_pLayerLevelNum->childByTag(kTagBarPicture) : nullptr;
    if (!bar)
        return;
    const engine::Size size = bar->boundingBox().size;
    // Clipping is on for this layer, so its width decides how much of the bar is seen: 3 rows of
    // 12 with a picture 200 wide give 0.25 and a width of 50. A level without stages gives 0
    // instead of a division by zero.
    const float share = stages > 0 ? std::clamp(float(rows) / float(stages), 0.0f, 1.0f) : 0.0f;
    m_pLayerLevelNum->setContentSize(
        {std::max(0.0f, float(int(size.width * share))), std::max(0.0f, float(int(size.height)))});
}

void CMLevelSweep::setButtonsEnabled(bool enabled)
{
    // onSwept turns these off and the end of the listing turns them on, so none of them can
    // restart the sweep or close the menu while rows are still coming.
    for (engine::MenuItem* button :
         {m_pButtonSweepAgain.get(), m_pButtonGetReward.get(), m_pButtonClose.get()})
        if (button)
            button->setEnabled(enabled);
}

void CMLevelSweep::onButtonSweepAgain()
{
    playClick();
    // The last patch goes in first, because onSwept overwrites _rewardData and the earlier changes
    // would be lost.
    collect();
    _gate->run();
}

void CMLevelSweep::send()
{
    AskOptions options;
    options.handlerTakesPatch = true;
    ask(this, &CMLevelSweep::onSwept, "instance.sweep", {JsonBox::Value(levelId())}, options);
}

void CMLevelSweep::onSwept(const Reply& reply)
{
    _rewardData = reply["base_data"];
    _shownRows = 0;
    // request[1] is the level id that send passed, which is also the key of this level's rows.
    _sweepData = reply["data"]["rewards"][reply.request[1].getString()];
    showSweepCount();
    if (m_pResultInfoList)
        m_pResultInfoList->clear();
    if (m_pItemList)
        m_pItemList->clear();
    showProgress(0);
    setButtonsEnabled(false);
    if (_effects)
        _effects->stopAllEffects();
    schedule(sweep::kListingTimer, sweep::kRowSeconds, [this](float) { listNextRow(); });
}

void CMLevelSweep::listNextRow()
{
    const JsonBox::Object& rows = _sweepData.getObject();
    // The end is found one tick after the last row: 3 rows take 4 ticks, and an empty result frees
    // the buttons on the first.
    if (_shownRows >= int(rows.size())) {
        unschedule(sweep::kListingTimer);
        setButtonsEnabled(true);
        playEffect("run", true);
        return;
    }
    const JsonBox::Value& row = std::next(rows.begin(), _shownRows)->second;
    const int n = _shownRows + 1;
    // Rows that were not won or brought no item still count and are listed below; they only stay
    // out of the strip.
    if (row["stat"].getInt() == sweep::kStatWon && sweep::wonItem(row))
        addToStrip(row);
    showProgress(n);
    if (m_pResultInfoList)
        sweep::appendRow(*m_pResultInfoList, sweep::rowText(row, n));
    ++_shownRows;
    playEffect("atk", false);
}

void CMLevelSweep::addToStrip(const JsonBox::Value& row)
{
    engine::Node* cell =
        m_pItemList ? SceneFileHelper::readNodeGraphFromFile(kItemFile, this, engine::LoaderLibrary::shared())
                    : nullptr;
    if (!cell)
        return;
    const std::string& iid = row["iid"].getString();
    engine::Node* holder = cell->childByTag(kTagCellMenuHolder);
    // The id on the button is what onButtonItemDescription reads back from its sender.
    for (engine::Node* menu : holder ? holderMenus(*holder) : std::vector<engine::Node*>{})
        if (engine::Node* button = menu->childByTag(kTagCellButton))
            button->setUserObject(engine::make<ItemId>(iid));
    if (engine::Node* place = cell->childByTag(kTagCellIcon)) {
        if (engine::Node* icon = DatModuleUtil::getNodeByItemIID(iid)) {
            icon->setPosition(place->localBounds().center());
            place->addChild(icon);
        }
        place->setVisible(true);
    }
    if (auto* number = cell->childByTag<engine::Label>(kTagCellNumber))
        number->setText(std::to_string(row["num"].getInt()));
    m_pItemList->appendChild(cell);

    const float cellWidth = cell->boundingBox().size.width;
    // Counted after the append, so the new cell is included, and each cell is taken to be as wide
    // as this one. Six cells of 80 on a strip of 400 move the pane to x = -80, which brings the
    // last cell's right edge to the strip's.
    const float cells = float(m_pItemList->getContentPane()->children().size());
    const float stripWidth = m_pItemList->contentSize().width;
    if (cells * cellWidth > stripWidth) {
        engine::Node* pane = m_pItemList->getContentPane();
        runExclusively(*pane,
                       engine::MoveTo::create(sweep::kScrollSeconds,
                                              {stripWidth - cells * cellWidth, pane->position().y}),
                       kStripScrollAction);
    }
}

void CMLevelSweep::collect()
{
    if (!_rewardData.isObject() || _rewardData.getObject().empty())
        return;
    DatModule::updateUserDataServer(DatModule::sharedDatModule()->_userDataServer, _rewardData);
    // Emptied after the merge, so a second call does nothing: onButtonGetReward collects, then its
    // removal brings onExit to collect again.
    _rewardData = JsonBox::Value();
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
}

void CMLevelSweep::onButtonGetReward()
{
    playClick();
    collect();
    // The strip is cleared by each reply, so this tells only of the last sweep. The splash has to
    // come before the removal, which takes away the parent.
    const bool wonItems = m_pItemList && !m_pItemList->getContentPane()->children().empty();
    if (auto* hud = dynamic_cast<CityHud*>(parent()); hud && wonItems)
        hud->showSplashText(DatModuleUtil::getString("item_hint_101"));
    removeFromParent();
}

void CMLevelSweep::onButtonCloseForm()
{
    playClick();
    collect();
    closeMenu(this, false);
}

void CMLevelSweep::onButtonItemDescription(engine::Node* sender)
{
    playClick();
    auto* id = sender ? dynamic_cast<ItemId*>(sender->userObject()) : nullptr;
    if (!id)
        return;
    const JsonBox::Value& item = DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, id->text);
    showAlert(this, DatModuleUtil::localized(item, "itemdesc"));
}
