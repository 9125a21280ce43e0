/*
 * Fills a list with rows that are built on demand, several records to a row. The ids sit in one
 * shared object that both the row builder and the list hold, so rows built later and visits by
 * forEachBuilt see the same records. A record's index is the row's tag times the cells per row
 * plus the column, so forEachBuilt needs the same perRow as fill.
 */
#include "Overlays/Components/LazyCells.h"

#include "Overlays/Components/SortedList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <memory>

namespace lazy_cells {
namespace {

/// The ids of a list's rows, kept with the list for its visits.
struct RowIds : engine::Ref {
    explicit RowIds(std::vector<std::string> all) : ids(std::move(all)) {}
    const std::vector<std::string> ids;
};

} // namespace

void fill(YKVList& list, const std::string& rowFile, int perRow, std::vector<std::string> ids, Filler filler)
{
    list.clear();
    const auto shared = engine::RefPtr<RowIds>(engine::make<RowIds>(std::move(ids)));
    list.setUserObject(shared.get());
    const std::size_t cells = std::size_t(perRow);
    // Rounds up so that a partial last row counts: 9 ids at 4 per row give (9 + 3) / 4 = 3 rows.
    // perRow must be above zero, as it is the divisor.
    const std::size_t rows = (shared->ids.size() + cells - 1) / cells;
    const engine::Size size = sorted_list::rowSizeOf(rowFile, nullptr);
    sorted_list::appendRows(list, rows, size, [shared, rowFile, cells, filler](YKListNode* row) {
        // Clears what an earlier build left, so a row never holds two contents.
        row->removeAllChildren();
        engine::Node* content = sorted_list::readRowFile(rowFile, nullptr);
        if (!content)
            return;
        // Tag 0 is where itemgrid::forEachCard looks for the content of a lazy row.
        row->addChild(content, 0, 0);
        for (std::size_t column = 0; column < cells; ++column) {
            engine::Node* cell = content->childByTag(int(column));
            if (!cell)
                continue;
            // Row 2, column 1 at 4 per row is record 9.
            const std::size_t index = std::size_t(row->tag()) * cells + column;
            if (index < shared->ids.size())
                filler(cell, shared->ids[index]);
            else
                cell->setVisible(false);
        }
    });
}

void forEachBuilt(YKVList& list, int perRow, const std::function<void(engine::Node* cell, const std::string& id)>& visit)
{
    // A list whose user object is not the one set by fill is left unvisited.
    const auto* shared = dynamic_cast<const RowIds*>(list.userObject());
    if (!shared)
        return;
    for (engine::Node* row : sorted_list::rows(list)) {
        engine::Node* content = sorted_list::contentOf(*row);
        if (!content)
            continue;
        for (int column = 0; column < perRow; ++column) {
            const std::size_t index = std::size_t(row->tag()) * std::size_t(perRow) + std::size_t(column);
            if (engine::Node* cell = content->childByTag(column); cell && index < shared->ids.size())
                visit(cell, shared->ids[index]);
        }
    }
}

} // namespace lazy_cells
