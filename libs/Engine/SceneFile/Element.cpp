/*
 * Reads an XML file into a tree of elements that own their text and know their file and line.
 * `readElements` loads the text, parses it in place and lets the converter copy the result, so
 * nothing returned points into the buffer. Faults of the file itself are warned about here, while
 * `required` and `expect` throw and leave it to `Place::attempt` to add the place.
 */
#include "Engine/SceneFile/Element.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>

namespace engine {
namespace {

/// Copies a parsed document into elements, turning addresses in its text into lines.
class Converter {
public:
    // Parsing overwrites parts of the text, so the line ends are noted before it.
    Converter(const std::string& path, const std::string& text) : _path(path)
    {
        // Addresses are kept, not offsets, so the text must neither move nor be freed while the
        // converter is in use. In "<A\n b='1'/>" the parser ends the name by writing a zero over
        // the line break, which could not be found afterwards.
        for (const char& character : text) {
            if (character == '\n')
                _lineEnds.push_back(&character);
        }
    }

    Place placeOf(const char* address) const
    {
        return {_path, 1 + int(std::ranges::lower_bound(_lineEnds, address) - _lineEnds.begin())};
    }

    Element convert(const rapidxml::xml_node<>& node) const
    {
        Element element{node.name(), placeOf(node.name()), {}, {}};
        // An attribute that is written twice keeps its last value, since `set` replaces.
        for (auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute())
            element.set({attribute->name(), attribute->value(), placeOf(attribute->name())});
        for (auto* child = node.first_node(); child; child = child->next_sibling()) {
            if (child->type() == rapidxml::node_element)
                element.children.push_back(convert(*child));
            else
                placeOf(child->value()).warn("text outside an attribute");
        }
        return element;
    }

private:
    std::string _path;
    std::vector<const char*> _lineEnds;
};

} // namespace

std::string Place::text() const
{
    return fmt::format("{}:{}", file, line);
}

void Place::warn(std::string_view fault) const
{
    logWarning("{}: {}", text(), fault);
}

const Attribute* Element::find(std::string_view attribute) const
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string Element::text(std::string_view attribute) const
{
    const Attribute* found = find(attribute);
    return found ? found->text : std::string();
}

Property Element::required(std::string_view attribute, Size container) const
{
    const Attribute* found = find(attribute);
    if (!found)
        throw SceneFileError(fmt::format("<{}> needs the attribute \"{}\"", name, attribute));
    return found->property(container);
}

void Element::expect(std::string_view elementName, std::initializer_list<std::string_view> allowed) const
{
    if (name != elementName)
        throw SceneFileError(fmt::format("<{}> stands where <{}> belongs", name, elementName));
    // Only surplus attributes are refused; a listed one may be absent.
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(allowed, attribute.name) == allowed.end())
            throw SceneFileError(fmt::format("<{}> has no attribute \"{}\"", name, attribute.name));
    }
}

void Element::set(const Attribute& attribute)
{
    // This erases from the list, so the argument must not be one of this element's own attributes,
    // and pointers from `find` are void afterwards.
    take(attribute.name);
    attributes.push_back(attribute);
}

std::optional<Attribute> Element::take(std::string_view attribute)
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end())
        return std::nullopt;
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

std::optional<Element> readElements(const std::string& path)
{
    // Asked first, since the file service's own warning can be switched off.
    std::optional<std::string> text = Files::shared().exists(path) ? Files::shared().read(path) : std::nullopt;
    if (!text) {
        logWarning("{}: the scene file is missing", path);
        return std::nullopt;
    }

    const Converter converter(path, *text);
    rapidxml::xml_document<> document;
    try {
        document.parse<rapidxml::parse_validate_closing_tags>(text->data());
    } catch (const rapidxml::parse_error& error) {
        // The parser reports an address in the same buffer, which gives the line of the fault.
        converter.placeOf(error.where<char>()).warn(error.what());
        return std::nullopt;
    }

    const auto* root = document.first_node();
    if (!root || root->type() != rapidxml::node_element || root->next_sibling()) {
        Place{path, 1}.warn("there must be exactly one root element");
        return std::nullopt;
    }
    return converter.convert(*root);
}

} // namespace engine
