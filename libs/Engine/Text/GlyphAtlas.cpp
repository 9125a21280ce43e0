#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Base/Service.h"
#include "Engine/Drawing/Texture.h"
#include "Engine/Text/Fonts.h"

namespace engine {
namespace {

/// Wide pages, so that the glyphs of a long session's texts stay on few of them: a label whose glyphs lie on
/// two pages alternates between them and takes a draw call for every change.
constexpr int kPageWidth = 2048, kPageHeight = 1024;
constexpr std::size_t kMaxPages = 8;
/// Shelves come in multiples of this height, so that glyphs of one size share few of them.
constexpr int kShelfStep = 8;
/// Clear pixels around a glyph, so that filtering neither cuts its edge nor picks up its neighbour.
constexpr int kMargin = 1;
constexpr Rgba kClear{0, 0, 0, 0};

Image whiteWithMargin(const GlyphBitmap& bitmap)
{
    Image image = Image::filled(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin, kClear);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            image.at(x + kMargin, y + kMargin) = premultiplied(kWhite, bitmap.coverage[y * bitmap.width + x]);
    }
    return image;
}

} // namespace

GlyphAtlas& GlyphAtlas::shared()
{
    return service<GlyphAtlas>();
}

unsigned GlyphAtlas::prepare(float pixelsPerPoint)
{
    if (pixelsPerPoint != _pixelsPerPoint || _pages.size() > kMaxPages) {
        _pixelsPerPoint = pixelsPerPoint;
        _glyphs.clear();
        _shelves.clear();
        _pages.clear();
        ++_generation;
    }
    return _generation;
}

const Glyph& GlyphAtlas::glyph(char32_t character, float pixelSize, float outlineWidth)
{
    const auto [entry, isNew] = _glyphs.try_emplace({character, pixelSize, outlineWidth});
    if (isNew) {
        ++_glyphsRendered;
        entry->second = store(Fonts::shared().render(character, pixelSize, outlineWidth));
    }
    return entry->second;
}

Glyph GlyphAtlas::store(const GlyphBitmap& bitmap)
{
    const Image image = whiteWithMargin(bitmap);
    if (bitmap.coverage.empty() || image.width > kPageWidth || image.height > kPageHeight)
        return {};

    Shelf& shelf = shelfFor(image.width, (image.height + kShelfStep - 1) / kShelfStep * kShelfStep);
    shelf.page->update(shelf.used, shelf.top, image);
    const Vec2 corner{float(shelf.used), float(shelf.top)};
    const Vec2 extent{float(image.width), float(image.height)};
    shelf.used += image.width;

    const Vec2 origin{float(bitmap.left - kMargin), float(bitmap.top - bitmap.height - kMargin)};
    const Vec2 page{float(kPageWidth), float(kPageHeight)};
    return {shelf.page,
            {origin, {extent.x, extent.y}},
            {corner.x / page.x, corner.y / page.y},
            {(corner.x + extent.x) / page.x, (corner.y + extent.y) / page.y}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height)
{
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.used + width <= kPageWidth)
            return shelf;
    }
    int top = _shelves.empty() ? kPageHeight : _shelves.back().top + _shelves.back().height;
    if (top + height > kPageHeight) {
        _pages.emplace_back(Texture::create(Image::filled(kPageWidth, kPageHeight, kClear)));
        _pages.back()->setWhiteOnly();
        top = 0;
    }
    return _shelves.emplace_back(Shelf{_pages.back(), top, height, 0});
}

} // namespace engine
