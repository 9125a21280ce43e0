/*
 * Reads a sheet file into named regions, turning its pixels into points. The helpers throw on the
 * first thing that is missing or malformed, and read catches that at the top, so a single bad
 * frame costs the whole sheet and no half-read one gets out.
 */
#include "Engine/Drawing/FrameSheet.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

#include <rapidxml/rapidxml.hpp>

#include <array>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

using Element = rapidxml::xml_node<>;

// The view points into the parsed text and lasts no longer than it. An empty attribute counts as
// missing.
std::string_view textOf(const Element& element, const char* name)
{
    const auto* attribute = element.first_attribute(name);
    if (!attribute || attribute->value_size() == 0)
        throw std::runtime_error(fmt::format("a <{}> has no {}", element.name(), name));
    return {attribute->value(), attribute->value_size()};
}

/// Reads `Count` numbers between commas, none of them negative, and divides them by `scale`.
template <std::size_t Count>
std::array<float, Count> numbersOf(const Element& element, const char* name, float scale = 1)
{
    // With a scale of 2, "4,8,20,10" becomes 2, 4, 10 and 5. Spaces are refused, since from_chars
    // skips none: "4, 8,20,10" fails at its second number.
    const std::string_view text = textOf(element, name);
    const char* const end = text.data() + text.size();
    const char* next = text.data();
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        const auto [stop, error] = std::from_chars(next, end, number);
        const bool isLast = &number == &numbers.back();
        // The last number must reach the end of the text and the others must stop at a comma, so
        // both too few and too many numbers fail.
        const bool endsWell = isLast ? stop == end : stop != end && *stop == ',';
        // from_chars also accepts words such as "inf" and "nan", hence the test for a finite
        // number.
        if (error != std::errc() || !endsWell || !std::isfinite(number) || number < 0)
            throw std::runtime_error(fmt::format("\"{}\" is no valid {}", text, name));
        number /= scale;
        next = isLast ? end : stop + 1;
    }
    return numbers;
}

FrameSheet::Region regionOf(const Element& frame, float scale)
{
    const auto [x, y, width, height] = numbersOf<4>(frame, "rect", scale);
    FrameSheet::Region region{{{x, y}, {width, height}}, std::nullopt};
    // Asked for first, because reading an attribute that is absent throws.
    if (frame.first_attribute("insets")) {
        const auto [left, top, right, bottom] = numbersOf<4>(frame, "insets", scale);
        region.insets = {left, top, right, bottom};
    }
    if (frame.first_attribute("blank")) {
        const std::string_view blank = textOf(frame, "blank");
        if (blank != "true" && blank != "false")
            throw std::runtime_error(fmt::format("\"{}\" is no valid blank", blank));
        region.blank = blank == "true";
    }
    return region;
}

// The text is taken by value because rapidxml parses in place: it writes into the string, and the
// names and values point into it. The string must therefore outlive the document.
FrameSheet parse(std::string text, const std::string& folder)
{
    rapidxml::xml_document<> document;
    document.parse<rapidxml::parse_validate_closing_tags>(text.data());
    const Element* root = document.first_node("Sheet");
    if (!root)
        throw std::runtime_error("there is no <Sheet>");

    FrameSheet sheet;
    sheet.picture = folder + std::string(textOf(*root, "texture"));
    if (root->first_attribute("scale"))
        sheet.scale = numbersOf<1>(*root, "scale")[0];
    // Checked before any frame is read, as each of their numbers is divided by the scale.
    if (sheet.scale == 0)
        throw std::runtime_error("the scale is 0");
    // Of two frames with the same name the first is kept, since emplace does not overwrite.
    for (const Element* frame = root->first_node("Frame"); frame; frame = frame->next_sibling("Frame"))
        sheet.regions.emplace(textOf(*frame, "name"), regionOf(*frame, sheet.scale));
    return sheet;
}

} // namespace

std::optional<FrameSheet> FrameSheet::read(const std::string& file)
{
    auto text = Files::shared().read(file);
    if (!text)
        return std::nullopt;
    try {
        // "ui/kit.xml" gives the folder "ui/". Without a slash, npos + 1 wraps to 0 and the folder
        // is empty.
        return parse(std::move(*text), file.substr(0, file.rfind('/') + 1));
    } catch (const std::exception& fault) {
        logWarning("{}: broken frame sheet: {}", file, fault.what());
        return std::nullopt;
    }
}

} // namespace engine
