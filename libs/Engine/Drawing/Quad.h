#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace engine {

/// A corner of a quad. `uv` (0, 0) is the texture's top left corner; `color` is premultiplied.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Rgba color;
};

struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    /// An upright quad that shows the part of a texture from `uvTopLeft` to `uvBottomRight`.
    static Quad upright(const Rect& area, Rgba color, Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1})
    {
        return {{area.origin, {uvTopLeft.x, uvBottomRight.y}, color},
                {{area.maxX(), area.minY()}, uvBottomRight, color},
                {{area.minX(), area.maxY()}, uvTopLeft, color},
                {{area.maxX(), area.maxY()}, {uvBottomRight.x, uvTopLeft.y}, color}};
    }
};

enum class BlendFactor { Zero, One, SrcColor, OneMinusSrcColor, SrcAlpha, OneMinusSrcAlpha, DstColor, DstAlpha };

/// How a quad combines with what lies beneath; by default it is laid over it.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kAdditiveBlend{BlendFactor::One, BlendFactor::One};

} // namespace engine
