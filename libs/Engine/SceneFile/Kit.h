#pragma once

#include "Engine/SceneFile/Element.h"

#include <map>

namespace engine {

/// The templates, styles and named colours that the scene files of one folder share.
class Kit {
public:
    explicit Kit(std::string folder);

    /// Rewrites the tree so that it no longer refers to the kit. False, after a warning, when its root
    /// cannot be rewritten; any other such element is left out.
    bool expand(Element& element, int templateDepth = 0);

private:
    void readStyles();
    const Element& findTemplate(const std::string& name);
    void applyStyle(Element& element) const;
    void resolveColors(Element& element) const;

    std::string _folder;
    std::map<std::string, std::optional<Element>> _templates;
    std::map<std::string, Element> _styles;
    std::map<std::string, std::string> _colors;
};

} // namespace engine
