#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Drawing/Texture.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Renderer;

/// A texture and the quads cut from it, which a node rebuilds as it pleases and draws in one call.
///
/// The quads go through the renderer's position, texture and colour program like those of any sprite,
/// so they keep painter's order with the rest of the scene.
class TextureAtlas : public Ref {
public:
    /// Null, with a warning, when the picture is missing or broken.
    static TextureAtlas* create(const std::string& file, std::size_t capacity);
    /// Null without a texture.
    static TextureAtlas* createWithTexture(Texture* texture, std::size_t capacity);

    TextureAtlas(Texture* texture, std::size_t capacity);
    bool init() override { return _texture != nullptr; }

    Texture* texture() const { return _texture.get(); }
    /// A null texture is refused, so that the atlas always has something to draw with.
    void setTexture(Texture* texture);

    /// How many quads it has room for before it must grow.
    std::size_t capacity() const { return _capacity; }
    /// Never below the number of quads it holds.
    void resizeCapacity(std::size_t capacity);

    std::span<const Quad> quads() const { return _quads; }
    /// Replaces every quad, growing the room when they do not fit.
    void setQuads(std::span<const Quad> quads);
    void removeAllQuads() { _quads.clear(); }

    /// The first `count` quads, in node space; all of them by default.
    void draw(Renderer& renderer, const Transform& toWorld, Blend blend, std::size_t count = SIZE_MAX) const;

private:
    RefPtr<Texture> _texture;
    std::vector<Quad> _quads;
    std::size_t _capacity;
};

} // namespace engine
