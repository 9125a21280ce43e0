#pragma once

#include "Json/Value.h"

#include <string>
#include <string_view>

namespace server {

/// The text of the store's first page, built into the server.
extern const char* const kShopPage1Text;

/// The rows of the store's first page: "id", the item sold as "uuid", and its costs.
const JsonBox::Value& shopPage1Rows();

/// A content table of the game by its path, as the server was built with it.
struct ContentTableText {
    const char* path;
    const char* text;
};
/// Every table under the package's "json/", ending with a null path.
extern const ContentTableText kContentTableTexts[];

/// The table at `path` ("json/samuri_base.json"), parsed once; null when the game has none.
const JsonBox::Value& contentTable(std::string_view path);

/// The rows of a table under "base"."base"; an empty list when there are none.
const JsonBox::Array& tableRows(const JsonBox::Value& table);

/// A row's id, under "ID" or "id".
const std::string& rowId(const JsonBox::Value& row);

/// The row of a table whose "ID" or "id" is `id`; null when there is none.
const JsonBox::Value& findRow(const JsonBox::Value& table, const std::string& id);

/// A table's whole number, written as text.
int tableInt(const JsonBox::Value& text);

} // namespace server
