#pragma once

#include "Json/Value.h"

namespace server {

/// The text of the store's first page, built into the server.
extern const char* const kShopPage1Text;

/// The rows of the store's first page: "id", the item sold as "uuid", and its costs.
const JsonBox::Value& shopPage1Rows();

} // namespace server
