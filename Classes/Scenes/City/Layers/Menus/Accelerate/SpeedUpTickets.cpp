/*
 * Pure look-ups over the player's items, the shop's rows and the item table, from which the popup
 * takes counts, prices and times. They keep no state, and a missing item gives 0 or an empty
 * string.
 */
#include "Scenes/City/Layers/Menus/Accelerate/SpeedUpTickets.h"

#include <algorithm>
#include <cstdlib>

using JsonBox::Value;

namespace speedup {
namespace {

/// The three cost columns, in the order in which the first that is not zero counts.
constexpr std::array<const char*, 3> kCostColumns = {"cost_money", "cost_kizuna", "cost_gold"};

// Text that does not start with a number gives 0, so an empty cost column counts as no cost.
int decimalOf(const Value& text)
{
    return int(std::strtol(text.getString().c_str(), nullptr, 10));
}

} // namespace

// Turns a building menu's key into the key of the city data; "templechurch" stands for whichever
// of the two has been built, the church when the temple's level is -1.
std::string cityKeyOf(const std::string& buildingKey, const Value& city)
{
    if (buildingKey == "templechurch")
        return city["temple"]["lv"].getInt() == -1 ? "church" : "temple";
    if (buildingKey == "samuraibase")
        return "samuri";
    return buildingKey;
}

int ownedCount(const Value& items, const std::string& itemId)
{
    // An item may lie in several stacks: 3 in one and 2 in another give 5.
    int count = 0;
    for (const auto& [key, stack] : items.getObject())
        if (stack["iid"].getString() == itemId)
            count += stack["num"].getInt();
    return count;
}

std::string firstStackOf(const Value& items, const std::string& itemId)
{
    for (const auto& [key, stack] : items.getObject())
        if (stack["iid"].getString() == itemId)
            return key;
    return {};
}

int priceOf(const Value& shopRows, const std::string& itemId)
{
    int price = 0;
    for (const Value& row : shopRows.getArray()) {
        if (row["uuid"].getString() != itemId)
            continue;
        price = 0;
        // Columns of 0, 0 and 30 give 30; the search stops at the first cost that is not zero.
        for (const char* column : kCostColumns)
            if ((price = decimalOf(row[column])) != 0)
                break;
    }
    return price;
}

std::string goodsIdOf(const Value& shopRows, const std::string& itemId)
{
    for (const Value& row : shopRows.getArray())
        if (row["uuid"].getString() == itemId)
            return row["id"].getString();
    return {};
}

long secondsOf(const Value& itemRow)
{
    return std::max(0L, std::strtol(itemRow["speed_up"].getString().c_str(), nullptr, 10));
}

long remainingAfter(const Value& itemRow, long remaining)
{
    const long taken = secondsOf(itemRow);
    // A ticket without seconds of its own ends the whole upgrade. Otherwise 5000 seconds less 3600
    // leave 1400, and 2000 less 3600 leave 0, not a negative time.
    return taken == 0 ? 0 : std::max(0L, remaining - taken);
}

} // namespace speedup
