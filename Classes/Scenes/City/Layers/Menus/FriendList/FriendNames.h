#pragma once

#include "Engine/Base/Geometry.h"

#include <string>

namespace engine {
class Node;
}

namespace friends {

/// Draws a name that holds a character of more than three bytes (`needsCharacterLabels`) one label a
/// character on `holder`, in "Helvetica" at `fontSize`: each label has `anchor` and stands where the one
/// before ends, the first at `start`. The characters of up to three bytes are ink; the wider ones keep the
/// label's own white, with an ink outline.
void drawNameByCharacter(engine::Node& holder, const std::string& name, float fontSize, engine::Vec2 start,
                         engine::Vec2 anchor);

} // namespace friends
