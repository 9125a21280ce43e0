#pragma once

// The pick grid of merge, sacrifice and the experience cards: the candidates three to a lazy row, and a
// strip of those picked, the newest first.
//
// A row's user object (an `ItemId`) holds the ids of its three candidates joined without separator,
// 24 characters each, so that a row needs nothing else to be built when it comes into view. A strip
// entry's button carries its id. After a success the menu plays its effects and, 2 s later, clears the
// strip and builds the grid again (`afterSuccess`).

#include "Engine/Base/Geometry.h"
#include "Json/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class MenuItem;
} // namespace engine
class YKHList;
class YKListNode;
class YKVList;

namespace pick_grid {

inline constexpr std::size_t kIdLength = 24;
inline constexpr int kSlotsPerRow = 3;
/// How long the success effects play before the grid is built again.
inline constexpr float kSuccessSeconds = 2.0f;

using Creator = std::function<void(YKListNode* row)>;

/// Clears the list and appends one lazy row of `rowSize` for each run of three ids.
void fillRows(YKVList& list, const std::vector<std::string>& ids, engine::Size rowSize, const Creator& creator);
/// The id of slot 0, 1 or 2 of a row; empty past the row's last.
std::string slotId(const engine::Node& row, int slot);

/// The ids that the strip's entries carry, first to last; `buttonOf` finds an entry's button.
using ButtonOf = std::function<engine::MenuItem*(engine::Node& entry)>;
std::vector<std::string> stripIds(const YKHList& strip, const ButtonOf& buttonOf);
/// Puts the entry first, before the others in their order.
void pushFront(YKHList& strip, engine::Node* entry);
/// Takes out the entries of that id, keeping the strip where it was scrolled to.
void removeFromStrip(YKHList& strip, const std::string& id, const ButtonOf& buttonOf);
/// Sends the strip's content back to its start over a third of a second.
void rewindStrip(YKHList& strip);
/// The materials object of a request: {"0": id, "1": id, ...} in the given order.
JsonBox::Value materials(const std::vector<std::string>& ids);

/// Runs `then` on `menu` once the success effects have played.
void afterSuccess(engine::Node& menu, std::function<void()> then);

} // namespace pick_grid
