#pragma once

#include "Engine/Scene/Node.h"
#include "UIExt/PaneDrag.h"

#include <vector>

namespace engine {
class Action;
class Sprite;
} // namespace engine

// What the lists and the pager have in common apart from their scrolling.

inline constexpr int kBackgroundZOrder = -100;

/// Puts `background` in `slot` as the tiled background of `list`; the same sprite again changes nothing.
/// True when it changed.
bool replaceBackground(engine::Node& list, engine::RefPtr<engine::Sprite>& slot, engine::Sprite* background);

/// Shows the cells whose world rectangles `overlaps` says meet the list's, and hides the others; a cell
/// is switched only when that changes, so that a lazy row builds itself once.
template <class Overlaps>
void showCellsInView(const engine::Node& pane, const engine::Rect& view, Overlaps overlaps)
{
    for (const auto& cell : std::vector(pane.children())) {
        const bool shows = overlaps(cell->worldBounds(), view);
        if (cell->isVisible() != shows)
            cell->setVisible(shows);
    }
}

/// Stops a running settle or fade of the node and starts this one.
void runExclusively(engine::Node& node, engine::Action* action, int tag);
