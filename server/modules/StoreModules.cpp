#include "server/modules/StoreTables.h"

#include <fmt/core.h>

namespace server {

std::string freshRecordKey(const JsonBox::Value& records, std::string_view prefix, std::size_t firstSerial)
{
    for (std::size_t serial = firstSerial;; ++serial) {
        std::string key = fmt::format("{}{:0{}}", prefix, serial, 24 - prefix.size());
        if (!records.contains(key))
            return key;
    }
}

void addStoreModules(Handlers& handlers, TableReader read)
{
    const auto tables = std::make_shared<const StoreTables>(std::move(read));
    addShopDrawsModule(handlers, tables);
}

} // namespace server
