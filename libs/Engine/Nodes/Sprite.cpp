/*
 * Shows one frame as one quad. The factories end in createWithFrame(), so a lookup that yields
 * null makes no sprite. setFrame() keeps the content size equal to the frame's, and draw() asks
 * quadOf() for that whole area, where other callers may ask for a part.
 */
#include "Engine/Nodes/Sprite.h"

#include "Engine/Drawing/BlankFrame.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file)
{
    return createWithFrame(TextureCache::shared().picture(file));
}

Sprite* Sprite::createWithFrameName(const std::string& name)
{
    return createWithFrame(SpriteFrameCache::shared().frame(name));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame)
{
    return frame ? make<Sprite>(frame) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return createWithFrame(SpriteFrame::create(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    return createWithFrame(SpriteFrame::create(texture, rect));
}

Sprite::Sprite(SpriteFrame* frame)
{
    setAnchor({0.5f, 0.5f});
    setFrame(frame);
}

void Sprite::setFrame(SpriteFrame* frame)
{
    _frame = frame;
    setContentSize(frame ? frame->size() : Size{});
}

bool Sprite::setFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::shared().frame(name);
    if (frame)
        setFrame(frame);
    return frame != nullptr;
}

Quad Sprite::quadOf(const Rect& part, Rgba color) const
{
    const Size size = _frame->size();
    const auto uvAt = [&](float x, float y) {
        // Only the lookup is mirrored and the quad stays in place: with a frame 100 wide flipped
        // in x, the left edge at 0 reads the picture at 100.
        return _frame->uvAt({_flippedX ? size.width - x : x, _flippedY ? size.height - y : y});
    };
    // The top left corner goes first and then the bottom right, with y pointing up.
    return Quad::upright(part, color, uvAt(part.minX(), part.maxY()), uvAt(part.maxX(), part.minY()));
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    // A blank frame still gives the sprite its size, but draws nothing.
    if (_frame && !isBlank(_frame))
        renderer.draw(texture(), _blend, quadOf({{}, _frame->size()}, premultiplied(color(), opacity())),
                      toWorld);
}

} // namespace engine
