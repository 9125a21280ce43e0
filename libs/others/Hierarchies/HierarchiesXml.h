#pragma once

#include <rapidxml/rapidxml.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace hierarchies {

using XmlNode = rapidxml::xml_node<char>;

/// One animation file read whole and parsed in place. The files may come from a download, so any bytes
/// give either a document or an empty one: never a crash, and memory in proportion to the file.
class XmlFile {
public:
    /// Larger files and deeper nesting are refused, the nesting because the parser recurses.
    static constexpr std::size_t kMaxBytes = 8 << 20;
    static constexpr int kMaxDepth = 64;

    /// A file that is missing, too large or not well formed reads as an empty document, with a warning.
    explicit XmlFile(const std::string& path);
    XmlFile(const XmlFile&) = delete;

    /// The first child of the document with that name, or null.
    XmlNode* root(const char* name) { return _document.first_node(name); }

private:
    std::string _text;
    rapidxml::xml_document<char> _document;
};

/// True when the text nests elements deeper than `limit` (or the parser could be led to believe so).
bool nestsDeeperThan(const std::string& text, int limit);

// Attribute readers: nothing when the attribute is missing. An empty value reads as 0, "" or false.

std::optional<std::string> textAttribute(const XmlNode& node, const char* name);
/// The leading integer, held to the range of an int; 0 when there is none.
std::optional<std::int32_t> intAttribute(const XmlNode& node, const char* name);
/// As `intAttribute`, but a value outside 0 to `max` counts as missing: such a count or index could
/// make a reader allocate without bound.
std::optional<std::uint32_t> countAttribute(const XmlNode& node, const char* name, std::uint32_t max);
/// Narrowed to a float, so "nan" gives a NaN.
std::optional<float> floatAttribute(const XmlNode& node, const char* name);
/// True exactly for "true".
std::optional<bool> boolAttribute(const XmlNode& node, const char* name);

} // namespace hierarchies
