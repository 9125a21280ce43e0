#pragma once

#include "server/Handlers.h"

#include <memory>
#include <string>
#include <string_view>

// What the store's request modules share: the package's tables, and refusals by a bare code.
namespace server {

/// Reads the package's tables for the store, the bag, the market and the family marks.
class StoreTables {
public:
    explicit StoreTables(TableReader read) : _read(std::move(read)) {}
    /// Null when there is no such table.
    JsonBox::Value read(const std::string& path) const { return _read ? _read(path) : JsonBox::Value(); }

private:
    TableReader _read;
};

/// A refusal with a code of the store's own, whose text is "sys_error" + code.
inline Reply refuseWith(int code)
{
    return Reply::refuse(static_cast<ErrorCode>(code));
}

/// An id for a new samurai or item record: 24 characters, a short number and a letter, then a serial.
std::string freshRecordKey(const JsonBox::Value& records, std::string_view prefix, std::size_t firstSerial);

/// A table's number, which most tables keep as text.
int intOf(const JsonBox::Value& text);
/// A level 1 samurai of a row of the samurai table.
JsonBox::Value newSamuriRecord(const JsonBox::Value& row);
/// The item table's row of a template id, or null.
const JsonBox::Value* itemRow(const JsonBox::Value& items, const std::string& iid);
/// Adds `num` of an item to the bag: to its stack, or as a new stack.
void addItem(JsonBox::Value& items, const std::string& iid, int num);

using SharedTables = std::shared_ptr<const StoreTables>;

void addShopDrawsModule(Handlers& handlers, const SharedTables& tables);
void addBackpackModule(Handlers& handlers, const SharedTables& tables);
void addShopItemsModule(Handlers& handlers, const SharedTables& tables);
void addTmpBackpackModule(Handlers& handlers);
void addMarketModule(Handlers& handlers, const SharedTables& tables);
void addFamilyModule(Handlers& handlers, const SharedTables& tables);

} // namespace server
