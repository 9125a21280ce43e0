#pragma once

#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

// The children of a row of the level list, as its scene file tags them, and what the list writes into
// them. `row` is the root that the row's file gives.
namespace level_row {

enum Tag {
    kTagPicture = 1,
    kTagName = 2,
    kTagDescription = 3,
    kTagBarTemplate = 4,
    kTagButtonMenu = 5,
    kTagButton = 6,
    kTagHighlight = 7,
    kTagHighlightEdge = 8,
    kTagPercent = 9,
    kTagBarHolder = 10,
    kTagCountdown = 21,
    kTagOpenState = 22,
    kTagThreeStars = 23,
    kTagStatePlate = 24,
    kTagDoubleBonus = 100,
};
/// The white copy that `emboss` puts on a label.
inline constexpr int kTagEmbossed = 1;

void showChild(engine::Node* row, int tag, bool shown);
engine::Label* labelOf(engine::Node* row, int tag);

/// Shows whether an event stage may be entered; a text left empty keeps the file's.
void setState(engine::Node* row, bool open, const std::string& text);
/// The dark plate under the open state, the countdown and the double bonus shows only under one of them.
void fitStatePlate(engine::Node* row);
/// Whether the row says its event stage may not be entered now.
bool refuses(engine::Node* row);

/// A white copy of the label's text just above it, which makes the text stand out of the row.
void emboss(engine::Label* label, float fontSize);
/// Fills the row's bar, made from its template sprite, to this percentage.
void fillBar(engine::Node* row, int percent);

} // namespace level_row
