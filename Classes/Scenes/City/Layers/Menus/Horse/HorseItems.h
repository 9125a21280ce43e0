#pragma once

#include "Json/Value.h"

#include <string>

namespace engine {
class Sprite;
}

// What the horse menus read of the player's items: horses are the items whose template is of type "20".
namespace horse {

inline constexpr const char* kHorseType = "20";

/// The player's "item" object.
const JsonBox::Value& items();
/// The item table's row of the item's template.
const JsonBox::Value& templateOf(const std::string& uid);
bool isHorse(const std::string& uid);
/// The template's "Rare", by which horses sort.
int rarity(const std::string& uid);

/// The rarity frame "item___rare<rare>.png" (the first frame where that one is missing) with the
/// item's icon inside and its evolution badge; the frame stays as the file set it when the template
/// names no icon.
void dressRarityFrame(engine::Sprite* frame, const JsonBox::Value& item, const JsonBox::Value& templateRow);

} // namespace horse
