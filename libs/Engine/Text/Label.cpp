/*
 * Draws a text as textured quads, with two stages of cached work. The text, font size and box
 * width determine the line layout, which layOut() renews together with the content size. draw()
 * turns that layout into runs of quads in pixels and keeps them until the scale or the atlas
 * generation differs. Setters that touch only the look empty _raster instead, which makes draw()
 * rebuild the runs from the same layout.
 */
#include "Engine/Text/Label.h"

#include "Engine/Drawing/Renderer.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/Utf8.h"

namespace engine {
namespace {

/// A label scaled beyond this gets glyphs of twice the size. One step only, so that animations reuse them.
constexpr float kEnlargedScale = 1.25f;

/// The share of the spare room that goes before the text.
float leadingShare(HorizontalAlignment alignment)
{
    return alignment == HorizontalAlignment::Left ? 0 : alignment == HorizontalAlignment::Center ? 0.5f : 1;
}

float leadingShare(VerticalAlignment alignment)
{
    return alignment == VerticalAlignment::Top ? 0 : alignment == VerticalAlignment::Center ? 0.5f : 1;
}

/// Moves the origin onto a pixel of the window, where glyphs are not blurred by filtering.
Transform snapped(Transform toWorld, float pixelsPerPoint)
{
    // At 2 pixels per point, a tx of 10.3 becomes 20.6 pixels, rounds to 21 and returns as 10.5
    // points.
    toWorld.tx = std::round(toWorld.tx * pixelsPerPoint) / pixelsPerPoint;
    toWorld.ty = std::round(toWorld.ty * pixelsPerPoint) / pixelsPerPoint;
    return toWorld;
}

} // namespace

Label* Label::create(std::string text, std::string fontName, float fontSize, Size dimensions,
                     HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    Label* label = make<Label>(std::move(text), std::move(fontName), fontSize);
    label->setDimensions(dimensions);
    label->setHorizontalAlignment(horizontal);
    label->setVerticalAlignment(vertical);
    return label;
}

Label::Label(std::string text, std::string fontName, float fontSize)
    : _text(std::move(text)), _fontName(std::move(fontName)), _fontSize(fontSize)
{
    setAnchor({0.5f, 0.5f});
    layOut();
}

Size Label::measure(std::string_view text, float fontSize, float width)
{
    return TextLayout(decodeUtf8(text), fontSize, width).size();
}

void Label::setText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    layOut();
}

void Label::setFontSize(float points)
{
    if (std::exchange(_fontSize, points) != points)
        layOut();
}

void Label::setDimensions(Size dimensions)
{
    if (std::exchange(_dimensions, dimensions) != dimensions)
        layOut();
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment)
{
    _horizontal = alignment;
    // A default raster has 0 pixels per point, which draw() never produces, so its next comparison
    // fails and the runs are rebuilt. Line breaks do not depend on the alignment and stay.
    _raster = {};
}

void Label::setVerticalAlignment(VerticalAlignment alignment)
{
    _vertical = alignment;
    _raster = {};
}

void Label::setOutline(Outline outline)
{
    _outline = outline;
    _raster = {};
}

void Label::setColor(Color newColor)
{
    // The colour is baked into the quads, so a change must drop them. The comparison has to come
    // before the base class takes the new value.
    if (newColor != color())
        _raster = {};
    Node::setColor(newColor);
}

void Label::setOpacity(std::uint8_t newOpacity)
{
    if (newOpacity != opacity())
        _raster = {};
    Node::setOpacity(newOpacity);
}

void Label::layOut()
{
    // Only the width wraps the text; the height matters to box() and the alignment.
    _layout = TextLayout(decodeUtf8(_text), _fontSize, _dimensions.width);
    _raster = {};
    setContentSize(box());
}

Size Label::box() const
{
    const Size natural = textSize();
    return {_dimensions.width > 0 ? _dimensions.width : natural.width,
            _dimensions.height > 0 ? _dimensions.height : natural.height};
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    const float windowScale = renderer.pixelsPerPoint();
    if (_text.empty() || opacity() == 0 || _fontSize <= 0 || windowScale <= 0)
        return;

    // With a window scale of 2, a label scaled by 1.5 is built at 4 pixels per point, one scaled
    // by 1.2 at 2.
    const bool enlarged = std::hypot(toWorld.c, toWorld.d) > kEnlargedScale;
    const Raster raster{enlarged ? 2 * windowScale : windowScale, GlyphAtlas::shared().prepare(windowScale)};
    if (std::exchange(_raster, raster) != raster) {
        _runs.clear();
        // Runs are drawn in order, so all rims go in before the first fill; otherwise a rim could
        // cover its neighbour's fill.
        if (_outline.width > 0)
            addGlyphs(raster.pixelsPerPoint, _outline.width, premultiplied(_outline.color, opacity()));
        addGlyphs(raster.pixelsPerPoint, 0, premultiplied(fillColor(), opacity()));
    }

    const Transform toPoints{.a = 1 / raster.pixelsPerPoint, .d = 1 / raster.pixelsPerPoint};
    const Transform pixelsToWorld = snapped(toWorld, windowScale) * toPoints;
    for (const Run& run : _runs)
        renderer.draw(run.page, Blend{}, run.quads, pixelsToWorld);
}

void Label::addGlyphs(float pixelsPerPoint, float outlineWidth, Rgba color)
{
    GlyphAtlas& atlas = GlyphAtlas::shared();
    const Size room = box();
    // Here y points up. One line at size 24 is 29 high with its baseline 23.04 below its top;
    // centred in a box 100 high, that gives 100 - 35.5 - 23.04 = 41.46.
    float baseline =
        room.height - (room.height - textSize().height) * leadingShare(_vertical) - _layout.baseline();
    for (const TextLayout::Line& line : _layout.lines()) {
        const float left = (room.width - line.width) * leadingShare(_horizontal);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = atlas.glyph(_layout.characters()[i], _fontSize * pixelsPerPoint,
                                             outlineWidth * pixelsPerPoint);
            if (!glyph.page)
                continue;
            // Only the last run is ever extended, which keeps the drawing order: pages A, B, A
            // make three runs.
            if (_runs.empty() || _runs.back().page != glyph.page)
                _runs.push_back({glyph.page, {}});
            const Vec2 pen = Vec2{left + _layout.offsetOf(i), baseline} * pixelsPerPoint;
            const Rect area{glyph.area.origin + Vec2{std::round(pen.x), std::round(pen.y)}, glyph.area.size};
            _runs.back().quads.push_back(Quad::upright(area, color, glyph.uvTopLeft, glyph.uvBottomRight));
        }
        baseline -= _layout.lineHeight();
    }
}

} // namespace engine
