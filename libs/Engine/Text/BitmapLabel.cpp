#include "Engine/Text/BitmapLabel.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"
#include "Engine/Services/Files.h"

#include <charconv>
#include <map>
#include <sstream>

namespace engine {
namespace {

constexpr float kLargestLength = 256;

struct Look {
    float size = kDefaultFontSize;
    Color fill = kWhite;
    Outline outline{.width = 2};
};

bool parse(std::string_view text, float& length)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    const bool valid = error == std::errc{} && end == text.end() && value >= 0 && value <= kLargestLength;
    if (valid)
        length = value;
    return valid;
}

bool parse(std::string_view text, Color& color)
{
    unsigned rgb = 0;
    if (text.size() != std::string_view("#RRGGBB").size() || text.front() != '#' ||
        std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end())
        return false;
    color = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    return true;
}

bool applyWord(std::string_view word, Look& look)
{
    const auto sets = [word](std::string_view key, auto& field) {
        return word.starts_with(key) && parse(word.substr(key.size()), field);
    };
    return sets("size=", look.size) || sets("color=", look.fill) || sets("outline=", look.outline.width) ||
           sets("outlineColor=", look.outline.color);
}

Look readLook(const std::string& name)
{
    Look look;
    if (name.empty())
        return look;
    std::istringstream words(Files::shared().read(name).value_or(""));
    for (std::string word; words >> word;) {
        if (!applyWord(word, look)) {
            logWarning("{}: cannot make sense of \"{}\"", name, word);
            break;
        }
    }
    return look;
}

const Look& lookNamed(const std::string& name)
{
    auto& looks = service<std::map<std::string, Look>>();
    auto known = looks.find(name);
    if (known == looks.end())
        known = looks.emplace(name, readLook(name)).first;
    return known->second;
}

} // namespace

BitmapLabel* BitmapLabel::create(std::string text, std::string fontFile)
{
    return make<BitmapLabel>(std::move(text), std::move(fontFile));
}

BitmapLabel::BitmapLabel(std::string text, std::string fontFile) : Label(std::move(text))
{
    setFontFile(std::move(fontFile));
}

void BitmapLabel::setFontFile(std::string name)
{
    const Look& look = lookNamed(name);
    _fill = look.fill;
    setFontName(std::move(name));
    setFontSize(look.size);
    setOutline(look.outline);
}

Color BitmapLabel::fillColor() const
{
    const auto tinted = [](int fill, int tint) { return std::uint8_t(fill * tint / 255); };
    return {tinted(_fill.r, color().r), tinted(_fill.g, color().g), tinted(_fill.b, color().b)};
}

} // namespace engine
