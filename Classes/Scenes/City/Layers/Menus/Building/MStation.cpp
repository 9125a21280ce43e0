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

constexpr const char* kRowFile = "menu_station_item.ccbi";
constexpr int kCells = 3;
constexpr int kTagCellPicture = 2;
constexpr int kTagCellMark = 3;
constexpr int kTagCellMenu = 4;
constexpr int kTagCellItem = 5;
constexpr int kTagCellLevel = 6;

const Value& player()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

bool onCorpsSpot(const std::string& uid)
{
    for (int spot = 1; spot <= 9; ++spot)
        if (player()["corp"][std::to_string(spot)].getString() == uid)
            return true;
    return false;
}

YKDroppableMenuItemImage* cellItem(engine::Node* cell)
{
    engine::Node* menu = cell ? cell->childByTag(kTagCellMenu) : nullptr;
    return menu ? menu->childByTag<YKDroppableMenuItemImage>(kTagCellItem) : nullptr;
}

void centreIn(engine::Node* icon, engine::Node* holder)
{
    icon->setPosition({holder->contentSize().width / 2, holder->contentSize().height / 2});
}

std::string percent(const char* sign, float effect)
{
    return fmt::format("{}{}%", sign, int(effect));
}

} // namespace

void MStation::bind(engine::Binder& file)
{
    file.member("m_pDroppable", m_pDroppable);
    file.member("m_pDroppableUnload", m_pDroppableUnload);
    file.member("m_pListSamuri", m_pListSamuri);
    file.member("m_pLabelLevel", m_pLabelLevel);
    file.member("m_pSpriteLevelBg", m_pSpriteLevelBg);
    file.member("m_pLabelKey1", m_pLabelKey1);
    file.member("m_pLabelVal1", m_pLabelVal1);
    file.member("m_pLabelKey2", m_pLabelKey2);
    file.member("m_pLabelVal2", m_pLabelVal2);
    file.member("m_pLabelKey3", m_pLabelKey3);
    file.member("m_pLabelVal3", m_pLabelVal3);
    file.member("m_pMenu", m_pMenu);
    file.member("m_pLabelUpgrade", m_pLabelUpgrade);
    file.button("onButtonStation", &MStation::onButtonStation);
    file.button("onButtonCloseForm", [this](engine::Node*) { closeMenu(this); });
    file.button("onDoNothing", [](engine::Node*) {});
}

void MStation::onLoaded()
{
    if (m_pListSamuri)
        m_pListSamuri->isDragOutsideEnabled = false;
    if (m_pDroppableUnload)
        m_pDroppableUnload->setFilter(
            [this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
                return filterDeny(source, node, target);
            });
}

void MStation::onEnter()
{
    engine::Layer::onEnter();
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
    engine::Node* row = nullptr;
    int count = 0;
    for (const auto& [uid, record] : player()["samuri"].getObject()) {
        if (record.isNull() || onCorpsSpot(uid))
            continue;
        const std::string& duty = record["duty"].getString();
        if (!duty.empty() && duty != _key)
            continue;
        if (count % kCells == 0) {
            row = readMenuFile(kRowFile, this);
            if (!row)
                return;
            m_pListSamuri->appendChild(row);
        }
        engine::Node* cell = row->childByTag(count % kCells);
        YKDroppableMenuItemImage* item = cellItem(cell);
        engine::Node* icon = garrison::headIcon(uid);
        if (item && icon) {
            centreIn(icon, item);
            item->setDraggable(icon);
            item->setFilter([this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
                return filterDeny(source, node, target);
            });
            if (auto* picture = cell->childByTag<engine::Sprite>(kTagCellPicture))
                if (auto* sprite = dynamic_cast<engine::Sprite*>(icon))
                    picture->setFrame(sprite->frame());
            if (!duty.empty()) {
                if (engine::Node* mark = cell->childByTag(kTagCellMark))
                    mark->setVisible(true);
                item->setEnabled(false);
            }
        }
        if (auto* level = cell ? cell->childByTag<engine::Label>(kTagCellLevel) : nullptr)
            level->setText("Lv." + std::to_string(record["lv"].getInt()));
        ++count;
    }
    if (row)
        for (int rest = count % kCells; rest != 0 && rest < kCells; ++rest)
            if (engine::Node* cell = row->childByTag(rest))
                cell->setVisible(false);
}

void MStation::setCurrentSamuri(const std::string& uid)
{
    if (uid.empty()) {
        m_pSpriteLevelBg->setVisible(false);
        for (engine::Label* label : {m_pLabelLevel.get(), m_pLabelKey1.get(), m_pLabelVal1.get(), m_pLabelKey2.get(),
                                     m_pLabelVal2.get(), m_pLabelKey3.get(), m_pLabelVal3.get()})
            label->setText("");
        return;
    }
    if (engine::Node* icon = garrison::headIcon(uid)) {
        centreIn(icon, m_pDroppable);
        m_pDroppable->setDraggable(icon);
    }
    m_pLabelLevel->setText("Lv." + std::to_string(player()["samuri"][uid]["lv"].getInt()));
    m_pSpriteLevelBg->setVisible(true);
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
    for (const engine::RefPtr<engine::Node>& row : m_pListSamuri->getContentPane()->children())
        for (int tag = 0; tag < kCells; ++tag) {
            engine::Node* cell = row->childByTag(tag);
            YKDroppableMenuItemImage* item = cellItem(cell);
            if (!item || !item->getDraggable())
                continue;
            if (engine::Node* mark = cell->childByTag(kTagCellMark))
                mark->setVisible(false);
            item->setEnabled(true);
        }
}

bool MStation::filterSetStation(YKDroppable* source, engine::Node* node, YKDroppable*)
{
    if (source == m_pDroppable.get())
        return false;
    setCurrentSamuri(garrison::keyOf(node));
    freeEveryCell();
    if (auto* item = dynamic_cast<YKDroppableMenuItemImage*>(source)) {
        item->setEnabled(false);
        engine::Node* menu = item->parent();
        if (engine::Node* mark = menu && menu->parent() ? menu->parent()->childByTag(kTagCellMark) : nullptr)
            mark->setVisible(true);
    }
    return false;
}

bool MStation::filterDeny(YKDroppable* source, engine::Node* node, YKDroppable*)
{
    if (source != m_pDroppable.get())
        return false;
    if (node)
        node->setVisible(false);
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
    if (wanted == current)
        return closeMenu(this, false);
    AskOptions options;
    options.overlayZ = 1;
    options.defaultErrorText = DatModuleUtil::getString("item_hint_029");
    const auto handler = [this](const Reply& reply) { onSetStation(reply); };
    std::vector<Ask> asks;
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
