/*
 * Lists the troop scrolls of the lord's bag in rows and uses the picked one on the samurai given
 * to setCurrentSamuri(). Entering the scene runs revalidate(), which builds the rows and stores
 * the bag key of a scroll on its cell's button. The pick is kept nowhere but in the visibility of
 * the highlights: onButtonItemSelected() moves it and onButtonTake() searches for it. onUseItem()
 * closes the picker on success and leaves it open on failure.
 */
#include "Scenes/City/Layers/Menus/Samuri/MBagScroll.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MBagScroll);

namespace {

constexpr int kCellsPerRow = 4;
constexpr int kTagHighlight = 1, kTagName = 2, kTagLevel = 3, kTagHolder = 4, kTagButton = 5, kTagRarity = 6,
              kTagCount = 8;
constexpr Place kPlaceAlert{1, 1};
constexpr Place kPlaceOverlay{1, kTagLoading};

const Value& items()
{
    return DatModule::sharedDatModule()->_userDataServer["item"];
}

const Value& itemRow(const std::string& key)
{
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, items()[key]["iid"].getString());
}

// The type is compared as text, so a row that holds it as a number would have to read as "2"
// through getString() to count.
bool isTroopScroll(const Value& row)
{
    return row["type"].getString() == "2";
}

MenuItem* buttonOf(Node& cell)
{
    Node* holder = cell.childByTag(kTagHolder);
    return holder ? holder->childByTag<MenuItem>(kTagButton) : nullptr;
}

// Gives the bag key that revalidate() stored, or an empty text for a null button or one in a cell
// that was not filled.
std::string keyOf(const Node* button)
{
    const auto* id = button ? dynamic_cast<const ItemId*>(button->userObject()) : nullptr;
    return id ? id->text : std::string();
}

} // namespace

void MBagScroll::bind(Binder& file)
{
    BIND_MEMBER(file, m_pSpriteDisplayAll);
    BIND_MEMBER(file, m_pItemList);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_BUTTON(file, MBagScroll, onDoNothing);
    BIND_BUTTON(file, MBagScroll, onButtonTake);
    BIND_BUTTON(file, MBagScroll, onButtonCloseForm);
    BIND_BUTTON(file, MBagScroll, onButtonItemSelected);
}

void MBagScroll::onLoaded()
{
    m_pItemList->setKnobImage(nullptr);
    m_pItemList->setIsClippingEnabled(true);
}

void MBagScroll::setCurrentSamuri(const std::string& uid)
{
    _uid = uid;
}

void MBagScroll::onEnter()
{
    Node::onEnter();
    revalidate();
}

// Rebuilds the grid from the bag. `count` numbers the scrolls, not the items passed over, and
// gives both row and cell: the sixth scroll has count 5, so it goes to cell 1 of the second row.
// Ten scrolls make rows of 4, 4 and 2, and the last row hides cells 2 and 3.
void MBagScroll::revalidate()
{
    m_pItemList->clear();
    SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    Node* row = nullptr;
    int count = 0;
    for (const auto& [key, item] : items().getObject()) {
        const Value& table = itemRow(key);
        if (!item.isObject() || !isTroopScroll(table))
            continue;
        // A row is read only when a scroll needs it, so a bag without troop scrolls leaves the
        // list empty and onButtonTake() has nothing to send.
        if (count % kCellsPerRow == 0) {
            row = sorted_list::readRowFile(kRowFile, this);
            if (!row)
                return;
            m_pItemList->appendChild(row);
            if (count == 0) {
                // The first scroll in the bag's order starts picked.
                if (Node* first = row->childByTag(0))
                    if (Node* highlight = first->childByTag(kTagHighlight))
                        highlight->setVisible(true);
                m_pLabelDesc->setText(DatModuleUtil::localized(table, "itemdesc"));
            }
        }
        Node* cell = row->childByTag(count % kCellsPerRow);
        // Counted before the cell is checked, so a row file that lacks a cell loses that one place
        // and the later scrolls keep theirs.
        ++count;
        if (!cell)
            continue;
        // The key, not the item id, is stored, because the request names a stack in the bag and
        // itemRow() can find the template from it.
        if (MenuItem* button = buttonOf(*cell))
            button->setUserObject(make<ItemId>(key));
        auto* rarity = cell->childByTag<Sprite>(kTagRarity);
        if (rarity)
            rarity->setVisible(true);
        if (auto* name = cell->childByTag<Label>(kTagName))
            name->setText(DatModuleUtil::localized(table, "name"));
        if (auto* level = cell->childByTag<Label>(kTagLevel))
            level->setText("Lv." + std::to_string(item["lv"].getInt64()));
        if (auto* number = cell->childByTag<Label>(kTagCount))
            number->setText(std::to_string(item["num"].getInt64()));
        const std::string& icon = table["image"]["imageicon"].getString();
        // An icon of "0" means no picture, like an empty one; such a cell keeps the frame from the
        // row file, with its name, level and count already set.
        if (!rarity || icon.empty() || icon == "0")
            continue;
        const std::string file = fileNameForId("item/", icon);
        Sprite* picture = file.empty() ? nullptr : Sprite::create(getUpgradablePathFromRelativePath(file));
        if (!picture)
            continue;
        picture->setAnchor({0, 0});
        const std::string frame = "item___rare" + table["equip"]["rare"].getString() + ".png";
        // The frame is looked up first, so a rarity without art of its own gets the rare0 frame.
        rarity->setFrameName(SpriteFrameCache::shared().find(frame) ? frame : "item___rare0.png");
        rarity->addChild(picture);
    }
    // A last row that is not full hides its empty cells.
    if (row && count % kCellsPerRow != 0)
        for (int index = count % kCellsPerRow; index < kCellsPerRow; ++index)
            if (Node* cell = row->childByTag(index))
                cell->setVisible(false);
}

void MBagScroll::onButtonItemSelected(Node* button)
{
    playClick();
    // Every row is cleared before the new highlight is set. onButtonTake() sends one request per
    // highlighted scroll, so a highlight left behind would use up a second one.
    if (Node* pane = m_pItemList->getContentPane())
        for (const auto& row : pane->children())
            for (int index = 0; index < kCellsPerRow; ++index)
                if (Node* cell = row->childByTag(index))
                    if (Node* highlight = cell->childByTag(kTagHighlight))
                        highlight->setVisible(false);
    // The button stands in its holder, in its cell.
    Node* holder = button ? button->parent() : nullptr;
    if (Node* cell = holder ? holder->parent() : nullptr)
        if (Node* highlight = cell->childByTag(kTagHighlight))
            highlight->setVisible(true);
    // Without a key the description of the earlier pick stays.
    if (const std::string key = keyOf(button); !key.empty())
        m_pLabelDesc->setText(DatModuleUtil::localized(itemRow(key), "itemdesc"));
}

void MBagScroll::onButtonTake()
{
    playClick();
    Node* pane = m_pItemList->getContentPane();
    if (!pane || pane->children().empty())
        return;
    for (const auto& row : pane->children())
        for (int index = 0; index < kCellsPerRow; ++index) {
            Node* cell = row->childByTag(index);
            Node* highlight = cell ? cell->childByTag(kTagHighlight) : nullptr;
            const std::string key = cell ? keyOf(buttonOf(*cell)) : std::string();
            // Cells that were not filled have no key, so they are passed over even if their
            // highlight is visible.
            if (!highlight || !highlight->isVisible() || key.empty())
                continue;
            Value target;
            target.member("samurai_uuid") = _uid;
            // The overlay is the picker's own, so the request brings none; failures come to
            // onUseItem(), which has to hide it again.
            ask(this, &MBagScroll::onUseItem, "backpack.use_item", {Value(key), target},
                AskOptions{.overlay = false, .alertOnFailure = false, .handleFailure = true,
                           .requireResultOne = true, .beforeMerge = dropUsedStack});
            _overlay.show(this, kPlaceOverlay);
        }
}

void MBagScroll::onUseItem(const Reply& reply)
{
    if (reply.succeeded()) {
        // The alert stays on the screen under the picker, which goes.
        if (Node* target = parent())
            if (NUIAlert* alert = NUIAlert::createWithText(target, DatModuleUtil::getString("item_hint_069"),
                                                           DatModuleUtil::getString("globe_accpect")))
                showMenu(target, alert, kPlaceAlert);
        // The parent may hold the last reference to the picker, so no member is touched after
        // this; the overlay goes with its owner.
        removeFromParent();
        return;
    }
    // Here the alert is a child of the picker, which stays open so that another scroll can be
    // tried once the overlay is hidden.
    if (NUIAlert* alert = NUIAlert::createWithText(
            this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_068")),
            DatModuleUtil::getString("globe_accpect")))
        addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
    _overlay.hide();
}


void MBagScroll::onButtonCloseForm()
{
    closeMenu(this);
}
