#pragma once

#include "Engine/SceneFile/Element.h"
#include "Engine/SceneFile/Timelines.h"

namespace engine {

/// A node as a track can name it: by its `id` or its `member`.
struct NamedNode {
    Attribute name;
    Node* node = nullptr;
    /// What percentages in its positions refer to.
    Size container;
};

/// Reads the <Timeline> children of an element into the timelines of its node, and starts the autoplay
/// one. A track that names no node animates the holder.
void readTimelines(const Element& element, const NamedNode& holder, std::span<const NamedNode> nodes);

} // namespace engine
