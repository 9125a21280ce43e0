#include "Scenes/City/Layers/Menus/Building/Garrison.h"

#include "Engine/Nodes/Sprite.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"
#include "Scenes/City/Layers/Menus/Building/MStation.h"
#include "Overlays/Components/SortedList.h"
#include "Engine/Text/Label.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <memory>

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
        if (auto* picture = cell->childByTag<engine::Sprite>(kTagCellPicture))
            if (auto* sprite = dynamic_cast<engine::Sprite*>(icon))
                picture->setFrame(sprite->frame());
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
        if (duty.empty() || duty == key)
            ids.push_back(uid);
    }
    return ids;
}

void fillCandidates(YKVList& list, const std::string& key, engine::Ref* owner, DropFilter filter,
                    std::function<bool(const std::string& uid)> isMarked)
{
    const auto ids = std::make_shared<const std::vector<std::string>>(candidates(key));
    const std::size_t rows = (ids->size() + kCells - 1) / kCells;
    const engine::Size size = sorted_list::rowSizeOf(kRowFile, owner);
    // The cells bind nothing, so the rows need no owner.
    sorted_list::appendRows(list, rows, size, [ids, filter, isMarked](YKListNode* row) {
        row->removeAllChildren();
        engine::Node* content = sorted_list::readRowFile(kRowFile, nullptr);
        if (!content)
            return;
        row->addChild(content, 0, 0);
        for (int column = 0; column < kCells; ++column) {
            engine::Node* cell = content->childByTag(column);
            if (!cell)
                continue;
            const std::size_t index = std::size_t(row->tag()) * kCells + std::size_t(column);
            if (index >= ids->size()) {
                cell->setVisible(false);
                continue;
            }
            fillCell(cell, (*ids)[index], filter, isMarked((*ids)[index]));
        }
    });
}

void forEachBuiltCell(YKVList& list, const std::function<void(const Cell&)>& visit)
{
    for (engine::Node* row : sorted_list::rows(list)) {
        engine::Node* content = sorted_list::contentOf(*row);
        if (!content)
            continue;
        for (int column = 0; column < kCells; ++column) {
            engine::Node* cell = content->childByTag(column);
            YKDroppableMenuItemImage* item = cellItem(cell);
            if (item && item->getDraggable())
                visit({cell, item, keyOf(item->getDraggable())});
        }
    }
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
    const std::string path = file.empty() ? std::string() : getUpdatedOrPackagedPath(file);
    engine::Sprite* sprite = engine::Sprite::create(path.empty() ? "missing-texture.png" : path);
    if (!sprite)
        return nullptr;
    sprite->setUserObject(engine::make<TextKey>(uid));
    return sprite;
}

std::string keyOf(const engine::Node* icon)
{
    const auto* key = icon ? dynamic_cast<const TextKey*>(icon->userObject()) : nullptr;
    return key ? key->text : std::string();
}

void open(CMBuilding& menu, const std::string& key)
{
    menu.replaceWith(MStation::kMenu.file, MStation::kMenu.place, [&key](engine::Node* station) {
        if (auto* garrison = dynamic_cast<MStation*>(station))
            garrison->setKey(key);
    });
}

} // namespace garrison
