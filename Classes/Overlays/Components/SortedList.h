#pragma once

// The sortable lazy list of the samurai roster, the vassal and card chooser and the horse list.
//
// The list holds one empty `YKListNode` a record, tagged 0, 1, 2, ... in order; a row is built by its
// creator only when it first comes into view. Sorting does not move rows: it hands the rows new ids (the
// row's user object, an `ItemId`) and has them built again, so the rows keep their places and a list of
// a thousand records costs no more than the rows on screen.
//
// The sort order and direction are stored settings under a prefix ("samurilist" gives
// "samurilist.ascending" and "samurilist.order"), read when the list is made and written when its menu
// goes, so that the next list of the same kind opens the way the last one was left.

#include "Engine/Base/Geometry.h"
#include "Engine/Scene/Node.h"

#include <functional>
#include <string>
#include <vector>

class YKVList;
class YKListNode;

/// How the ids are put in order; the values are the stored ones.
enum class SortOrder { Level = 0, Rarity = 1, Default = 2 };

/// The order, the direction and their stored settings.
struct SortSettings {
    /// Reads "<prefix>.ascending" (default false) and "<prefix>.order" (default rarity).
    explicit SortSettings(std::string prefix);
    /// Writes both back and flushes the settings.
    void save() const;

    std::string prefix;
    bool ascending = false;
    SortOrder order = SortOrder::Rarity;
};

/// What the sort reads of a record; higher values come first.
struct SortKeys {
    std::function<long(const std::string& id)> level;
    std::function<long(const std::string& id)> rarity;
};

/// Sorts the ids, which come in their default order: by level or rarity, highest first; the default
/// order leaves them as they are. Ties come in no defined order.
void sortIds(std::vector<std::string>& ids, SortOrder order, const SortKeys& keys);

namespace sorted_list {

using Creator = std::function<void(YKListNode* row)>;

/// Appends `count` empty rows of `rowSize`, tagged 0 to count - 1, each built by `creator`.
void appendRows(YKVList& list, std::size_t count, engine::Size rowSize, const Creator& creator);
/// Reads a row's (or a cell's) file with every declared loader, where it stands: rows are not centred.
engine::Node* readRowFile(const std::string& rowFile, engine::Ref* owner);
/// The size of a row file, read once and dropped.
engine::Size rowSizeOf(const std::string& rowFile, engine::Ref* owner);

/// Gives row i the id at position i, or at n - 1 - i when ascending, and has it built again. Rows
/// beyond the ids keep theirs.
void assignIds(YKVList& list, const std::vector<std::string>& ids, bool ascending);

/// Every row of the list in order, built or not.
std::vector<engine::Node*> rows(const YKVList& list);
/// The id that the row shows; empty for a row without one.
std::string idOf(const engine::Node& row);
/// The row's built content (its child with tag 0), or null while it is not built.
engine::Node* contentOf(const engine::Node& row);
/// The first row whose built content shows its child tagged `highlightTag`, or null.
engine::Node* selectedRow(const YKVList& list, int highlightTag);
/// The row that shows the id, or null.
engine::Node* rowOf(const YKVList& list, const std::string& id);
/// The row's id among the ids of all rows, as previous and next of a sheet step through them.
std::string neighbourOf(const YKVList& list, const std::string& id, int step);

} // namespace sorted_list
