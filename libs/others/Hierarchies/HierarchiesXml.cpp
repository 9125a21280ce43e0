#include "others/Hierarchies/HierarchiesXml.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace hierarchies {
namespace {

// Where the construct that starts at `from` ends (just past `closing`), or npos.
std::size_t skipPast(const std::string& text, std::size_t from, const char* closing)
{
    const std::size_t at = text.find(closing, from);
    return at == std::string::npos ? at : at + std::strlen(closing);
}

// Past the '>' of the tag that starts at `from`, skipping quoted values; sets `selfClosing`.
std::size_t skipTag(const std::string& text, std::size_t from, bool& selfClosing)
{
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            selfClosing = text[i - 1] == '/';
            return i + 1;
        }
    }
    return std::string::npos;
}

} // namespace

bool nestsDeeperThan(const std::string& text, int limit)
{
    int depth = 0;
    for (std::size_t i = text.find('<'); i != std::string::npos && i < text.size(); i = text.find('<', i)) {
        if (text.compare(i, 4, "<!--") == 0) {
            i = skipPast(text, i, "-->");
        } else if (text.compare(i, 9, "<![CDATA[") == 0) {
            i = skipPast(text, i, "]]>");
        } else if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
            i = skipPast(text, i, ">");
        } else if (text.compare(i, 2, "</") == 0) {
            depth = std::max(0, depth - 1);
            i = skipPast(text, i, ">");
        } else {
            bool selfClosing = false;
            i = skipTag(text, i + 1, selfClosing);
            if (!selfClosing && ++depth > limit)
                return true;
        }
    }
    return false;
}

XmlFile::XmlFile(const std::string& path)
{
    auto& files = engine::Files::shared();
    std::optional<std::string> bytes = files.exists(path) ? files.read(path) : std::nullopt;
    if (!bytes) {
        engine::logWarning("{}: no such animation file", path);
        return;
    }
    if (bytes->size() > kMaxBytes) {
        engine::logWarning("{}: larger than {} bytes", path, kMaxBytes);
        return;
    }
    if (nestsDeeperThan(*bytes, kMaxDepth)) {
        engine::logWarning("{}: nested deeper than {} elements", path, kMaxDepth);
        return;
    }
    _text = std::move(*bytes);
    _text.append(2, '\0');
    try {
        _document.parse<0>(_text.data());
    } catch (const rapidxml::parse_error& error) {
        const auto offset = std::clamp<std::ptrdiff_t>(error.where<char>() - _text.data(), 0, _text.size());
        engine::logWarning("{}:{}: {}", path, std::count(_text.begin(), _text.begin() + offset, '\n') + 1,
                           error.what());
        _document.clear();
    }
}

std::optional<std::string> textAttribute(const XmlNode& node, const char* name)
{
    const auto* attribute = node.first_attribute(name);
    if (!attribute)
        return std::nullopt;
    return std::string(attribute->value(), attribute->value_size());
}

std::optional<std::int32_t> intAttribute(const XmlNode& node, const char* name)
{
    const auto* attribute = node.first_attribute(name);
    if (!attribute)
        return std::nullopt;
    const long value = std::strtol(attribute->value(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

std::optional<std::uint32_t> countAttribute(const XmlNode& node, const char* name, std::uint32_t max)
{
    const std::optional<std::int32_t> value = intAttribute(node, name);
    if (!value || *value < 0 || std::uint32_t(*value) > max)
        return std::nullopt;
    return std::uint32_t(*value);
}

std::optional<float> floatAttribute(const XmlNode& node, const char* name)
{
    const auto* attribute = node.first_attribute(name);
    if (!attribute)
        return std::nullopt;
    const double value = std::strtod(attribute->value(), nullptr);
    // Beyond the range of a float the narrowing itself would be undefined.
    if (std::isfinite(value) && std::abs(value) > FLT_MAX)
        return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

std::optional<bool> boolAttribute(const XmlNode& node, const char* name)
{
    const std::optional<std::string> text = textAttribute(node, name);
    if (!text)
        return std::nullopt;
    return *text == "true";
}

} // namespace hierarchies
