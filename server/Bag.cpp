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

bool receive(JsonBox::Value& state, const std::string& iid, int num, std::string_view prefix)
{
    JsonBox::Value& items = state.member("item");
    if (!items.isObject())
        items.makeObject();
    if (addToStack(items, iid, num))
        return true;
    const JsonBox::Value record(JsonBox::Object{{"iid", iid}, {"num", num}, {"lv", 1}});
    if (int(items.size()) < state["user"]["bag"].getInt()) {
        items.member(freshKey(items, prefix, items.size() + 1)) = record;
        return true;
    }
    JsonBox::Value& waiting = state.member("tmp_backpack");
    if (!waiting.isObject())
        waiting.makeObject();
    waiting.member(freshKey(waiting, "7t", waiting.size() + 1)) = record;
    return false;
}

} // namespace server::bag
