#pragma once

#include "Json/Value.h"

#include <array>
#include <string>

/// The three speed-up tickets and the rules that the popup and its counts follow.
namespace speedup {

inline constexpr int kSlots = 3;

struct Ticket {
    const char* itemId;
    /// What the ticket takes off the remaining time; 0 finishes the upgrade.
    long seconds;
};

/// In display order: two hours, five hours, the rest of the upgrade.
inline constexpr std::array<Ticket, kSlots> kTickets = {{{"301001", 7200}, {"301002", 18000}, {"301003", 0}}};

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

/// The remaining time after using the ticket of the slot (0 to 2), never below 0.
long remainingAfter(int slot, long remaining);

} // namespace speedup
