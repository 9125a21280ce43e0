#pragma once

#include "Engine/Base/Color.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
class Sprite;
class Timelines;
} // namespace engine

// The pieces that the family-mark menus repeat: the mark's row and pictures, its bar, the samurai it
// asks for, and the way back to the compose menu.
namespace familymark {

/// The row of the mark table, or a shared null.
const JsonBox::Value& markRow(const std::string& markId);
/// The marks of the table, in order.
const JsonBox::Array& markRows();
/// The mark experience table at "base"."base".
const JsonBox::Value& levelEnds();
/// The player's marks, keyed by uuid.
const JsonBox::Value& ownedMarks();
const std::string& worshippedMark();
/// The lord holds neither marks nor pieces.
bool holdsNothing();

/// The mark's picture for a level, or null when it is missing.
engine::Sprite* markPicture(const std::string& markId, int level);
/// The sprite takes the picture of the mark at that level; a missing one leaves it as it is.
void showMarkPicture(engine::Sprite* target, const std::string& markId, int level);
/// The holder's children give way to the picture, anchored at its middle in the holder's middle.
void placeMarkPicture(engine::Node* holder, const std::string& markId, int level, int tag = 0);

/// A bar made from the template's picture, anchored at (0, 0), filling left to right, in place of the
/// holder's children.
void showBar(engine::Node* holder, const engine::Sprite* barTemplate, float percent);

/// Labels 0 to 2 of the node name the samurai the mark asks for; those in place in ink, the others in
/// `absent`. Without a colour they keep the file's.
void showSamuriNames(engine::Node* names, const std::string& markId, const engine::Color* absent);

/// Labels of the mark's texts for a level: the effect and the two skills. Null labels are skipped.
struct EffectLabels {
    engine::Node* effect = nullptr;
    engine::Node* skill1Name = nullptr;
    engine::Node* skill1Desc = nullptr;
    engine::Node* skill2Name = nullptr;
    engine::Node* skill2Desc = nullptr;
};
void showEffects(const EffectLabels& labels, const std::string& markId, int level);

/// Sets a label's text; does nothing for a null node or one that is no label.
void setText(engine::Node* label, const std::string& text);

/// Opens the compose menu on `parent` with its file's timelines, as every way back to it does.
engine::Node* openCompose(engine::Node* parent, Place place);

/// The text that a list or the book carries as its user object when it was opened from compose.
inline constexpr const char* kFromCompose = "compose";
bool cameFromCompose(const engine::Node& menu);
void markFromCompose(engine::Node& menu);
void forgetCompose(engine::Node& menu);

} // namespace familymark
