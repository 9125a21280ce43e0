/*
 * Lets the player choose the samurai stationed in a building by dragging heads between a list and
 * one slot. The slot's icon is the single record of the choice: the list's marks and the final
 * request are both derived from it. Drops change just the screen; onButtonStation compares the
 * slot with the player data and sends what differs. The key must be set before the menu enters the
 * scene, since onEnter looks up the building's entry and fills the list with it.
 */
#include "Scenes/City/Layers/Menus/Building/MStation.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Scenes/City/Layers/Menus/Building/Garrison.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

#include <fmt/core.h>

using JsonBox::Value;

DECLARE_MENU(MStation);

namespace {

const Value& player()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

void centreIn(engine::Node* icon, engine::Node* holder)
{
    icon->setPosition({holder->contentSize().width / 2, holder->contentSize().height / 2});
}

std::string percent(const char* sign, float effect)
{
    // The effect is cut to whole percent, not rounded: 12.9 with "+" gives "+12%".
    return fmt::format("{}{}%", sign, int(effect));
}

} // namespace

void MStation::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pDroppable);
    BIND_MEMBER(file, m_pDroppableUnload);
    BIND_MEMBER(file, m_pListSamuri);
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_MEMBER(file, m_pSpriteLevelBg);
    BIND_MEMBER(file, m_pLabelKey1);
    BIND_MEMBER(file, m_pLabelVal1);
    BIND_MEMBER(file, m_pLabelKey2);
    BIND_MEMBER(file, m_pLabelVal2);
    BIND_MEMBER(file, m_pLabelKey3);
    BIND_MEMBER(file, m_pLabelVal3);
    BIND_MEMBER(file, m_pMenu);
    BIND_MEMBER(file, m_pLabelUpgrade);
    BIND_BUTTON(file, MStation, onButtonStation);
    file.button("onButtonCloseForm", [this](engine::Node*) { closeMenu(this); });
    file.button("onDoNothing", [](engine::Node*) {});
}

void MStation::onLoaded()
{
    if (m_pListSamuri)
        m_pListSamuri->isDragOutsideEnabled = false;
    // The unload area shares its filter with the list's cells, so a samurai dropped on either
    // leaves the slot.
    if (m_pDroppableUnload)
        m_pDroppableUnload->setFilter(
            [this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
                return filterDeny(source, node, target);
            });
}

void MStation::onEnter()
{
    engine::Layer::onEnter();
    // The slot is filled before the list is built, because the rows compare their samurai with the
    // slot's icon to decide on the mark.
    setCurrentSamuri(garrison::stationedSamurai(player()["city"][_key]));
    m_pDroppable->setFilter([this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
        return filterSetStation(source, node, target);
    });
    buildList();
}

void MStation::buildList()
{
    m_pListSamuri->setClipping(true);
    m_pListSamuri->setKnobImage(nullptr);
    // The samurai in the slot is the one marked: at first the one stationed, later the one dropped.
    garrison::fillCandidates(
        *m_pListSamuri, _key, this,
        [this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
            return filterDeny(source, node, target);
        },
        [this](const std::string& uid) { return uid == garrison::keyOf(m_pDroppable->getDraggable()); });
}

void MStation::setCurrentSamuri(const std::string& uid)
{
    // An empty id clears the texts and the level's background but leaves the slot's icon alone;
    // removeDraggableFromDroppable takes that away first.
    if (uid.empty()) {
        m_pSpriteLevelBg->setVisible(false);
        for (engine::Label* label : {m_pLabelLevel.get(), m_pLabelKey1.get(), m_pLabelVal1.get(), m_pLabelKey2.get(),
                                     m_pLabelVal2.get(), m_pLabelKey3.get(), m_pLabelVal3.get()})
            label->setText("");
        return;
    }
    // The slot gets a new icon made from the id, not the node that was dragged.
    if (engine::Node* icon = garrison::headIcon(uid)) {
        centreIn(icon, m_pDroppable);
        m_pDroppable->setDraggable(icon);
    }
    m_pLabelLevel->setText("Lv." + std::to_string(player()["samuri"][uid]["lv"].getInt()));
    m_pSpriteLevelBg->setVisible(true);
    // Any key other than "barrack" is shown with the house's collection effects.
    if (_key == "barrack") {
        m_pLabelKey1->setText(DatModuleUtil::getString("item_hint_027"));
        m_pLabelKey2->setText(DatModuleUtil::getString("item_hint_028"));
        m_pLabelVal1->setText(percent("+", DatModuleUtil::getStationEffectBarrackCollect(uid)));
        m_pLabelVal2->setText(percent("-", DatModuleUtil::getStationEffectBarrackArmyCost(uid)));
    } else {
        m_pLabelKey1->setText(DatModuleUtil::getString("item_hint_025"));
        m_pLabelKey2->setText(DatModuleUtil::getString("item_hint_026"));
        m_pLabelVal1->setText(percent("+", DatModuleUtil::getStationEffectHouseCollect(uid)));
        m_pLabelVal2->setText(percent("-", DatModuleUtil::getStationEffectHouseCollectCD(uid)));
    }
    m_pLabelKey3->setText("");
    m_pLabelVal3->setText("");
}

void MStation::freeEveryCell()
{
    // Unmarking also makes the cells draggable again. Rows that aren't built yet need nothing, as
    // they get their mark when they are filled.
    garrison::forEachBuiltCell(*m_pListSamuri, [](const garrison::Cell& cell) { garrison::markCell(cell, false); });
}

bool MStation::filterSetStation(YKDroppable* source, engine::Node* node, YKDroppable*)
{
    // A samurai dropped back on the slot it came from changes nothing.
    if (source == m_pDroppable.get())
        return false;
    // The filter does the whole placement itself and returns false on each path.
    setCurrentSamuri(garrison::keyOf(node));
    // All marks are cleared before the new one is set, so the samurai who was in the slot before
    // can be dragged again and at most one stays marked.
    freeEveryCell();
    const std::string placed = garrison::keyOf(node);
    garrison::forEachBuiltCell(*m_pListSamuri, [&placed](const garrison::Cell& cell) {
        if (cell.uid == placed)
            garrison::markCell(cell, true);
    });
    return false;
}

bool MStation::filterDeny(YKDroppable* source, engine::Node* node, YKDroppable*)
{
    // Drags that start in the list are ignored here; taking off concerns the slot's samurai alone.
    if (source != m_pDroppable.get())
        return false;
    // The icon is hidden at once, since its removal comes a little later.
    if (node)
        node->setVisible(false);
    // The zero delay puts the removal off until this filter has returned, so the slot isn't
    // emptied in the middle of the drop that is still being handled.
    scheduleOnce("take off", 0, [this] { removeDraggableFromDroppable(); });
    return false;
}

void MStation::removeDraggableFromDroppable()
{
    m_pDroppable->setDraggable(nullptr);
    setCurrentSamuri("");
    freeEveryCell();
}

void MStation::onButtonStation()
{
    playClick();
    const std::string current = garrison::stationedSamurai(player()["city"][_key]);
    const std::string wanted = garrison::keyOf(m_pDroppable->getDraggable());
    // Covers an unchanged samurai as well as a slot that was empty and still is; neither needs a
    // request.
    if (wanted == current)
        return closeMenu(this, false);
    AskOptions options;
    options.overlayZ = 1;
    options.defaultErrorText = DatModuleUtil::getString("item_hint_029");
    const auto handler = [this](const Reply& reply) { onSetStation(reply); };
    std::vector<Ask> asks;
    // Replacing "a" by "b" in the barrack queues "barrack.finish_garrison" with "a" and then
    // "barrack.garrison" with "b". An empty slot leaves just the first request, and a building
    // that had nobody just the second.
    if (!current.empty())
        asks.push_back({_key + ".finish_garrison", {Value(current)}, handler, options});
    if (!wanted.empty())
        asks.push_back({_key + ".garrison", {Value(wanted)}, handler, options});
    askServerBatch(this, std::move(asks));
}

void MStation::onSetStation(const Reply&)
{
    // A refusal's alert stands on the town's HUD, so that it outlives the garrison closed by the other
    // request's success.
    closeMenu(this, false);
}
