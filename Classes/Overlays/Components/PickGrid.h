#pragma once

// The pick grid of merge, sacrifice and the experience cards: the candidates three to a lazy row, and a
// strip of those picked, the newest first.
//
// A row's user object (an `ItemId`) holds the ids of its three candidates joined without separator,
// 24 characters each, so that a row needs nothing else to be built when it comes into view. A row is the
// file `kRowFile`, whose children tagged 0 to 2 are the slots; a strip entry is the file `kEntryFile`.
// The button of a slot or entry carries its id. After a success the menu plays its effects and, 2 s
// later, clears the strip and builds the grid again (`afterSuccess`).

#include "Engine/Base/Geometry.h"
#include "Json/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class MenuItem;
} // namespace engine
class NUIEffectsView;
class YKHList;
class YKListNode;
class YKVList;

namespace pick_grid {

inline constexpr std::size_t kIdLength = 24;
inline constexpr int kSlotsPerRow = 3;
/// How long the success effects play before the grid is built again.
inline constexpr float kSuccessSeconds = 2.0f;
inline constexpr const char* kRowFile = "menu_merge_samuri_item.ccbi";
inline constexpr const char* kEntryFile = "menu_merge_role_item.ccbi";
inline constexpr const char* kEffect = "fx_merge_card";

/// The children of a slot and of a strip entry, by tag; a slot's label shows a level or a count.
enum SlotTag : int { kTagPicked = 2, kTagBusy = 3, kTagSlotMenu = 4, kTagSlotButton = 5, kTagSlotLabel = 6, kTagRarity = 26 };
enum EntryTag : int { kTagEntryMenu = 1, kTagEntryButton = 2, kTagEntryLevel = 3 };

/// The button of a grid slot, or null.
engine::MenuItem* slotButton(engine::Node& slot);
/// The button of a strip entry, or null.
engine::MenuItem* entryButton(engine::Node& entry);
/// The slot that holds a grid button (its parent's parent), or null.
engine::Node* slotOf(engine::Node* button);
/// The slot's mark of a picked candidate.
engine::Node* pickedMark(engine::Node& slot);
/// The id that a slot or entry button carries; empty for none.
std::string idOf(const engine::Node* button);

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
/// Takes the entries of that id out of the strip and frees its slot among the grid's built rows.
void unpick(YKHList& strip, YKVList& grid, const std::string& id);
/// "fx1", "fx2", ... over the first `count` entries of the strip.
void playStripEffects(NUIEffectsView& effects, const YKHList& strip, std::size_t count);
/// A point given in the space of `from` (a node of the menu, maybe inside its window) in the space of the
/// menu's effects, where its effects are played.
engine::Vec2 inEffects(const NUIEffectsView& effects, const engine::Node* from, engine::Vec2 local);
/// The materials object of a request: {"0": id, "1": id, ...} in the given order.
JsonBox::Value materials(const std::vector<std::string>& ids);

/// Runs `then` on `menu` once the success effects have played.
void afterSuccess(engine::Node& menu, std::function<void()> then);

} // namespace pick_grid
