#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Node;
}

// A cooldown that the player may clear for gold: the forges and the research buildings.

/// The gold that clears a cooldown with `seconds` left: five for every whole five minutes, and five more.
std::int64_t cooldownClearPrice(std::int64_t seconds);

/// The question, in black, with the price and the gold icon.
std::string cooldownClearQuestion(std::int64_t seconds);

/// Asks whether to clear the cooldown for its price, over `menu` (added to it, with no z order or tag);
/// `onConfirm` runs when the player agrees, and cancelling only closes the question.
void askToClearCooldown(engine::Node* menu, std::int64_t seconds, std::function<void()> onConfirm);
