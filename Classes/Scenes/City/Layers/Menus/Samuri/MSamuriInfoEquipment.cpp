// The detail sheet's equipment tab: the lord's equipment and horses three to a row, the samurai's five
// slots, and dragging between them. Every drop only asks the server; the slots change when its answer
// has been merged.

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Blacksmith/MProduce.h"
#include "Scenes/City/Layers/Menus/Samuri/EquipmentText.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriInfo.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

namespace {

// Also the number of cell tags looked up in a row's content, which run from 0 to 2, so the row
// file has to hold its cells under these tags.
constexpr int kCellsPerRow = 3;
// Children of one cell in the item list. The cells themselves are tagged by their index, one level
// higher, so the numbers do not clash.
constexpr int kTagCellName = 1, kTagCellLevel = 2, kTagCellHolder = 3, kTagCellDroppable = 4, kTagCellEquipped = 5;
// The picture and the droppable can share tag 1 because they hang under different parents: the
// picture under the slot, the droppable under the slot's holder.
constexpr int kTagSlotPicture = 1, kTagSlotHolder = 3, kTagSlotDroppable = 1;
// Indexed by slot tag, from 0 to 4. The samurai's record and the server count the same slots from
// 1 to 5, so the horse picture at index 4 belongs to arm key "5".
constexpr const char* kSlotPictures[samuri::kArmSlots] = {"samuri_weapon.png", "samuri_arm.png", "samuri_item.png",
                                                          "samuri_feet.png", "samuri_horse.png"};
constexpr Place kPlaceAlert{1, 1};
constexpr Place kPlaceShadowStep{1, 129};
constexpr int kTutorialEquipped = 5;

// Looks the items up anew on each call, so code that runs after an answer has been merged sees the
// new records without refreshing anything.
const Value& items()
{
    return DatModule::sharedDatModule()->_userDataServer["item"];
}

// Takes the id of an owned item, not of a table row: the owned record's "iid" leads to the row.
const Value& itemRow(const std::string& itemUid)
{
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, items()[itemUid]["iid"].getString());
}

// Type "1" is equipment and "20" a horse; onButtonProduce() tells the same two apart to choose the
// menu it opens.
bool isEquipmentOrHorse(const Value& row)
{
    const std::string& type = row["type"].getString();
    return type == "1" || type == "20";
}

/// A new icon of the item that can be carried, placed at half its size as a droppable wants it.
Node* draggableIcon(const std::string& itemUid)
{
    Node* icon = DatModuleUtil::getNodeByItemUUID(itemUid);
    icon->setPosition({icon->contentSize().width / 2, icon->contentSize().height / 2});
    return icon;
}

// Gives an empty string for a null node and for a node whose user object is missing or no ItemId.
// The callers take that as "no item here".
std::string idOf(const Node* node)
{
    const auto* id = node ? dynamic_cast<const ItemId*>(node->userObject()) : nullptr;
    return id ? id->text : std::string();
}

// Null if the cell has no holder or the holder no droppable, which callers have to check.
YKDroppableMenuItemImage* cellDroppable(Node& cell)
{
    Node* holder = cell.childByTag(kTagCellHolder);
    return holder ? holder->childByTag<YKDroppableMenuItemImage>(kTagCellDroppable) : nullptr;
}

} // namespace

// Fills the item list and makes the five slots. The slots come out empty: revalidate() is what
// puts the worn items' icons into them.
void MSamuriInfo::buildEquipmentLists()
{
    // The lord may own hundreds of items; a row is read only when the tab shows it.
    std::vector<std::string> ids;
    // The record is checked first, since itemRow() reads its "iid"; null records and keys that are
    // not of an item id's length are passed over.
    for (const auto& [itemUid, record] : items().getObject())
        if (record.isObject() && itemUid.size() == pick_grid::kIdLength && isEquipmentOrHorse(itemRow(itemUid)))
            ids.push_back(itemUid);
    // Measuring a row needs the row file, so a lord without equipment or horses skips it.
    const Size rowSize = ids.empty() ? Size{} : sorted_list::rowSizeOf(kItemRowFile, this);
    pick_grid::fillRows(*m_pVListEquiments, ids, rowSize, [this](YKListNode* row) { onItemRowCreate(row); });

    // Without this a second call would add five more slots behind the first five, and the lookup
    // by tag would no longer be unique.
    m_pHListEquip->clear();
    // The frames have to be in the cache before setFrameName() below asks for them by name.
    SpriteFrameCache::shared().addSheet("ui/samuri.plist");
    for (int tag = 0; tag < samuri::kArmSlots; ++tag) {
        Node* slot = sorted_list::readRowFile(kSlotFile, this);
        if (!slot)
            return;
        // slotDroppable() finds the slot again by this tag, and slotOf() turns a droppable back
        // into it.
        slot->setTag(tag);
        Node* holder = slot->childByTag(kTagSlotHolder);
        if (auto* droppable = holder ? holder->childByTag<YKDroppableMenuItemImage>(kTagSlotDroppable) : nullptr) {
            // A slot's droppable gets no ItemId here, unlike a list cell's: what it holds changes,
            // so onButtonEquipSelected() reads the worn item from the samurai's record.
            droppable->setHandler("onButtonEquipSelected", [this](Node* sender) { onButtonEquipSelected(sender); });
            droppable->setFilter([this](YKDroppable* source, Node* node, YKDroppable* target) {
                return filterEquip(source, node, target);
            });
            droppable->setListener([this](YKDroppable* place, Node* node) { listener(place, node); });
        }
        if (auto* picture = slot->childByTag<Sprite>(kTagSlotPicture))
            picture->setFrameName(kSlotPictures[tag]);
        m_pHListEquip->appendChild(slot);
    }
}

// Runs when a row is built. With 7 items the third row has one filled cell, and its other two are
// hidden.
void MSamuriInfo::onItemRowCreate(YKListNode* row)
{
    Node* content = sorted_list::readRowFile(kItemRowFile, this);
    if (!content)
        return;
    row->addChild(content, 0, 0);
    SpriteFrameCache::shared().addSheet(samuri::kListFrames);
    for (int index = 0; index < kCellsPerRow; ++index) {
        Node* cell = content->childByTag(index);
        if (!cell)
            continue;
        // The row carries the ids of its cells, so the content can be built late from the row
        // alone.
        const std::string itemUid = pick_grid::slotId(*row, index);
        YKDroppableMenuItemImage* droppable = cellDroppable(*cell);
        // A row's last cells stand empty when the items run out, as does the cell of an item sold since.
        const Value& record = items()[itemUid];
        cell->setVisible(droppable && record.isObject());
        if (!droppable || !record.isObject())
            continue;
        const Value& table = itemRow(itemUid);
        if (auto* name = cell->childByTag<Label>(kTagCellName))
            name->setText(DatModuleUtil::localized(table, "name"));
        if (auto* level = cell->childByTag<Label>(kTagCellLevel))
            level->setText("Lv." + std::to_string(record["lv"].getInt64()));
        // This icon stays in the cell. The one that can be carried is a second node, made by
        // showWorn(), since a node can have only one parent.
        droppable->setNormalImage(DatModuleUtil::getNodeByItemUUID(itemUid));
        // A list cell takes drops too: a worn item let go over it is taken off.
        droppable->setFilter([this](YKDroppable* source, Node* node, YKDroppable* target) {
            return filterDeny(source, node, target);
        });
        // Marks the cell as filled: taps read the item from it, and revalidate() skips cells
        // without it.
        droppable->setUserObject(make<ItemId>(itemUid));
        droppable->setHandler("onButtonEquipSelected", [this](Node* sender) { onButtonEquipSelected(sender); });
        showWorn(*cell, *droppable, itemUid);
        // Attached after showWorn(), so that placing the carried icon while the row is built
        // cannot change the item on the panel.
        droppable->setListener([this](YKDroppable* place, Node* node) { listener(place, node); });
    }
}

// A worn item gets no icon to carry, so it cannot be dragged from the list a second time. The cell
// stays enabled either way, so that a tap still shows the item's figures.
void MSamuriInfo::showWorn(Node& cell, YKDroppableMenuItemImage& droppable, const std::string& itemUid)
{
    const bool worn = DatModuleUtil::getIsInUse(itemUid);
    droppable.setDraggable(worn ? nullptr : draggableIcon(itemUid));
    droppable.setEnabled(true);
    if (Node* mark = cell.childByTag(kTagCellEquipped))
        mark->setVisible(worn);
}

// Walks from the list's pane to slot, holder and droppable, and gives null as soon as one is
// missing, as when the slot file could not be read.
YKDroppableMenuItemImage* MSamuriInfo::slotDroppable(int slotTag) const
{
    Node* pane = m_pHListEquip->getContentPane();
    Node* slot = pane ? pane->childByTag(slotTag) : nullptr;
    Node* holder = slot ? slot->childByTag(kTagSlotHolder) : nullptr;
    return holder ? holder->childByTag<YKDroppableMenuItemImage>(kTagSlotDroppable) : nullptr;
}

// Compares against each slot in turn and gives 0 to 4, or -1 for a list cell or null. Add 1 for
// the key in the record and for the server: tag 0 is arm key "1".
int MSamuriInfo::slotOf(const YKDroppable* droppable) const
{
    for (int tag = 0; tag < samuri::kArmSlots; ++tag)
        if (droppable && slotDroppable(tag) == droppable)
            return tag;
    return -1;
}

// Brings the built rows and the five slots in line with the player data. It reads only that data,
// so it has to run after an answer has been merged.
void MSamuriInfo::revalidate()
{
    // Keeps listener() quiet while icons are replaced; otherwise a refresh could switch the panel
    // to an item the player did not touch.
    _revalidating = true;
    // Rows not built yet take the worn marks of the moment they are built.
    for (Node* row : sorted_list::rows(*m_pVListEquiments)) {
        Node* content = sorted_list::contentOf(*row);
        for (int index = 0; content && index < kCellsPerRow; ++index) {
            Node* cell = content->childByTag(index);
            YKDroppableMenuItemImage* droppable = cell ? cellDroppable(*cell) : nullptr;
            if (const std::string itemUid = idOf(droppable); !itemUid.empty())
                showWorn(*cell, *droppable, itemUid);
        }
    }
    // All slots are emptied before any is filled, since the loop below passes over empty ones and
    // would leave the icon of an item just taken off.
    for (int tag = 0; tag < samuri::kArmSlots; ++tag)
        if (YKDroppableMenuItemImage* slot = slotDroppable(tag))
            slot->setDraggable(nullptr);
    const Value& arm = samuri::record(_uid)["arm"];
    for (int slot = 1; slot <= samuri::kArmSlots; ++slot) {
        const Value& worn = arm[std::to_string(slot)];
        // A slot also stays empty when it names an item the lord has no record of.
        if (samuri::isEmptySlot(worn) || !items()[worn.getString()].isObject())
            continue;
        if (YKDroppableMenuItemImage* droppable = slotDroppable(slot - 1)) {
            Node* icon = DatModuleUtil::getNodeByItemUUID(worn.getString());
            icon->setPosition({droppable->contentSize().width / 2, droppable->contentSize().height / 2});
            droppable->setDraggable(icon);
        }
    }
    _revalidating = false;
}

// Shows the item whose icon the droppable reports, whether it sits in a slot or in the list.
void MSamuriInfo::listener(YKDroppable*, Node* node)
{
    if (!_revalidating && node && !idOf(node).empty())
        setCurrentDisplayingItem(idOf(node));
}

// Serves slots and list cells alike. The third slot has tag 2, so its item is read from arm key
// "3".
void MSamuriInfo::onButtonEquipSelected(Node* sender)
{
    const int slot = slotOf(dynamic_cast<YKDroppable*>(sender));
    if (slot >= 0) {
        const Value& worn = samuri::record(_uid)["arm"][std::to_string(slot + 1)];
        if (!samuri::isEmptySlot(worn))
            setCurrentDisplayingItem(worn.getString());
        // An empty slot ends here too and leaves the panel as it was.
        return;
    }
    if (const std::string itemUid = idOf(sender); !itemUid.empty())
        setCurrentDisplayingItem(itemUid);
}

// Fills the panel and remembers the item, which onButtonProduce() later acts on.
void MSamuriInfo::setCurrentDisplayingItem(const std::string& itemUid)
{
    _displayedItem = itemUid;
    const Value& record = items()[itemUid];
    const Value& table = itemRow(itemUid);
    const EquipmentText lines = equipmentText(record, table, DatModuleUtil::getString);
    m_pLabelCurrEquipProp->setText(lines.main);
    m_pLabelCurrEvolutionProp->setText(lines.evolution);
    const std::string& skill = table["equip"]["Skill"].getString();
    // Both an empty skill and "0" mean none. The text is then cleared, so the description of the
    // item shown before does not linger.
    m_pLabelCurrEquipDesc->setText(skill.empty() || skill == "0"
                                       ? std::string()
                                       : DatModuleUtil::localized(samuri::skillRow(skill), "SkillDesc"));
    m_pLabelCurrEquipName->setText(DatModuleUtil::localized(table, "name"));
    m_pLabelCurrEquipLv->setText("Lv." + std::to_string(record["lv"].getInt64()));
    m_pNodeCurrEquipProp->setVisible(true);
    // The icon is added as a child, so the last one has to go first or they would pile up.
    m_pSpriteCurrEquipIcon->removeAllChildren();
    Node* icon = DatModuleUtil::getNodeByItemUUID(itemUid);
    icon->setPosition({m_pSpriteCurrEquipIcon->contentSize().width / 2, m_pSpriteCurrEquipIcon->contentSize().height / 2});
    m_pSpriteCurrEquipIcon->addChild(icon);
}

// Asks the server to put the dragged item on. The target is ignored: the item's subtype names the
// slot, so an item of subtype "3" is sent for slot 3 wherever it was dropped. The result is always
// false, as the icon must not move before the answer.
bool MSamuriInfo::filterEquip(YKDroppable* source, Node* node, YKDroppable*)
{
    // An item dragged out of a slot is already worn, so there is nothing to put on.
    if (slotOf(source) >= 0)
        return false;
    const std::string itemUid = idOf(node);
    if (itemUid.empty())
        return false;
    const std::string& subtype = itemRow(itemUid)["equip"]["subtype"].getString();
    std::vector<Ask> asks;
    asks.push_back({"samurai.samurai_equip", {Value(_uid), Value(subtype), Value(itemUid)},
                    [this](const Reply& reply) { onSamuraiEquip(reply); }, AskOptions{.alertOnFailure = false, .handleFailure = true}});
    // In the tutorial the progress goes out in the same batch, after the equip request, and the
    // next shadow is requested without waiting for the answers.
    if (_tutorialEquip) {
        Value progress;
        progress.member("tutorial") = kTutorialEquipped;
        asks.push_back({"tutorial.save_progress", {progress}, [this](const Reply& reply) { onSaveStepCompleted(reply); },
                        AskOptions{.overlay = false, .alertOnFailure = false, .handleFailure = true,
                                   .beforeMerge = keepTutorialStep}});
        showShadow("menu_equipment_shadow2.ccbi", kPlaceShadowStep, 10, 1.0f);
    }
    askServerBatch(this, std::move(asks));
    return false;
}

// Takes off an item dragged out of a slot; the fifth slot, tag 4, is sent as "5". A drag from one
// list cell to another has no slot and does nothing. As in filterEquip(), false leaves the icon to
// the answer.
bool MSamuriInfo::filterDeny(YKDroppable* source, Node*, YKDroppable*)
{
    const int slot = slotOf(source);
    if (!m_pNodeEquiments->isVisible() || slot < 0)
        return false;
    ask(this, &MSamuriInfo::onSamuraiEquip, "samurai.samurai_unload", {Value(_uid), Value(std::to_string(slot + 1))},
        AskOptions{.alertOnFailure = false, .handleFailure = true});
    return false;
}

// Answers both putting on and taking off. The requests switch off the general alert, so a failure
// is told here, and the slots stay as they were.
void MSamuriInfo::onSamuraiEquip(const Reply& reply)
{
    if (!reply.succeeded()) {
        if (NUIAlert* alert = NUIAlert::createWithText(
                this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                DatModuleUtil::getString("globe_accpect")))
            addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
        return;
    }
    revalidate();
    // Fills the sheet again, since the samurai's figures may change with its equipment.
    setUUID(_uid);
}

void MSamuriInfo::onSaveStepCompleted(const Reply& reply)
{
    if (!reply.succeeded()) {
        if (NUIAlert* alert =
                NUIAlert::createWithText(this, errorTextFor(reply.response, "操作失敗"), "OK"))
            addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
        return;
    }
}

void MSamuriInfo::onButtonEquipments()
{
    playClick();
    showTab(true);
    // An item can be carried out of the list: a scroll ends as soon as the finger leaves its box.
    m_pVListEquiments->isDragOutsideEnabled = false;
    if (_tutorialEquip) {
        removeChildByTag(kTagLoading);
        showShadow("menu_equipment_shadow.ccbi", kPlaceShadowStep, -10);
    }
}

// Leads from the item on the panel to the menu for its type. The sheet and the list behind it go
// only once that menu has been asked to open; each early return leaves both in place.
void MSamuriInfo::onButtonProduce()
{
    playClick();
    if (_displayedItem.empty())
        return;
    const std::string& type = itemRow(_displayedItem)["type"].getString();
    // Taken before the sheet leaves its parent, which the new menu needs as its own.
    Node* target = parent();
    if (type == "1") {
        auto* forge =
            target && SceneFileHelper::exists(MProduce::kMenu.file) ? readMenu<MProduce>(target) : nullptr;
        if (!forge)
            return;
        // The forge opens on the item the panel shows.
        forge->setCurrentProduceItem(_displayedItem);
        showMenu(target, forge, kPlaceMenu);
    } else if (type == "20") {
        auto* hud = dynamic_cast<CityHud*>(target);
        if (!hud || !SceneFileHelper::exists("menu_horse_list.ccbi"))
            return;
        hud->openBuildingMenu("menu_horse_list.ccbi", Value(), false);
    } else {
        return;
    }
    // Releasing the list lets it be removed along with the sheet, where closing the sheet in the
    // usual way would show it again.
    if (Node* list = _opener.release())
        list->removeFromParent();
    // Stays last: the parent may hold the last reference to the sheet, so no member may be used
    // afterwards.
    removeFromParent();
}
