#pragma once

#include "Engine/Drawing/Quad.h"
#include "others/Hierarchies/HierarchiesSpriteAnimation.h"
#include "others/Hierarchies/HierarchiesSpriteSheet.h"

namespace hierarchies {

using Item = HierarchiesSpriteAnimation::Item;
using Element = HierarchiesSpriteAnimation::Element;

/// The quad of an image part of `width` x `height` pixels placed by an element, in the screen's y-up
/// space with the animation's origin at (0, 0). Its colour is the element's, not yet premultiplied.
engine::Quad placeQuad(const Item& item, const Element& element, float width, float height);

/// The element's colour transform applied to white, each channel held to 0 to 255.
engine::Rgba elementColor(const Element& element);

/// Points the quad's corners at the rectangle of a `imageWidth` x `imageHeight` image.
void mapTexture(engine::Quad& quad, const HierarchiesSpriteSheet::Spr& spr, std::uint32_t imageWidth,
                std::uint32_t imageHeight);

/// Widens [low, high] to take in the quad's corners.
void widenBounds(const engine::Quad& quad, engine::Vec2& low, engine::Vec2& high);

} // namespace hierarchies
