#pragma once

#include "Engine/SceneFile/Element.h"
#include "Engine/SceneFile/NodeLoader.h"

namespace engine {

class SpriteFrame;

/// The frame of that name from a loaded sheet, or else the picture file. Throws `SceneFileError`.
SpriteFrame* pictureOf(const Property& property);

/// Sets the element's attributes on its node, in an order that does not depend on how they were written.
/// Each one that the node does not have, or whose value is wrong, is reported and skipped.
void applyProperties(Node& node, const Element& element, const NodeLoader* loader, Size container);

} // namespace engine
