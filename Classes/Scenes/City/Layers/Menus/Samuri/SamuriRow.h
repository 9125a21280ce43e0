#pragma once

#include "Overlays/Components/SortedList.h"

#include <string>

namespace engine {
class Node;
class MenuItem;
} // namespace engine

// The row of a samurai list, shared by the roster and the vassal and card chooser: name, level, figures,
// troop, bars, head with its stars, rarity frame and the marks of corps, leader, duty and vassal. The tags
// are the roster's (`MSamuriList::RowTag`); a mark that a row file lacks is passed over.
namespace samuri_row {

/// What the rows sort by: the samurai's level and the rank of its rarity.
long levelOf(const std::string& uid);
long rarityOf(const std::string& uid);
SortKeys sortKeys();

/// Fills a built row's content for the samurai; false when there is no such record.
bool fill(engine::Node& content, const std::string& uid);
/// Shows the leader mark or the in-corps mark, or neither.
void showCorpsMarks(engine::Node& content, const std::string& uid);
/// Shows or hides a child of the content by tag; nothing when there is none.
void show(engine::Node* content, int tag, bool visible);
bool shows(const engine::Node* content, int tag);
/// The item inside one of the row's menus (`kTagSelectMenu`, `kTagLockMenu`).
engine::MenuItem* item(engine::Node& content, int menuTag);

} // namespace samuri_row
