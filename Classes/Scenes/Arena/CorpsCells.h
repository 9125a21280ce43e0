#pragma once

#include "Json/Value.h"

namespace engine {
class Node;
class Ref;
}

namespace arena {

/// Shows a corps in the nine cells of its formation, the children of `cells` tagged 0 to 8: in each cell
/// the samurai of its slot with portrait, level and leader mark, the cells that the formation does not
/// use hidden, and a lock on the places that the formation's level has not opened yet. `corp` holds the
/// slots "1" to "9", "leader" and "formation"; `samurai` the records by unique id; `levels` the level of
/// each formation. A cell's samurai item is read once, with `owner` as its owner.
void showCorps(engine::Node& cells, const JsonBox::Value& corp, const JsonBox::Value& samurai,
               const JsonBox::Value& levels, engine::Ref* owner);

} // namespace arena
