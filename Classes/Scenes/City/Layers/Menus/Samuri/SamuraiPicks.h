#pragma once

// What merge and sacrifice share over the pick grid (`pick_grid`): the grid's slots with their head icons,
// the strip of picked samurai, the one-button pick and the effects of a success. The menus differ only in
// what a pick is worth and in what follows the server's answer.

#include "Json/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
class Node;
class Ref;
} // namespace engine
class NUIEffectsView;
class YKHList;
class YKListNode;
class YKVList;

namespace samurai_picks {

inline constexpr const char* kRowFile = "menu_merge_samuri_item.ccbi";
inline constexpr const char* kEntryFile = "menu_merge_role_item.ccbi";
inline constexpr const char* kEffect = "fx_merge_card";
/// A one-button pick takes the candidates up to this rarity, and the rarer ones only where picked.
inline constexpr int kOneButtonRarity = 3;

using Tapped = std::function<void(engine::Node* sender)>;

/// The button of a strip entry, which carries its samurai's id.
engine::MenuItem* entryButton(engine::Node& entry);
/// The samurai id that a slot or entry button carries; empty for none.
std::string idOf(const engine::Node* button);

/// Builds a row of the grid when it comes into view: each of its samurai with head icon, level and
/// rarity frame, marked when busy (and then not to be tapped) or picked.
void fillRow(YKListNode& row, engine::Ref* owner, const std::vector<std::string>& picked, const Tapped& onSelected);

/// The slot that holds a grid button (its parent's parent), or null.
engine::Node* slotOf(engine::Node* button);
/// The slot's mark of a picked samurai.
engine::Node* pickedMark(engine::Node& slot);

/// Puts a new entry for the samurai first in the strip; a tap on it calls `onRemoved`.
void addToStrip(YKHList& strip, const std::string& uid, engine::Ref* owner, const Tapped& onRemoved);
/// Takes the samurai out of the strip and frees its slot among the grid's built rows.
void unpick(YKHList& strip, YKVList& grid, const std::string& uid);
std::vector<std::string> picked(const YKHList& strip);
bool stripHasEntries(const YKHList& strip);

/// The samurai that a one-button pick sends, in the candidates' order.
std::vector<std::string> oneButtonPick(const std::vector<std::string>& candidates, const std::vector<std::string>& picked);

/// "fx1", "fx2", ... over the first `count` entries of the strip, before the success's "run".
void playStripEffects(NUIEffectsView& effects, const YKHList& strip, std::size_t count);

/// The samurai named by a request's materials object ({"0": id, ...}) leave the player state, whatever
/// the reply's patch said of them.
void forget(const JsonBox::Value& materials);

} // namespace samurai_picks
