/*
 * Draws a corps over nine cell sprites in one pass, combining three sources: the corps says who
 * stands where, the formation table says which cells are used, and the formation's level says how
 * many of those are open. The samurai items are created on the first pass and reused later, so
 * each pass resets what an earlier one may have shown. Occupant and lock are decided separately
 * for each cell.
 */
#include "Scenes/Arena/CorpsCells.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Portrait.h"

#include <algorithm>

using JsonBox::Value;
using namespace engine;

namespace arena {

namespace {

constexpr int kCells = 9;
constexpr int kPlaces = 7;
constexpr int kTagItem = 0;
constexpr int kTagItemPortrait = 0;
constexpr int kTagItemLevel = 1;
constexpr int kTagItemLeader = 2;
/// The room of a portrait in a cell, in the cell item's own points.
constexpr float kPortraitSide = 84;
constexpr const char* kItemFile = "menu_form_samuri_item.ccbi";
constexpr const char* kSheet = "ui/programmable.plist";
constexpr const char* kLockFrame = "programmable_formation_pnl_lock.png";

// Returns the cell's item, reading it from its file on the first call. It is centred and scaled to
// the cell's width: an item 100 wide in a cell 60 wide gets a scale of 0.6. Null when the file
// cannot be read, in which case the next call tries again.
Node* itemOf(Sprite& cell, Ref* owner)
{
    if (Node* item = cell.childByTag(kTagItem))
        return item;
    Node* item = readMenuFileAsLaidOut(kItemFile, owner);
    if (!item)
        return nullptr;
    item->setAnchor({0.5f, 0.5f});
    item->setPosition({cell.contentSize().width / 2, cell.contentSize().height / 2});
    if (item->contentSize().width > 0)
        item->setScale(cell.contentSize().width / item->contentSize().width);
    cell.addChild(item, kTagItem, kTagItem);
    return item;
}

void showSamurai(Node& item, const std::string& uid, const Value& record, const Value& corp)
{
    item.setVisible(true);
    // Pictures come in several sizes; each is shown no larger than its room.
    if (auto* portrait = item.childByTag<Sprite>(kTagItemPortrait))
        if (showPortrait(*portrait, record["sid"].getString(), PortraitSize::Inset)) {
            // The sprite is reused, so the scale left by an earlier, larger picture is undone
            // before the new one is judged.
            portrait->setScale(1);
            const Size size = portrait->contentSize();
            const float largest = std::max(size.width, size.height);
            // The longer side decides: a picture of 120 by 100 is scaled by 84 / 120 = 0.7, while
            // one of 60 by 60 keeps its size rather than being blown up.
            if (largest > kPortraitSide)
                portrait->setScale(kPortraitSide / largest);
        }
    if (Node* leader = item.childByTag(kTagItemLeader))
        leader->setVisible(uid == corp["leader"].getString());
    if (auto* level = item.childByTag<Label>(kTagItemLevel))
        level->setText("Lv." + std::to_string(record["lv"].getInt()));
}

} // namespace

void showCorps(Node& cells, const Value& corp, const Value& samurai, const Value& levels, Ref* owner)
{
    const std::string& formation = corp["formation"].getString();
    const int opened = levels[formation].getInt();
    const Value& row =
        DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_formationTable["formation"]["base"], formation);
    for (int place = 1; place <= kCells; ++place) {
        // Slots count from 1 and tags from 0, so slot "5" is the cell tagged 4.
        auto* cell = cells.childByTag<Sprite>(place - 1);
        if (!cell)
            continue;
        if (Node* item = itemOf(*cell, owner)) {
            // Hidden first, so that a slot emptied since the last call does not keep its former
            // samurai.
            item->setVisible(false);
            const std::string& uid = corp[std::to_string(place)].getString();
            const Value& record = samurai[uid];
            // A uid without a record is treated like an empty slot.
            if (!uid.empty() && uid != "0" && record.isObject())
                showSamurai(*item, uid, record, corp);
        }
        // The cell stays hidden unless one of the row's columns "b1" to "b7" names it. The samurai
        // item is its child and therefore disappears with it.
        cell->setVisible(false);
        for (int k = 1; k <= kPlaces; ++k) {
            // The column's number is the order in which places open, and its value is the cell:
            // "b3" holding 5 makes cell 5 the third place.
            if (DatModuleUtil::intOf(row["b" + std::to_string(k)]) != place)
                continue;
            cell->setVisible(true);
            // At formation level 4, the cells named by "b5" to "b7" show the lock.
            if (k > opened) {
                SpriteFrameCache::shared().addSheet(kSheet);
                if (SpriteFrame* lock = SpriteFrameCache::shared().find(kLockFrame))
                    cell->setFrame(lock);
            }
        }
    }
}

} // namespace arena
