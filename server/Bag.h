#pragma once

#include "Json/Value.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// The bag's part of the player state: stacks of items under 24-character ids, each {"iid", "num", ...}.
namespace bag {

/// An id that `items` does not hold yet: `prefix` (a short number and a letter), then a serial from
/// `firstSerial` up, in zeros to 24 characters.
std::string freshKey(const JsonBox::Value& items, std::string_view prefix, std::size_t firstSerial);

/// Adds `num` to the stack of item `iid`; false, changing nothing, when the bag holds no such stack.
/// The whole stack goes out again, since the game replaces what it holds.
bool addToStack(JsonBox::Value& items, const std::string& iid, int num);

/// Gives the player `num` of an item: onto its stack, into a new slot while the bag ("user"."bag" slots)
/// has room, and otherwise into the rewards that wait outside the bag ("tmp_backpack"). A new record has
/// the `level`, or none where it is 0. False when it went outside the bag.
bool receive(JsonBox::Value& state, const std::string& iid, int num, int level, std::string_view prefix = "3c");

} // namespace bag
} // namespace server
