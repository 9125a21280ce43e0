#pragma once

#include "Engine/Base/Color.h"
#include "Json/Value.h"

#include <optional>
#include <string>

// What the campaign's menus say about an item of the item table.

/// The colour of an item's name by its rarity; none keeps the label's own.
std::optional<engine::Color> rarityColour(int rarity);

/// The first bonus of the item's "equip" that is not "0": its name, ": +" and the value. Empty for none.
std::string awardProperty(const JsonBox::Value& equip);

/// The reward board's text: the first bonus, the skill's description and the item's own, each after
/// its break. `skills` is the skill table.
std::string itemDescription(const JsonBox::Value& row, const JsonBox::Value& skills);
