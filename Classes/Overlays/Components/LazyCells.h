#pragma once

// A list of records shown a few to a row, such as the candidates of a garrison or the items of a forge.
// A row's file is read only when the row first comes into view, so a reserve of hundreds costs no more
// than the rows on screen.

#include "Engine/Scene/Node.h"

#include <functional>
#include <string>
#include <vector>

class YKVList;

namespace lazy_cells {

/// Fills one cell (the row file's child tagged with its column) with the record `id`.
using Filler = std::function<void(engine::Node* cell, const std::string& id)>;

/// Empties the list and gives it a row of `rowFile` for every `perRow` ids. When a row is built its cells
/// are filled in order; the cells of the last row beyond the ids are hidden.
void fill(YKVList& list, const std::string& rowFile, int perRow, std::vector<std::string> ids, Filler filler);

/// Each cell of the rows built so far that stands for a record, with its id.
void forEachBuilt(YKVList& list, int perRow, const std::function<void(engine::Node* cell, const std::string& id)>& visit);

} // namespace lazy_cells
