/*
 * Draws the part of a sprite's picture that the percentage uncovers, cutting the quad and its
 * texture coordinates together so that the picture is cropped and not squeezed. setSprite() copies
 * the sprite's size, colour and opacity once, while draw() asks the sprite for its frame, flips
 * and blend each time.
 */
#include "Engine/Nodes/ProgressBar.h"

#include "Engine/Drawing/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFull = 100;

} // namespace

ProgressBar::ProgressBar(Sprite* sprite)
{
    setAnchor({0.5f, 0.5f});
    setSprite(sprite);
}

void ProgressBar::setSprite(Sprite* sprite)
{
    _sprite = sprite;
    if (!sprite)
        return;
    setContentSize(sprite->contentSize());
    setColor(sprite->color());
    setOpacity(sprite->opacity());
}

void ProgressBar::setPercentage(float percentage)
{
    // Not a number fails the comparison and gives 0; std::min alone would let it through.
    _percentage = percentage > 0 ? std::min(percentage, kFull) : 0;
}

Rect ProgressBar::revealedPart(Size whole) const
{
    const float share = _percentage / kFull;
    const bool horizontal = _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
    const bool backwards = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const Size part =
        horizontal ? Size{whole.width * share, whole.height} : Size{whole.width, whole.height * share};
    // A quarter of a 200 by 40 picture from right to left is 50 wide and starts at x 150. The
    // other axis is whole, so its offset is 0.
    return {backwards ? Vec2{whole.width - part.width, whole.height - part.height} : Vec2{}, part};
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!_sprite || !_sprite->frame())
        return;
    const Quad quad =
        _sprite->quadOf(revealedPart(_sprite->frame()->size()), premultiplied(color(), opacity()));
    renderer.draw(_sprite->texture(), _sprite->blend(), quad, toWorld);
}

} // namespace engine
