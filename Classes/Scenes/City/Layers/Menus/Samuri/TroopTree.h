#pragma once

#include "Json/Value.h"

#include <string>

// The tree of troop types ("json/stree.json"): which tree file shows a troop, and which troops a
// samurai may turn to.
namespace troop_tree {

/// "menu_trooper_item" + the troop's line (its first digit, 1 to 4) + ".ccbi"; 5 for any other troop.
std::string fileOf(const std::string& troopId);

/// The four roots, the current troop and the next ones of its tree row lie within reach.
bool withinReach(const std::string& troopId, const std::string& current, const JsonBox::Value& currentRow);

} // namespace troop_tree
