#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

#include <map>
#include <tuple>
#include <vector>

namespace engine {

class Texture;
struct GlyphBitmap;

/// A white glyph in the atlas. One that shows nothing has no page.
struct Glyph {
    const Texture* page = nullptr;
    /// In pixels from the pen on the baseline.
    Rect area;
    Vec2 uvTopLeft;
    Vec2 uvBottomRight;
};

/// Keeps the glyphs that have been drawn in a few large textures, so that each is rendered once.
class GlyphAtlas {
public:
    static GlyphAtlas& shared();

    /// Call before asking for glyphs. It starts afresh when the window's scale has changed or the atlas has
    /// grown too large, and returns the generation: glyphs of an earlier one must not be drawn.
    unsigned prepare(float pixelsPerPoint);
    const Glyph& glyph(char32_t character, float pixelSize, float outlineWidth);

    /// How many glyphs have been rendered since the engine started.
    std::size_t glyphsRendered() const { return _glyphsRendered; }
    std::size_t pageCount() const { return _pages.size(); }

private:
    /// A row of a page, filled from the left with glyphs of about its height.
    struct Shelf {
        Texture* page = nullptr;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Glyph store(const GlyphBitmap& bitmap);
    Shelf& shelfFor(int width, int height);

    std::map<std::tuple<char32_t, float, float>, Glyph> _glyphs;
    std::vector<RefPtr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    float _pixelsPerPoint = 0;
    unsigned _generation = 0;
    std::size_t _glyphsRendered = 0;
};

} // namespace engine
