/*
 * Builds the samurai icons and the candidate list of a garrison, and reads who is stationed. Each
 * icon carries its samurai's id as a TextKey, which is how a drop is traced back to a samurai. The
 * list's rows are filled as they are built, so later changes reach the built cells through
 * forEachBuiltCell, while new cells ask isMarked for their state. The player data is read from the
 * shared DatModule each time and nothing is cached here.
 */
#include "Scenes/City/Layers/Menus/Building/Garrison.h"

#include "Engine/Nodes/Sprite.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"
#include "Scenes/City/Layers/Menus/Building/MStation.h"
#include "Overlays/Components/LazyCells.h"
#include "Engine/Text/Label.h"
#include "UIExt/YKVList.h"


namespace garrison {
namespace {

constexpr const char* kRowFile = "menu_station_item.ccbi";
constexpr int kCells = 3;
constexpr int kTagCellPicture = 2;
constexpr int kTagCellMark = 3;
constexpr int kTagCellMenu = 4;
constexpr int kTagCellItem = 5;
constexpr int kTagCellLevel = 6;

const JsonBox::Value& player()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

bool onCorpsSpot(const std::string& uid)
{
    // The corps has the spots "1" to "9", keyed by text.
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

void fillCell(engine::Node* cell, const std::string& uid, const DropFilter& filter, bool marked)
{
    YKDroppableMenuItemImage* item = cellItem(cell);
    engine::Node* icon = headIcon(uid);
    if (item && icon) {
        icon->setPosition({item->contentSize().width / 2, item->contentSize().height / 2});
        item->setDraggable(icon);
        item->setFilter(filter);
        // The cell's own picture takes the icon's frame, so the face is also there in a node apart
        // from the draggable icon.
        if (auto* picture = cell->childByTag<engine::Sprite>(kTagCellPicture))
            if (auto* sprite = dynamic_cast<engine::Sprite*>(icon))
                picture->setFrame(sprite->frame());
        // Without an item or an icon this is skipped, and the cell gets no more than its level
        // text.
        markCell({cell, item, uid}, marked);
    }
    if (auto* level = cell->childByTag<engine::Label>(kTagCellLevel))
        level->setText("Lv." + std::to_string(player()["samuri"][uid]["lv"].getInt()));
}

} // namespace

std::vector<std::string> candidates(const std::string& key)
{
    std::vector<std::string> ids;
    for (const auto& [uid, record] : player()["samuri"].getObject()) {
        if (record.isNull() || onCorpsSpot(uid))
            continue;
        const std::string& duty = record["duty"].getString();
        // For the key "barrack", a samurai with no duty or with the duty "barrack" is listed, and
        // one on duty in "house" is left out.
        if (duty.empty() || duty == key)
            ids.push_back(uid);
    }
    return ids;
}

void fillCandidates(YKVList& list, const std::string& key, engine::Ref*, DropFilter filter,
                    std::function<bool(const std::string& uid)> isMarked)
{
    // Filter and mark test are captured by value because rows are built after this function has
    // returned; a reference to the parameters would dangle by then.
    lazy_cells::fill(list, kRowFile, kCells, candidates(key), [filter, isMarked](engine::Node* cell, const std::string& uid) {
        fillCell(cell, uid, filter, isMarked(uid));
    });
}

void forEachBuiltCell(YKVList& list, const std::function<void(const Cell&)>& visit)
{
    lazy_cells::forEachBuilt(list, kCells, [&visit](engine::Node* cell, const std::string& uid) {
        // A cell whose droppable holds no icon is passed over, so `visit` can rely on a non-null
        // item.
        if (YKDroppableMenuItemImage* item = cellItem(cell); item && item->getDraggable())
            visit({cell, item, uid});
    });
}

void refreshCell(const Cell& cell, bool marked)
{
    markCell(cell, marked);
    if (auto* level = cell.node->childByTag<engine::Label>(kTagCellLevel))
        level->setText("Lv." + std::to_string(player()["samuri"][cell.uid]["lv"].getInt()));
}

void markCell(const Cell& cell, bool marked)
{
    if (engine::Node* mark = cell.node->childByTag(kTagCellMark))
        mark->setVisible(marked);
    // Mark and dragging are set together as opposites, which keeps a samurai already in the slot
    // from being dragged there a second time.
    cell.item->setEnabled(!marked);
}

std::string stationedSamurai(const JsonBox::Value& cityEntry)
{
    return cityEntry["props"][0]["sid"].getString();
}

engine::Node* headIcon(const std::string& uid)
{
    const JsonBox::Value& record = DatModule::sharedDatModule()->_userDataServer["samuri"][uid];
    const std::string icon = DatModuleUtil::getHeadIconFilenameBySamuriID(record["sid"].getString());
    const std::string file = fileNameForId("char/", icon);
    // An icon name that yields no file, or a file with no path, ends in the placeholder picture,
    // so the samurai can still be dragged.
    const std::string path = file.empty() ? std::string() : getUpdatedOrPackagedPath(file);
    engine::Sprite* sprite = engine::Sprite::create(path.empty() ? "missing-texture.png" : path);
    if (!sprite)
        return nullptr;
    sprite->setUserObject(engine::make<TextKey>(uid));
    return sprite;
}

std::string keyOf(const engine::Node* icon)
{
    // A user object of another type counts as none and gives an empty id.
    const auto* key = icon ? dynamic_cast<const TextKey*>(icon->userObject()) : nullptr;
    return key ? key->text : std::string();
}

void open(CMBuilding& menu, const std::string& key)
{
    // Capturing `key` by reference is fine, as replaceWith runs the function before it returns.
    // The key has to be there before the station enters the scene, because its onEnter reads it.
    menu.replaceWith(MStation::kMenu.file, MStation::kMenu.place, [&key](engine::Node* station) {
        if (auto* garrison = dynamic_cast<MStation*>(station))
            garrison->setKey(key);
    });
}

} // namespace garrison
