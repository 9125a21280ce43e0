/*
 * Answers two questions about a troop id from its text and the current troop's tree row, without
 * keeping any state.
 */
#include "Scenes/City/Layers/Menus/Samuri/TroopTree.h"

#include <algorithm>

namespace troop_tree {
namespace {

constexpr const char* kRoots[] = {"1001", "2001", "3001", "4001"};
constexpr const char* kNextFields[] = {"nextid1", "nextid2", "nextid3", "nextid4"};

} // namespace

// "2001" gives "menu_trooper_item2.ccbi"; an empty id or one starting with 7 gives
// "menu_trooper_item5.ccbi".
std::string fileOf(const std::string& troopId)
{
    const char line = troopId.empty() ? '5' : troopId.front();
    return std::string("menu_trooper_item") + (line >= '1' && line <= '4' ? line : '5') + ".ccbi";
}

bool withinReach(const std::string& troopId, const std::string& current, const JsonBox::Value& currentRow)
{
    if (troopId == current || std::ranges::count(kRoots, troopId) > 0)
        return true;
    // "0" and an empty text fill the row's unused places.
    if (troopId.empty() || troopId == "0")
        return false;
    // Only direct successors count, not the troops that follow after them.
    return std::ranges::any_of(kNextFields, [&](const char* field) { return currentRow[field].getString() == troopId; });
}

} // namespace troop_tree
