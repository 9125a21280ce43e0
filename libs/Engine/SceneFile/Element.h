#pragma once

#include "Engine/SceneFile/Property.h"

#include <optional>

namespace engine {

/// Where something was written.
struct Place {
    std::string file;
    int line = 0;

    std::string text() const;
    void warn(std::string_view fault) const;

    /// Runs `work`, and reports a `SceneFileError` of it as a fault of this place. False when there was one.
    template <class Work>
    bool attempt(Work&& work) const
    {
        try {
            work();
            return true;
        } catch (const SceneFileError& error) {
            warn(error.what());
            return false;
        }
    }
};

struct Attribute {
    std::string name;
    std::string text;
    Place place;

    Property property(Size container = {}) const { return {name, text, container}; }
};

/// An XML element that remembers where it and its attributes were written.
struct Element {
    std::string name;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    const Attribute* find(std::string_view attribute) const;
    /// Empty when the attribute is absent.
    std::string text(std::string_view attribute) const;
    /// Throws `SceneFileError` when the attribute is absent.
    Property required(std::string_view attribute, Size container = {}) const;
    /// Throws `SceneFileError` unless the element has this name and only attributes from the list.
    void expect(std::string_view elementName, std::initializer_list<std::string_view> allowed) const;
    /// Adds the attribute or replaces the one of its name.
    void set(const Attribute& attribute);
    std::optional<Attribute> take(std::string_view attribute);
};

/// The root element of a file; none, after one warning, when the file is missing or is not well formed.
std::optional<Element> readElements(const std::string& path);

} // namespace engine
