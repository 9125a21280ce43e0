#pragma once

#include "Json/Value.h"

#include <functional>
#include <string>

namespace engine {
class Node;
} // namespace engine

// The item slots that the rows of the reward centre share. A row's slots are its children tagged 0, 1, ...;
// in each slot the children by tag are
//
//     1  a menu whose child 5 shows the item's description    4  where the icon goes
//     2  the item's name                                       5  the count, a bitmap-font label
namespace feedback {

/// Fills the slots of `row` from the reward entries "item1" to "item<slots>" of a table row; an entry with
/// no item ("0" or empty) leaves its slot as the file has it. A tap on a slot's description button calls
/// `onItem` with the button, whose user object is the item id.
void fillSlots(engine::Node& row, const JsonBox::Value& rewards, int slots,
               const std::function<void(engine::Node*)>& onItem);

/// The description of the item whose id a tapped slot button carries; empty when it carries none.
std::string itemDescriptionOf(const engine::Node* button);

/// The number that a table keeps as text, 0 for none.
int tableNumber(const JsonBox::Value& text);

} // namespace feedback
