#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Drawing/Image.h"

namespace engine {

/// A picture that can be drawn. It moves to the GPU when it is first drawn, and needs no context before.
class Texture : public Ref {
public:
    /// Null for an empty image. `scale` is the number of pixels to a point.
    static Texture* create(Image image, float scale = 1) { return make<Texture>(std::move(image), scale); }
    Texture(Image image, float scale);
    ~Texture() override;
    bool init() override;

    int width() const { return _width; }
    int height() const { return _height; }
    float scale() const { return _scale; }
    void setScale(float pixelsPerPoint) { _scale = pixelsPerPoint; }
    /// In points.
    Size size() const { return {_width / _scale, _height / _scale}; }
    /// The texture coordinates of a point measured from the top left corner.
    Vec2 uvAt(Vec2 point) const { return {point.x / size().width, point.y / size().height}; }

    /// Replaces the pixels from (x, y), counted from the top left. The patch must lie within the texture.
    /// Quads of this frame that the renderer still holds will show the new pixels too.
    void update(int x, int y, const Image& patch);

    /// When set, the picture is tiled beyond its edges, whatever its size.
    void setRepeating(bool repeats) { _repeats = repeats; }
    bool isRepeating() const { return _repeats; }
    /// Every pixel is fully opaque. Known once the texture is on the GPU; false before.
    bool isOpaque() const { return _opaque; }

    /// For a texture whose pixels are all white at some opacity, as glyphs are: the GPU keeps a pixel's
    /// brightness and opacity alone, in half the memory. Of another colour only the red would show.
    /// Set it before the texture is first drawn.
    void setWhiteOnly() { _whiteOnly = true; }

private:
    friend class Renderer;

    void bind() const;

    int _width;
    int _height;
    float _scale;
    bool _repeats = false;
    bool _whiteOnly = false;
    mutable Image _awaitingUpload;
    mutable unsigned _name = 0;
    mutable bool _opaque = false;
};

} // namespace engine
