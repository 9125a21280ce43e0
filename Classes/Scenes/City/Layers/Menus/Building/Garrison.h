#pragma once

#include "Engine/Base/Ref.h"
#include "Json/Value.h"

#include "UIExt/YKDroppableMenuItemImage.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

class CMBuilding;
class YKVList;

// What the barrack, the house and the dojo share about the samurai stationed in them.
namespace garrison {

/// The user object of a samurai's icon or a technique's cell: the id that it stands for.
struct TextKey : engine::Ref {
    explicit TextKey(std::string id) : text(std::move(id)) {}
    const std::string text;
};

/// The samurai of the building's first garrison entry; empty when nobody is stationed.
std::string stationedSamurai(const JsonBox::Value& cityEntry);

/// A sprite of the samurai's head icon whose user object is its id; "missing-texture.png" when the
/// template names no picture that the game has.
engine::Node* headIcon(const std::string& uid);
/// The samurai id that an icon stands for; empty for a node without one.
std::string keyOf(const engine::Node* icon);

/// Opens the garrison of "barrack" or "house" in place of the building's menu.
void open(CMBuilding& menu, const std::string& key);

/// The samurai who may be stationed in the building `key`: out of the corps, idle or on duty there, in
/// id order.
std::vector<std::string> candidates(const std::string& key);

/// One candidate's cell of the list: the cell, its droppable (holding the icon) and the samurai.
struct Cell {
    engine::Node* node;
    YKDroppableMenuItemImage* item;
    std::string uid;
};

/// Fills the list with the building's candidates, three to a row of "menu_station_item.ccbi", each row
/// read when it first comes into view.
/// Every cell's droppable gets `filter`; a cell whose samurai `isMarked` shows the mark and cannot be
/// dragged.
void fillCandidates(YKVList& list, const std::string& key, engine::Ref* owner, DropFilter filter,
                    std::function<bool(const std::string& uid)> isMarked);
/// Each cell with a samurai in the rows built so far.
void forEachBuiltCell(YKVList& list, const std::function<void(const Cell&)>& visit);
/// Shows or hides the cell's mark; a marked samurai cannot be dragged.
void markCell(const Cell& cell, bool marked);
/// The mark as `markCell` sets it, and the samurai's level as it is now.
void refreshCell(const Cell& cell, bool marked);

} // namespace garrison
