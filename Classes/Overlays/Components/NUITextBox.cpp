/*
 * Lays text out as label and picture children, with "##" markers in the text that change the
 * colour or insert a picture. `create` sets the font and the width, which `layOut` needs, and
 * `layOut` then cuts the text into tokens, joins characters into words and places the tokens in
 * order. The placing methods share a pen, `_x` and `_y`, that starts at 0, moves right and then
 * down, so `_y` is never above 0. They also share `_color`, which a colour marker sets for the
 * labels after it.
 */
#include "Overlays/Components/NUITextBox.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Text/Words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kMarker = "##";
constexpr const char* kPictureSheet = "ui/programmable.plist";

/// Marks that stay at the end of a line even when they overflow it.
constexpr std::array<std::string_view, 14> kNoLineStart = {"，", "。", "：", "；", "！", "？", "”",
                                                           "‘",  " ",  ",",  ".",  ";",  "!",  "?"};

float whole(float value)
{
    // Cuts towards zero, so 10.7 gives 10 and -10.7 gives -10.
    return std::trunc(value);
}

/// The length of the UTF-8 sequence that a lead byte starts; 1 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead)
{
    // The leading bits of the first byte tell the length: 0xE4 is no match here, but under the
    // mask 0xF0 it gives 0xE0, so its sequence has 3 bytes.
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    if ((lead & 0xFC) == 0xF8)
        return 5;
    if ((lead & 0xFE) == 0xFC)
        return 6;
    return 1;
}

/// "##" with more text after it; at the very end it is plain text.
bool markerAt(std::string_view text, std::size_t i)
{
    return text.substr(i, kMarker.size()) == kMarker && i + kMarker.size() < text.size();
}

/// Reads "(r,g,b)" into `color`; a component after a missing comma keeps its value.
void readColor(std::string_view arguments, engine::Color& color)
{
    // "300,-5,7" gives 255, 0 and 7 after clamping; "255,0" sets red and green and leaves blue as
    // it was.
    std::array<std::uint8_t*, 3> components = {&color.r, &color.g, &color.b};
    for (std::uint8_t* component : components) {
        // `from_chars` leaves the value alone when it cannot read a number, so such a component
        // becomes 0.
        int value = 0;
        std::from_chars(arguments.data(), arguments.data() + arguments.size(), value);
        *component = std::uint8_t(std::clamp(value, 0, 255));
        const std::size_t comma = arguments.find(',');
        if (comma == std::string_view::npos)
            return;
        arguments.remove_prefix(comma + 1);
    }
}

/// What lies between the parentheses of "##X(...)##".
std::string_view argumentsOf(std::string_view marker)
{
    // Skips "##", the kind letter and the opening parenthesis, so "##C(255,0,0)##" gives
    // "255,0,0". Without a closing parenthesis, the rest of the marker is returned.
    marker.remove_prefix(std::min<std::size_t>(4, marker.size()));
    const std::size_t close = marker.find(')');
    return close == std::string_view::npos ? marker : marker.substr(0, close);
}

/// A token of one character written in more than one byte, such as a Chinese one.
bool isWideCharacter(const std::string& token)
{
    // The length has to match the whole token, so a sequence cut short by the end of the text does
    // not count.
    return !token.empty() && (token[0] & 0x80) && sequenceLength(static_cast<unsigned char>(token[0])) == token.size();
}

/// Characters that together spell a known word become one token, so that the word moves to the next line
/// whole.
std::vector<std::string> joinWords(std::vector<std::string> tokens)
{
    const engine::Words& words = engine::Words::shared();
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < tokens.size();) {
        // Collects the unbroken run of wide characters from `i` up to `end`; any other token
        // passes through unchanged.
        std::size_t end = i;
        std::u32string run;
        while (end < tokens.size() && isWideCharacter(tokens[end]))
            run += engine::decodeUtf8(tokens[end++]);
        if (end == i) {
            joined.push_back(std::move(tokens[i++]));
            continue;
        }
        std::string word = std::move(tokens[i]);
        for (std::size_t k = i + 1; k < end; ++k) {
            // `run` gets the characters in the order of their tokens, so k - i is the place in
            // `run` of token `k`. If it does not join, the word so far is finished and this
            // character starts the next one.
            if (words.joins(run, k - i)) {
                word += tokens[k];
            } else {
                joined.push_back(std::exchange(word, std::move(tokens[k])));
            }
        }
        joined.push_back(std::move(word));
        i = end;
    }
    return joined;
}

} // namespace

std::vector<std::string> NUITextBox::tokenize(std::string_view text)
{
    // "ab cd##C(255,0,0)##e" becomes "ab ", "cd", "##C(255,0,0)##" and "e". Colour and picture
    // markers stay whole here and are read in `layOut`.
    std::vector<std::string> tokens;
    std::string word;
    auto emitWord = [&] {
        if (!word.empty())
            tokens.push_back(std::exchange(word, {}));
    };
    for (std::size_t i = 0; i < text.size();) {
        const char byte = text[i];
        if (byte & 0x80) {
            emitWord();
            const std::size_t length = sequenceLength(static_cast<unsigned char>(byte));
            // `substr` stops at the end of the text, so a cut-off sequence gives a shorter token,
            // and `i` may then pass the end, which ends the loop.
            tokens.emplace_back(text.substr(i, length));
            i += length;
        } else if (markerAt(text, i)) {
            // "##" closes a marker that is being collected, and otherwise opens one.
            const bool closes = !word.empty() && word.front() == '#';
            if (closes) {
                word += kMarker;
                emitWord();
            } else {
                emitWord();
                word = kMarker;
            }
            i += kMarker.size();
        } else if (byte == ' ' && !word.empty()) {
            // The space stays with the word before it, so the next word can wrap without a leading
            // gap. It ends a marker as well, so marker arguments cannot hold spaces.
            word += ' ';
            emitWord();
            ++i;
        } else if (byte == ' ' || byte == '\n') {
            emitWord();
            tokens.emplace_back(1, byte);
            ++i;
        } else if (byte == '\t' && word.empty()) {
            // A tab is dropped only where no word has begun; inside a word it is kept by the
            // branch below.
            ++i;
        } else {
            word += byte;
            ++i;
        }
    }
    // Emits the last word, and also a marker at the very end of the text, whose closing "##" was
    // collected as plain characters.
    emitWord();
    return tokens;
}

NUITextBox::NUITextBox() : _globalScale(1 / engine::Director::shared().contentScale()) {}

NUITextBox* NUITextBox::create(const std::string& text, const std::string& fontName, float fontSize,
                               engine::Size dimensions)
{
    auto* box = engine::make<NUITextBox>();
    box->_fontName = fontName;
    box->_fontSize = fontSize;
    // Only the width is used; the height comes from the laid-out text.
    box->_width = dimensions.width;
    box->layOut(text);
    return box;
}

void NUITextBox::layOut(const std::string& text)
{
    _x = 0;
    _y = 0;
    _lineHeight = 0;
    _color = engine::Color{255, 255, 255};
    // The height of a line break in layout units: a font size of 24 at a content scale of 2 gives
    // 12.
    const float lineFeed = _fontSize / engine::Director::shared().contentScale();
    for (const std::string& token : joinWords(tokenize(text))) {
        if (token == "\n") {
            _y = whole(_y - lineFeed);
            _x = 0;
        } else if (token.starts_with(kMarker)) {
            const char kind = token.size() > 2 ? token[2] : '\0';
            if (kind == 'C')
                readColor(argumentsOf(token), _color);
            else if (kind == 'I')
                placePicture(std::string(argumentsOf(token)));
        } else {
            placeLabel(token);
        }
    }
    // `_y` is 0 or less, so subtracting it adds the distance moved down: a line height of 20 after
    // a drop to -40 gives 60.
    setContentSize({_width, _lineHeight - _y});
}

void NUITextBox::placePicture(const std::string& frameName)
{
    // The sheet has to be in the cache before its frame is looked up by name.
    engine::SpriteFrameCache::shared().addSheet(kPictureSheet);
    engine::Sprite* picture = engine::Sprite::createWithFrameName(frameName);
    // A picture without height would make the division below fail; it is left out and the pen
    // stays where it is.
    if (!picture || picture->contentSize().height <= 0)
        return;
    // Fits the picture to the text height: 48 high, with a font size of 24 and a content scale of
    // 2, it is scaled by 12 / 48 = 0.25.
    const float scale = _fontSize / engine::Director::shared().contentScale() / picture->contentSize().height;
    picture->setAnchor({0, 1});
    picture->setPosition({_x, _y});
    picture->setScale(scale);
    addChild(picture);
    // Pictures do not wrap themselves; the next label sees the advanced pen and wraps if it has
    // to.
    _x = whole(_x + picture->contentSize().width * scale);
}

void NUITextBox::placeLabel(const std::string& token)
{
    engine::Label* label = engine::Label::create(token, _fontName, _fontSize);
    const engine::Size size = label->contentSize();
    const bool staysOnLine = std::ranges::find(kNoLineStart, token) != kNoLineStart.end();
    // In a width of 200 with the pen at 190, a label 20 wide would end at 210, so it starts a new
    // line and leaves the pen at 20. A comma of the same width would stay and overflow.
    if (whole(_x + size.width) > _width && !staysOnLine) {
        _y = whole(_y - size.height);
        label->setPosition({0, _y});
        _x = whole(size.width);
    } else {
        label->setPosition({_x, _y});
        _x = whole(_x + size.width);
        _lineHeight = size.height;
    }
    label->setAnchor({0, 1});
    label->setColor(_color);
    addChild(label);
}
