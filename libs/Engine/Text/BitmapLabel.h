#pragma once

#include "Engine/Text/Label.h"

namespace engine {

/// A label whose look comes from a ".fnt" file, and which the node's colour only tints.
/// The file holds words such as `size=28 color=#D9A441 outline=2 outlineColor=#26221F`, each optional.
class BitmapLabel : public Label {
public:
    static BitmapLabel* create(std::string text = {}, std::string fontFile = {});
    explicit BitmapLabel(std::string text = {}, std::string fontFile = {});

    const std::string& fontFile() const { return fontName(); }
    /// No name, or a file that is missing, gives white text with an ink outline.
    void setFontFile(std::string name);

protected:
    Color fillColor() const override;

private:
    Color _fill;
};

} // namespace engine
