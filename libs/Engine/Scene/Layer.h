#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// A node as large as the window, positioned by its lower left corner and scaled about its middle.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

} // namespace engine
