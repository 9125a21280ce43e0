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

bool receive(JsonBox::Value& state, const std::string& iid, int num, int level, std::string_view prefix)
{
    JsonBox::Value& items = state.member("item");
    if (!items.isObject())
        items.makeObject();
    if (addToStack(items, iid, num))
        return true;
    JsonBox::Value record(JsonBox::Object{{"iid", iid}, {"num", num}});
    if (level > 0)
        record.member("lv") = level;
    if (int(items.size()) < state["user"]["bag"].getInt()) {
        items.member(freshKey(items, prefix, items.size() + 1)) = record;
        return true;
    }
    JsonBox::Value& waiting = state.member("tmp_backpack");
    if (!waiting.isObject())
        waiting.makeObject();
    // What waits always names its level.
    record.member("lv") = level > 0 ? level : 1;
    waiting.member(freshKey(waiting, "7t", waiting.size() + 1)) = record;
    return false;
}

} // namespace server::bag
