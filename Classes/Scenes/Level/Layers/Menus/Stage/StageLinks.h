#pragma once

#include "Json/Value.h"

#include <string>

namespace engine {
class Node;
}

// Where the stage start leads once the server has answered.

/// Plays the stage's dialogue on the map's HUD (the map's child with tag 1), which switches to the
/// battle at its end.
void playStageDialogue(engine::Node* map, const std::string& dialogueId);

/// Switches to the battle of the record just stored.
void switchToBattle();

/// The level's "data.json", parsed; null when missing or unreadable.
JsonBox::Value loadLevelData(const std::string& level);
