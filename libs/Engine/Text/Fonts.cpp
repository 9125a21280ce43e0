#include "Engine/Text/Fonts.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/WorkCounters.h"
#include "Engine/Base/Service.h"
#include "Engine/Text/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr const char* kMainFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
/// Keeps layouts plausible when no font could be read.
constexpr float kAdvanceWithoutFont = 0.5f;
constexpr unsigned kMissingGlyphIndex = 0;

FT_Pos toSixtyFourths(float pixels)
{
    return std::lround(pixels * 64);
}

bool isInvisible(char32_t c)
{
    const bool zeroWidth = (c >= 0x200B && c <= 0x200F) || c == 0xFEFF;
    const bool variationSelector = c >= 0xFE00 && c <= 0xFE0F;
    return isControlCharacter(c) || zeroWidth || variationSelector;
}

void grow(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, toSixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside*/ false, /*destroy*/ true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{int(source.width), int(source.rows), glyph.left, glyph.top, {}};
    bitmap.coverage.resize(std::size_t(source.width) * source.rows);
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(source.buffer + y * source.pitch, bitmap.width,
                    bitmap.coverage.begin() + y * bitmap.width);
    return bitmap;
}

unsigned long readFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    // A count of nought asks whether the offset can be reached.
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    const ssize_t read = ::pread(int(stream->descriptor.value), buffer, count, off_t(offset));
    return read > 0 ? static_cast<unsigned long>(read) : 0;
}

void closeFont(FT_Stream stream)
{
    ::close(int(stream->descriptor.value));
    delete stream;
}

/// Given the file's name, FreeType maps the whole font, and every table or glyph it reads maps the pages
/// around it too: megabytes of a large Chinese font for the few glyphs that a game shows. Through a
/// stream that reads, only the tables that FreeType keeps stay in memory.
FT_Error openFace(FT_Library library, const std::string& path, FT_Face* face)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat about {};
    if (file < 0 || ::fstat(file, &about) != 0) {
        if (file >= 0)
            ::close(file);
        return FT_Err_Cannot_Open_Resource;
    }
    auto* stream = new FT_StreamRec{};
    stream->descriptor.value = file;
    stream->size = static_cast<unsigned long>(about.st_size);
    stream->read = readFont;
    stream->close = closeFont;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = stream;
    // FreeType closes the stream with the face, or at once if it cannot open one.
    return FT_Open_Face(library, &arguments, 0, face);
}

} // namespace

void Fonts::Closer::operator()(FT_Library library) const
{
    FT_Done_FreeType(library);
}

void Fonts::Closer::operator()(FT_Face face) const
{
    FT_Done_Face(face);
}

Fonts& Fonts::shared()
{
    return service<Fonts>();
}

Fonts::Fonts() : _unopened{kMainFont, kFallbackFont}
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0)
        _library.reset(library);
}

void Fonts::setFiles(std::vector<std::string> paths)
{
    _sources.clear();
    _faces.clear();
    _unopened = std::move(paths);
}

void Fonts::openFiles()
{
    for (const std::string& path : _unopened) {
        FT_Face face = nullptr;
        const bool opened = openFace(_library.get(), path, &face) == 0;
        std::unique_ptr<FT_FaceRec_, Closer> owner(opened ? face : nullptr);
        if (opened && FT_IS_SCALABLE(face))
            _faces.push_back(std::move(owner));
        else
            logWarning("{}: the font is missing or cannot be read", path);
    }
    _unopened.clear();
}

const Fonts::Source& Fonts::find(char32_t character)
{
    auto known = _sources.find(character);
    if (known == _sources.end())
        known = _sources.emplace(character, search(character == U'\t' ? U' ' : character)).first;
    return known->second;
}

Fonts::Source Fonts::search(char32_t character)
{
    if (isInvisible(character))
        return {};
    openFiles();
    if (_faces.empty())
        return {.advance = kAdvanceWithoutFont};

    const auto sourceIn = [](FT_Face face, unsigned index) {
        FT_Fixed units = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units);
        return Source{face, index, float(units) / face->units_per_EM};
    };
    for (const auto& face : _faces) {
        if (const unsigned index = FT_Get_Char_Index(face.get(), character))
            return sourceIn(face.get(), index);
    }
    logWarning("no font has a glyph for U+{:04X}", std::uint32_t(character));
    return sourceIn(_faces.front().get(), kMissingGlyphIndex);
}

GlyphBitmap Fonts::render(char32_t character, float pixelSize, float outlineWidth)
{
    WorkCounters::count(WorkCounters::shared().glyphsRendered);
    const Source& source = find(character);
    FT_Glyph glyph = nullptr;
    // Unhinted, so that the shapes keep to a layout that knows nothing of pixels.
    if (!source.face || FT_Set_Char_Size(source.face, 0, toSixtyFourths(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(source.face->glyph, &glyph) != 0)
        return {};

    if (outlineWidth > 0)
        grow(glyph, outlineWidth);
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy*/ true) == 0)
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace engine
