#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Scene/Node.h"
#include "Engine/Text/TextLayout.h"

namespace engine {

class Texture;

/// UTF-8 text in the node's colour, anchored at its middle. Its content size always fits its settings.
class Label : public Node {
public:
    static Label* create(std::string text = {}, std::string fontName = {}, float fontSize = kDefaultFontSize,
                         Size dimensions = {}, HorizontalAlignment horizontal = HorizontalAlignment::Center,
                         VerticalAlignment vertical = VerticalAlignment::Top);
    explicit Label(std::string text = {}, std::string fontName = {}, float fontSize = kDefaultFontSize);

    /// The size of such a text in points, wrapped at `width` unless that is 0.
    static Size measure(std::string_view text, float fontSize, float width = 0);

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    /// Only remembered: one font answers for every name.
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string name) { _fontName = std::move(name); }
    float fontSize() const { return _fontSize; }
    void setFontSize(float points);
    /// The box that the text is wrapped and aligned in. A side of 0 follows the text.
    /// Lines for which the box is too low are not cut off; they reach beyond it.
    Size dimensions() const { return _dimensions; }
    void setDimensions(Size dimensions);
    HorizontalAlignment horizontalAlignment() const { return _horizontal; }
    void setHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment verticalAlignment() const { return _vertical; }
    void setVerticalAlignment(VerticalAlignment alignment);
    Outline outline() const { return _outline; }
    void setOutline(Outline outline);

    /// The room that the text itself takes, whatever the dimensions.
    Size textSize() const { return _layout.size(); }
    const TextLayout& layout() const { return _layout; }

    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;
    std::string shownText() const override { return _text; }
    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    /// The colour that the glyphs are filled with.
    virtual Color fillColor() const { return color(); }

private:
    /// Neighbouring glyphs on one page of the atlas, placed in its pixels from the label's lower left corner.
    struct Run {
        const Texture* page = nullptr;
        std::vector<Quad> quads;
    };

    /// What the runs were built for.
    struct Raster {
        float pixelsPerPoint = 0;
        unsigned atlasGeneration = 0;

        bool operator==(const Raster&) const = default;
    };

    void layOut();
    Size box() const;
    void addGlyphs(float pixelsPerPoint, float outlineWidth, Rgba color);

    std::string _text;
    std::string _fontName;
    float _fontSize;
    Size _dimensions;
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Top;
    Outline _outline;

    TextLayout _layout;
    std::vector<Run> _runs;
    Raster _raster;
};

} // namespace engine
