#include "Engine/Nodes/ColorLayer.h"

#include "Engine/Drawing/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Rgba fill)
{
    setColor({fill.r, fill.g, fill.b});
    setOpacity(fill.a);
}

ColorLayer::ColorLayer(Rgba fill, Size size) : ColorLayer(fill)
{
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    // Clear layers are common as touch shields, and would fill the whole screen for nothing.
    if (opacity() == 0 && _blend == Blend{})
        return;
    renderer.draw(nullptr, _blend, Quad::upright(localBounds(), premultiplied(color(), opacity())), toWorld);
}

} // namespace engine
