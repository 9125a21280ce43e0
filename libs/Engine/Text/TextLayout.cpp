#include "Engine/Text/TextLayout.h"

#include "Engine/Text/Fonts.h"
#include "Engine/Text/Words.h"

#include <algorithm>

namespace engine {
namespace {

// As shares of the font size. This baseline centres a Chinese character in its line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.96f;
/// A text must fit a box of its own measured width, whatever was lost in rounding.
constexpr float kWidthTolerance = 0.05f;

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》〉」』】〕”’…—～·％,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（《〈「『【〔“‘￥([{$";
constexpr char32_t kFirstIdeographic = 0x2E80;

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\r';
}

bool isAmong(std::u32string_view set, char32_t c)
{
    return set.find(c) != set.npos;
}

/// Chinese breaks between any two characters, and Latin between words; neither strands its punctuation. Known
/// words of Chinese are kept whole as well (`Words`), unless one alone is wider than the line.
bool mayBreakBetween(char32_t before, char32_t after)
{
    if (isSpace(after) || isAmong(kNeverFirst, after) || isAmong(kNeverLast, before))
        return false;
    const bool afterHyphen = before == U'-' && (after < U'0' || after > U'9');
    return isSpace(before) || afterHyphen || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

} // namespace

TextLayout::TextLayout(std::u32string characters, float fontSize, float maxWidth)
    : _characters(std::move(characters)), _fontSize(fontSize), _offsets{0}
{
    for (const char32_t character : _characters)
        _offsets.push_back(_offsets.back() + Fonts::shared().advance(character) * fontSize);

    for (std::size_t begin = 0; begin <= _characters.size();) {
        const std::size_t end = std::min(_characters.find(U'\n', begin), _characters.size());
        addParagraph(begin, end, maxWidth);
        begin = end + 1;
    }
}

void TextLayout::addParagraph(std::size_t begin, std::size_t end, float maxWidth)
{
    do {
        const std::size_t lineEnd = maxWidth > 0 ? findLineEnd(begin, end, maxWidth) : end;
        // Spaces at a break hang beyond the line.
        std::size_t inkEnd = lineEnd;
        const bool full = lineEnd < end || (maxWidth > 0 && widthOf(begin, end) > maxWidth + kWidthTolerance);
        while (full && inkEnd > begin && isSpace(_characters[inkEnd - 1]))
            --inkEnd;
        _lines.push_back({begin, lineEnd, widthOf(begin, inkEnd)});
        begin = lineEnd;
    } while (begin < end);
}

std::size_t TextLayout::findLineEnd(std::size_t begin, std::size_t end, float maxWidth) const
{
    const Words& words = Words::shared();
    std::size_t lastBreak = begin;
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (mayBreakBetween(_characters[i - 1], _characters[i]) && !words.joins(_characters, i))
            lastBreak = i;
        if (!isSpace(_characters[i]) && widthOf(begin, i + 1) > maxWidth + kWidthTolerance)
            return lastBreak > begin ? lastBreak : i;
    }
    return end;
}

Size TextLayout::size() const
{
    if (_characters.empty())
        return {};
    return {std::ceil(std::ranges::max(_lines, {}, &Line::width).width), lineHeight() * float(_lines.size())};
}

float TextLayout::lineHeight() const
{
    return std::round(_fontSize * kLineHeight);
}

float TextLayout::baseline() const
{
    return _fontSize * kBaseline;
}

std::size_t TextLayout::lineOf(std::size_t index) const
{
    return std::size_t(std::ranges::upper_bound(_lines, index, {}, &Line::begin) - _lines.begin()) - 1;
}

float TextLayout::offsetOf(std::size_t index) const
{
    return widthOf(_lines[lineOf(index)].begin, index);
}

std::size_t TextLayout::indexAt(std::size_t line, float offset) const
{
    const std::size_t begin = _lines[line].begin;
    // The gap at a wrap belongs to the line below.
    const std::size_t last = line + 1 < _lines.size() ? _lines[line + 1].begin - 1 : _lines[line].end;
    std::size_t index = begin;
    while (index < last && (widthOf(begin, index) + widthOf(begin, index + 1)) / 2 < offset)
        ++index;
    return index;
}

} // namespace engine
