/*
 * Rewrites elements until only node kinds and timelines are left. `expand` swaps any other element
 * for the body of the template file of that name and expands the result again; node kinds get
 * their style and then their colours. An element that cannot be expanded is reported and left out
 * by its parent, together with its children.
 */
#include "Engine/SceneFile/Kit.h"

#include "Engine/SceneFile/NodeKinds.h"
#include "Engine/Services/Files.h"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr int kMaxTemplateDepth = 8;

/// Replaces each "{parameter}". A fault in the result is then blamed on whoever gave the value.
void substitute(Attribute& attribute, const Element& arguments)
{
    std::string& text = attribute.text;
    // With a = "x" and no b, "{a}-{b}" becomes "x-{b}": unknown names and unclosed braces stay as
    // they are. The search goes on behind the inserted text, so a value containing "{a}" is not
    // filled in again and cannot loop.
    for (std::size_t open = 0; (open = text.find('{', open)) != text.npos;) {
        const std::size_t close = text.find('}', open);
        const Attribute* argument =
            close == text.npos ? nullptr : arguments.find(text.substr(open + 1, close - open - 1));
        if (!argument) {
            ++open;
            continue;
        }
        text.replace(open, close - open + 1, argument->text);
        open += argument->text.size();
        attribute.place = argument->place;
    }
}

/// Fills a template's body in. False when the element's `if` leaves it out.
bool fillIn(Element& element, const Element& arguments)
{
    for (Attribute& attribute : element.attributes)
        substitute(attribute, arguments);
    // Tested after substitution and before empty attributes are dropped, or an empty `if` would go
    // unnoticed. Any other text, even "0", keeps the element.
    if (const auto condition = element.take("if"); condition && condition->text.empty())
        return false;

    // A parameter with an empty value thus removes the attribute instead of setting it to nothing.
    std::erase_if(element.attributes, [](const Attribute& attribute) { return attribute.text.empty(); });
    for (Element& child : std::exchange(element.children, {})) {
        if (fillIn(child, arguments))
            element.children.push_back(std::move(child));
    }
    return true;
}

/// The template's body with the attributes of its use: parameters are filled in, the rest go to its root.
Element instantiate(const Element& definition, Element use)
{
    // The definition's own attributes serve as defaults. Taking the given ones out of `use` leaves
    // just those meant for the body's root, where they override its own.
    Element arguments{definition.name, definition.place, definition.attributes, {}};
    for (const Attribute& parameter : definition.attributes) {
        if (const auto given = use.take(parameter.name))
            arguments.set(*given);
    }

    Element body = definition.children.front();
    fillIn(body, arguments);
    for (const Attribute& attribute : use.attributes)
        body.set(attribute);
    return body;
}

} // namespace

// File names are appended directly, so the folder must end with a separator.
Kit::Kit(std::string folder) : _folder(std::move(folder))
{
    readStyles();
}

bool Kit::expand(Element& element, int templateDepth)
{
    if (element.name == "Timeline")
        return true;

    // Set aside because the element may be replaced. They are added behind the template's own
    // children and expanded at the depth of the use, not of the template.
    std::vector<Element> children = std::exchange(element.children, {});
    if (isNodeKind(element.name)) {
        // Style comes first, so that colour names within a style are resolved too.
        applyStyle(element);
        resolveColors(element);
    } else {
        const bool found = element.place.attempt([&] {
            // Depths 0 to 7 are allowed; a ninth template nested in the others is refused, whether
            // or not it repeats.
            if (templateDepth == kMaxTemplateDepth)
                throw SceneFileError(fmt::format("the template <{}> contains itself", element.name));
            element = instantiate(findTemplate(element.name), element);
        });
        if (!found || !expand(element, templateDepth + 1))
            return false;
    }

    for (Element& child : children) {
        if (expand(child, templateDepth))
            element.children.push_back(std::move(child));
    }
    return true;
}

void Kit::readStyles()
{
    const std::string path = _folder + "styles.xml";
    const auto styles = Files::shared().exists(path) ? readElements(path) : std::nullopt;
    if (!styles)
        return;

    for (Element entry : styles->children) {
        entry.place.attempt([&] {
            const std::string name = entry.required("name").text;
            // Removed so that `expect` accepts a colour and a style does not pass its name on to
            // elements.
            entry.take("name");
            if (entry.name == "Style") {
                _styles[name] = entry;
            } else {
                entry.expect("Color", {"value"});
                _colors[name] = entry.required("value").text;
            }
        });
    }
}

const Element& Kit::findTemplate(const std::string& name)
{
    const std::string path = _folder + name + ".xml";
    // A failed lookup is remembered as well: later uses throw without reading the file again.
    const auto [entry, isNew] = _templates.try_emplace(name);
    std::optional<Element>& definition = entry->second;
    if (isNew && Files::shared().exists(path))
        definition = readElements(path);

    if (!definition)
        throw SceneFileError(fmt::format("unknown element <{}>", name));
    if (definition->name != "Template" || definition->children.size() != 1)
        throw SceneFileError(fmt::format("{} is not a <Template> with one element in it", path));
    return *definition;
}

void Kit::applyStyle(Element& element) const
{
    const auto name = element.take("style");
    if (!name)
        return;
    const auto style = _styles.find(name->text);
    if (style == _styles.end())
        return name->place.warn(fmt::format("unknown style \"{}\"", name->text));

    for (const Attribute& attribute : style->second.attributes) {
        // The element's own attributes win over the style's.
        if (!element.find(attribute.name))
            element.attributes.push_back(attribute);
    }
}

void Kit::resolveColors(Element& element) const
{
    for (Attribute& attribute : element.attributes) {
        if (attribute.name != "color" && !attribute.name.ends_with("Color"))
            continue;
        // Looked up once; text that is no known colour name stays unchanged.
        if (const auto color = _colors.find(attribute.text); color != _colors.end())
            attribute.text = color->second;
    }
}

} // namespace engine
