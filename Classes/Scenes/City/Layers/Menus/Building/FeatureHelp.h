#pragma once

#include "Overlays/Components/Menus.h"

#include <string>

namespace engine {
class Node;
}

/// The help pages of one feature, read from "tutorial_single_func.ccbi", which the root class takes a
/// feature key through.
class FeatureHelpPages {
public:
    virtual ~FeatureHelpPages() = default;
    virtual void setKey(const std::string& key) = 0;
};

/// Shows a feature's help pages over `parent` (z order and tag 1001 unless the opener says otherwise),
/// when the game has them and no help book shows over `parent` yet. Returns the pages, or null.
engine::Node* openFeatureHelp(engine::Node* parent, const std::string& key, Place place = kPlaceSheet);
