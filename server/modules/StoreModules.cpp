/*
 * Supplies the record and table helpers that the store's modules share, and registers those
 * modules on one set of tables. New samurai and item records get their keys from one generator,
 * and bag additions go through one function that keeps an item on its existing stack. Table
 * lookups return pointers into the caller's value, so that value must outlive them.
 */
#include "server/modules/StoreTables.h"
#include "server/Sums.h"

#include <fmt/core.h>

#include <cstdlib>

namespace server {

std::string freshRecordKey(const JsonBox::Value& records, std::string_view prefix, std::size_t firstSerial)
{
    // Callers start at the record count plus one, which may be in use after deletions: with
    // serials 1, 2 and 4 left, the search starts at 4 and settles on 5.
    for (std::size_t serial = firstSerial;; ++serial) {
        // Zeros fill the key up to 24 characters: prefix "3c" and serial 7 give "3c", 21 zeros and
        // "7". The prefix must be shorter than 24.
        std::string key = fmt::format("{}{:0{}}", prefix, serial, 24 - prefix.size());
        if (!records.contains(key))
            return key;
    }
}

int intOf(const JsonBox::Value& text)
{
    // Text that doesn't begin with a number comes out as 0.
    return text.isString() ? std::atoi(text.getString().c_str()) : text.getInt();
}

JsonBox::Value newSamuriRecord(const JsonBox::Value& row)
{
    using JsonBox::Object;
    // One figure fills both hp and mhp, so a new samurai starts unhurt.
    const int hp = intOf(row["HP"]);
    return JsonBox::Value(Object{{"sid", row["ID"].getString()},
                                 {"tid", "1"},
                                 {"lv", 1},
                                 {"exp", 0},
                                 {"hp", hp},
                                 {"mhp", hp},
                                 {"atk", intOf(row["Atk"])},
                                 {"def", intOf(row["Def"])},
                                 {"led", intOf(row["Leadership"])},
                                 {"pow", intOf(row["Atk"])},
                                 {"int", intOf(row["Def"])},
                                 {"arm", Object{}},
                                 {"duty", ""},
                                 {"is_locked", 0},
                                 {"promotion", 0}});
}

const JsonBox::Value* itemRow(const JsonBox::Value& items, const std::string& iid)
{
    for (const JsonBox::Value& row : items["base"]["base"].getArray())
        if (row["id"].getString() == iid)
            return &row;
    return nullptr;
}

void addItem(JsonBox::Value& items, const std::string& iid, int num)
{
    for (const auto& [key, stack] : items.getObject())
        if (stack["iid"].getString() == iid) {
            items.member(key).member("num") = sum(stack["num"].getInt(), num);
            return;
        }
    items.member(freshRecordKey(items, "3c", items.size() + 1)) =
        JsonBox::Value(JsonBox::Object{{"iid", iid}, {"num", num}, {"lv", 1}});
}

void addStoreModules(Handlers& handlers, TableReader read)
{
    const auto tables = std::make_shared<const StoreTables>(std::move(read));
    addShopDrawsModule(handlers, tables);
    addBackpackModule(handlers, tables);
    // This module wraps "shop.buy_normal", so that handler has to be registered by the time this
    // line runs.
    addShopItemsModule(handlers, tables);
    addTmpBackpackModule(handlers);
    addMarketModule(handlers, tables);
    addFamilyModule(handlers, tables);
}

} // namespace server
