/*
 * Reads the text of an attribute as a typed value. The readers share one strict parser that must
 * use up the whole text, and each of them ends in reject, which throws, when the text does not
 * fit.
 */
#include "Engine/SceneFile/Property.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace engine {
namespace {

template <class T, class... Base>
std::optional<T> parse(std::string_view text, Base... base)
{
    T value{};
    const char* const end = text.data() + text.size();
    // Unlike many parsers, from_chars takes no leading space or plus sign, and it reports values
    // outside the range of T as errors.
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    // Text left over, as in "12px", is an error. The check for finite values is needed because
    // "inf" and "nan" are valid input for floats.
    if (error != std::errc{} || stop != end || !std::isfinite(double(value)))
        return std::nullopt;
    return value;
}

std::vector<std::string_view> splitAtCommas(std::string_view text)
{
    // The parts are views into the text, which must outlive them. There is at least one part, so
    // callers may use front and back; "1,,2" gives an empty one in the middle.
    std::vector<std::string_view> parts;
    for (std::size_t comma; (comma = text.find(',')) != text.npos; text.remove_prefix(comma + 1))
        parts.push_back(text.substr(0, comma));
    parts.push_back(text);
    return parts;
}

std::optional<float> parseLength(std::string_view text, float whole)
{
    const std::size_t sign = text.find('%');
    if (sign == text.npos)
        return parse<float>(text);

    std::string_view rest = text.substr(sign + 1);
    // The parser would refuse the plus sign of "50%+20".
    if (rest.starts_with('+'))
        rest.remove_prefix(1);
    const auto percent = parse<float>(text.substr(0, sign));
    const auto offset = rest.empty() ? 0.0f : parse<float>(rest);
    if (!percent || !offset)
        return std::nullopt;
    // With a whole of 200, "50%-20" gives 200 * 50 / 100 - 20 = 80.
    return whole * *percent / 100 + *offset;
}

} // namespace

bool Property::flag() const
{
    if (text != "true" && text != "false")
        reject("true or false");
    return text == "true";
}

float Property::number() const
{
    return numbers(1)[0];
}

int Property::integer() const
{
    const auto value = parse<int>(text);
    if (!value)
        reject("a whole number");
    return *value;
}

std::vector<float> Property::numbers(std::size_t count) const
{
    const auto parts = splitAtCommas(text);
    std::vector<float> values;
    for (const std::string_view part : parts) {
        if (const auto value = parse<float>(part))
            values.push_back(*value);
    }
    // Both counts matter: "1,x,2" has two valid numbers but three parts.
    if (parts.size() != count || values.size() != count)
        reject(count == 1 ? "a number" : fmt::format("{} numbers", count));
    return values;
}

Vec2 Property::point() const
{
    const auto parts = splitAtCommas(text);
    const auto x = parseLength(parts.front(), container.width);
    const auto y = parseLength(parts.back(), container.height);
    // A single part has been read as both x and y by now, and is refused here by the number of
    // parts.
    if (parts.size() != 2 || !x || !y)
        reject("two numbers or percentages");
    return {*x, *y};
}

Size Property::size() const
{
    const Vec2 corner = point();
    // Tested after percentages are resolved, so "50%-200" fails in a container 300 wide. Zero is
    // allowed.
    if (corner.x < 0 || corner.y < 0)
        reject("a size");
    return {corner.x, corner.y};
}

Vec2 Property::factors() const
{
    const auto values = numbers(text.find(',') == text.npos ? 1 : 2);
    // With a single number, front and back are the same element.
    return {values.front(), values.back()};
}

Color Property::color() const
{
    const bool shaped = text.size() == 7 && text[0] == '#';
    const auto rgb = shaped ? parse<unsigned>(std::string_view(text).substr(1), 16) : std::nullopt;
    if (!rgb)
        reject("a colour");
    // The casts keep the lowest eight bits: "#FF8000" gives 255, 128 and 0.
    return {std::uint8_t(*rgb >> 16), std::uint8_t(*rgb >> 8), std::uint8_t(*rgb)};
}

std::uint8_t Property::byte() const
{
    const auto value = parse<std::uint8_t>(text);
    if (!value)
        reject("a whole number from 0 to 255");
    return *value;
}

void Property::reject(const std::string& expected) const
{
    throw SceneFileError(fmt::format("{}=\"{}\" is not {}", name, text, expected));
}

} // namespace engine
