/*
 * Turns a row's text into items in the bag: giveItems walks the numbered entries, number parses
 * each count, and giveItem drops empty ids, "0" and counts below 1.
 */
#include "server/modules/Rewards.h"

#include "server/modules/StoreTables.h"

#include <cstdlib>

namespace server::rewards {

namespace {
constexpr std::int64_t kDay = 24 * 3600;
constexpr std::int64_t kUtc8 = 8 * 3600;
} // namespace

std::int64_t dayOf(std::int64_t now)
{
    // At 57600 the sum is 86400, so day 1 begins there; 57599 still gives day 0.
    return (now + kUtc8) / kDay;
}

int number(const JsonBox::Value& text)
{
    return text.isInteger() ? text.getInt() : std::atoi(text.getString().c_str());
}

void giveItem(JsonBox::Value& state, const std::string& iid, int count)
{
    if (!iid.empty() && iid != "0" && count > 0)
        addItem(state.member("item"), iid, count);
}

void giveItems(JsonBox::Value& state, const JsonBox::Value& row, int slots)
{
    for (int k = 1; k <= slots; ++k) {
        const JsonBox::Value& entry = row["item" + std::to_string(k)];
        giveItem(state, entry["id"].getString(), number(entry["count"]));
    }
}

} // namespace server::rewards
