#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Scene/Layer.h"

namespace engine {

/// A layer filled with its colour and opacity.
class ColorLayer : public Layer {
public:
    /// `fill` is not premultiplied. Without a size the layer is as large as the window.
    static ColorLayer* create(Rgba fill = {0, 0, 0, 0}) { return make<ColorLayer>(fill); }
    static ColorLayer* create(Rgba fill, Size size) { return make<ColorLayer>(fill, size); }
    explicit ColorLayer(Rgba fill = {0, 0, 0, 0});
    ColorLayer(Rgba fill, Size size);

    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Blend _blend;
};

} // namespace engine
