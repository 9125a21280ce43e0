#pragma once

#include "Engine/Drawing/Texture.h"

#include <optional>

namespace engine {

/// The widths of the borders that keep their size when a picture is stretched, in points.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A rectangle of a texture, in points from the texture's top left corner.
class SpriteFrame : public Ref {
public:
    /// Both give null for a null texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect, std::optional<Insets> insets = {})
    {
        return texture ? make<SpriteFrame>(*texture, rect, insets) : nullptr;
    }
    static SpriteFrame* create(Texture* texture)
    {
        return texture ? create(texture, {{}, texture->size()}) : nullptr;
    }
    SpriteFrame(Texture& texture, const Rect& rect, std::optional<Insets> insets = {})
        : _texture(&texture), _rect(rect), _insets(insets)
    {
    }

    Texture* texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    Size size() const { return _rect.size; }
    const std::optional<Insets>& insets() const { return _insets; }

    /// The texture coordinates of a point measured from the frame's lower left corner.
    Vec2 uvAt(Vec2 point) const { return _texture->uvAt({_rect.minX() + point.x, _rect.maxY() - point.y}); }

private:
    RefPtr<Texture> _texture;
    Rect _rect;
    std::optional<Insets> _insets;
};

} // namespace engine
