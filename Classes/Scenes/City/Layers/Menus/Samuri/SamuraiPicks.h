#pragma once

// What merge and sacrifice add to the pick grid (`pick_grid`): slots and strip entries with the samurai's
// head icon, level and rarity, the one-button pick and forgetting the samurai given up.

#include "Json/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Ref;
} // namespace engine
class YKListNode;

namespace samurai_picks {

/// A one-button pick takes the candidates up to this rarity, and the rarer ones only where picked.
inline constexpr int kOneButtonRarity = 3;

using Tapped = std::function<void(engine::Node* sender)>;

/// Builds a row of the grid when it comes into view: each of its samurai with head icon, level and
/// rarity frame, marked when busy (and then not to be tapped) or picked.
void fillRow(YKListNode& row, engine::Ref* owner, const std::vector<std::string>& picked, const Tapped& onSelected);

/// A new strip entry for the samurai; a tap on it calls `onRemoved`. Null when it cannot be read.
engine::Node* stripEntry(const std::string& uid, engine::Ref* owner, const Tapped& onRemoved);

/// The samurai that a one-button pick sends, in the candidates' order.
std::vector<std::string> oneButtonPick(const std::vector<std::string>& candidates, const std::vector<std::string>& picked);

/// The samurai named by a request's materials object ({"0": id, ...}) leave the player state, whatever
/// the reply's patch said of them.
void forget(const JsonBox::Value& materials);

} // namespace samurai_picks
