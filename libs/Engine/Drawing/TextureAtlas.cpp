/*
 * Holds a list of quads for one texture and hands them to the renderer together. Both factories
 * end in `init`, which refuses a null texture, so a picture that fails to load gives no atlas. The
 * capacity is kept apart from the vector's own and never falls below the number of quads held.
 */
#include "Engine/Drawing/TextureAtlas.h"

#include "Engine/Drawing/Renderer.h"
#include "Engine/Drawing/TextureCache.h"

#include <algorithm>

namespace engine {

TextureAtlas* TextureAtlas::create(const std::string& file, std::size_t capacity)
{
    return createWithTexture(TextureCache::shared().load(file), capacity);
}

TextureAtlas* TextureAtlas::createWithTexture(Texture* texture, std::size_t capacity)
{
    return make<TextureAtlas>(texture, capacity);
}

TextureAtlas::TextureAtlas(Texture* texture, std::size_t capacity) : _texture(texture), _capacity(capacity)
{
    _quads.reserve(capacity);
}

void TextureAtlas::setTexture(Texture* texture)
{
    if (texture)
        _texture = texture;
}

void TextureAtlas::resizeCapacity(std::size_t capacity)
{
    // With 25 quads held, a request for 10 leaves the capacity at 25.
    _capacity = std::max(capacity, _quads.size());
    _quads.reserve(_capacity);
}

void TextureAtlas::setQuads(std::span<const Quad> quads)
{
    if (quads.size() > _capacity)
        resizeCapacity(quads.size());
    _quads.assign(quads.begin(), quads.end());
}

void TextureAtlas::draw(Renderer& renderer, const Transform& toWorld, Blend blend, std::size_t count) const
{
    // The default count is the largest there is, so clamping it gives all the quads.
    const auto shown = std::span(_quads).first(std::min(count, _quads.size()));
    if (!shown.empty())
        renderer.draw(_texture.get(), blend, shown, toWorld);
}

} // namespace engine
