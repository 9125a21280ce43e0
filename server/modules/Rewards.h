#pragma once

#include "Json/Value.h"

#include <string>
#include <string_view>

// What the reward requests share: table numbers, the day of the game's calendar, the bag, and refusals by a
// code whose text is "sys_error" + code.
namespace server::rewards {

/// The day (UTC+8, in which the game's days turn) that a time of the server's clock falls on.
std::int64_t dayOf(std::int64_t now);

/// A table's number, which tables keep as text; 0 for none.
int number(const JsonBox::Value& text);

/// Puts the reward entries "item1" to "item<slots>" of a table row into the bag; an entry with no item
/// ("0" or empty) or no count gives nothing.
void giveItems(JsonBox::Value& state, const JsonBox::Value& row, int slots);

/// Puts a count of an item into the bag.
void giveItem(JsonBox::Value& state, const std::string& iid, int count);

} // namespace server::rewards
