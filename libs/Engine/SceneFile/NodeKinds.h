#pragma once

#include "Engine/SceneFile/Element.h"
#include "Engine/SceneFile/NodeLoader.h"

namespace engine {

/// Whether the element's name stands for one of the engine's node classes.
bool isNodeKind(std::string_view name);

/// The node for an element of such a kind, made by the loader when there is one. Throws `SceneFileError`.
Node& createNode(const Element& element, const NodeLoader* loader, Size container);

/// Makes a menu item or a control call the handler. False when the node is neither.
bool connectButton(Node& node, const std::function<void(Node* sender)>& handler);

} // namespace engine
