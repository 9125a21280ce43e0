#pragma once

#include "Json/Value.h"

#include <array>
#include <string>

/// The three speed-up tickets and the rules that the popup and its counts follow.
namespace speedup {

inline constexpr int kSlots = 3;

/// In display order: two hours, five hours, the rest of the upgrade.
inline constexpr std::array<const char*, kSlots> kTickets = {"301001", "301002", "301003"};

/// What the ticket takes off the remaining time, from its item row's "speed_up", which the server reads
/// too; 0 (or no row) finishes the upgrade.
long secondsOf(const JsonBox::Value& itemRow);

/// The member of the player's "city" that a building menu's key names.
std::string cityKeyOf(const std::string& buildingKey, const JsonBox::Value& city);

/// How many of the item the player holds, over all their stacks.
int ownedCount(const JsonBox::Value& items, const std::string& itemId);
/// The key of the first stack of the item, in key order; empty when there is none.
std::string firstStackOf(const JsonBox::Value& items, const std::string& itemId);

/// The price of the item in the store: the first cost that is not zero of the last row selling it.
int priceOf(const JsonBox::Value& shopRows, const std::string& itemId);
/// The goods id of the first row selling the item; empty when none does.
std::string goodsIdOf(const JsonBox::Value& shopRows, const std::string& itemId);

/// The remaining time after using a ticket of the item row, never below 0.
long remainingAfter(const JsonBox::Value& itemRow, long remaining);

} // namespace speedup
