#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Text/TextStyle.h"

#include <string>
#include <vector>

namespace engine {

/// A text broken into lines. It is measured in points, so it is the same in a window of any size.
class TextLayout {
public:
    /// The characters from `begin` up to `end`. A line feed belongs to no line.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    TextLayout() : TextLayout({}, kDefaultFontSize, 0) {}
    /// Wraps at `maxWidth` unless that is 0.
    TextLayout(std::u32string characters, float fontSize, float maxWidth);

    const std::u32string& characters() const { return _characters; }
    /// Never empty: an empty text has one empty line.
    const std::vector<Line>& lines() const { return _lines; }
    /// Zero for an empty text.
    Size size() const;
    float lineHeight() const;
    /// How far a line's baseline lies below its top.
    float baseline() const;

    /// The line of the gap before the character `index`, and that gap's distance from the line's start.
    std::size_t lineOf(std::size_t index) const;
    float offsetOf(std::size_t index) const;
    /// The gap in a line that is nearest to a distance from its start.
    std::size_t indexAt(std::size_t line, float offset) const;

private:
    float widthOf(std::size_t begin, std::size_t end) const { return _offsets[end] - _offsets[begin]; }
    void addParagraph(std::size_t begin, std::size_t end, float maxWidth);
    std::size_t findLineEnd(std::size_t begin, std::size_t end, float maxWidth) const;

    std::u32string _characters;
    float _fontSize;
    /// Where each character starts, and the last one ends, were they all on one line.
    std::vector<float> _offsets;
    std::vector<Line> _lines;
};

} // namespace engine
