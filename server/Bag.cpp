#include "server/Bag.h"

#include "server/Sums.h"

#include <fmt/core.h>

namespace server::bag {

std::string freshKey(const JsonBox::Value& items, std::string_view prefix, std::size_t firstSerial)
{
    for (std::size_t serial = firstSerial;; ++serial) {
        std::string key = fmt::format("{}{:0{}}", prefix, serial, 24 - prefix.size());
        if (!items.contains(key))
            return key;
    }
}

bool addToStack(JsonBox::Value& items, const std::string& iid, int num)
{
    for (const auto& [key, stack] : items.getObject()) {
        if (stack["iid"].getString() == iid) {
            items.member(key).member("num") = sum(stack["num"].getInt(), num);
            return true;
        }
    }
    return false;
}

} // namespace server::bag
