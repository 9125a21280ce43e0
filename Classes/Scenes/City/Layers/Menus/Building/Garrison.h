#pragma once

#include "Engine/Base/Ref.h"
#include "Json/Value.h"

#include <string>

namespace engine {
class Node;
}

class CMBuilding;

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

} // namespace garrison
