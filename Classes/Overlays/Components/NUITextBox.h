#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Scene/Layer.h"

#include <string>
#include <string_view>
#include <vector>

/// A block of text that wraps at a width: Chinese between any two characters, Latin between words, and
/// closing punctuation never at the start of a line. The text carries its own colours and pictures:
/// ##C(r,g,b)## changes the colour (white at first), ##I(frame)## shows a frame of "ui/programmable.plist".
///
/// The text hangs down from the box's origin; its content size is (width, height of the text).
class NUITextBox : public engine::Layer {
public:
    /// Only the width of `dimensions` counts.
    static NUITextBox* create(const std::string& text, const std::string& fontName, float fontSize,
                              engine::Size dimensions);
    NUITextBox();

    virtual float getGlobalScale() const { return _globalScale; }
    virtual void setGlobalScale(float scale) { _globalScale = scale; }
    /// For later layouts.
    void setFont(const std::string& fontName) { _fontName = fontName; }

    /// The pieces that are laid out one by one: a word with its trailing space, one character, a space, a
    /// line feed or a marker.
    static std::vector<std::string> tokenize(std::string_view text);

private:
    void layOut(const std::string& text);
    void placePicture(const std::string& frameName);
    void placeLabel(const std::string& token);

    std::string _fontName;
    float _fontSize = 0;
    float _width = 0;
    float _globalScale;

    // Where the next piece goes while laying out.
    float _x = 0;
    float _y = 0;
    float _lineHeight = 0;
    engine::Color _color;
};
