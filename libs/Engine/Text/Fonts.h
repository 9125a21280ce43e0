#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the top left corner.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The game's typeface: a list of font files, of which the first that has a character draws it.
/// A file that cannot be read is reported once, and so is a character that no file has.
class Fonts {
public:
    static Fonts& shared();
    Fonts();

    /// For a host whose fonts lie elsewhere. Call it before any text is laid out.
    void setFiles(std::vector<std::string> paths);

    /// How far the character moves the pen, as a share of the font size.
    float advance(char32_t character) { return find(character).advance; }
    /// With an outline width the shape is grown by so many pixels all round.
    GlyphBitmap render(char32_t character, float pixelSize, float outlineWidth);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    /// Without a face, nothing is drawn.
    struct Source {
        FT_FaceRec_* face = nullptr;
        unsigned index = 0;
        float advance = 0;
    };

    void openFiles();
    const Source& find(char32_t character);
    Source search(char32_t character);

    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::vector<std::string> _unopened;
    std::vector<std::unique_ptr<FT_FaceRec_, Closer>> _faces;
    std::unordered_map<char32_t, Source> _sources;
};

} // namespace engine
