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

using SharedTables = std::shared_ptr<const StoreTables>;

void addShopDrawsModule(Handlers& handlers, const SharedTables& tables);

} // namespace server
