#pragma once

#include "App/SceneIds.h"

#include <functional>

namespace engine {
class Scene;
}

/// Builds the top-level scenes by id, so that the switch knows no scene class.
///
/// Each scene's own code registers its maker at start-up. A scene that the game does not have yet opens
/// the city in its place, as the town is where every road leads back to.
class SceneRegistry {
public:
    /// Gets the switch's parameter: a level id, an arena view, or -1 for the default.
    using Maker = std::function<engine::Scene*(int parameter)>;

    static void add(SceneId id, Maker maker);
    /// Null, with a warning, when neither the scene nor the city can be made.
    static engine::Scene* make(int id, int parameter);
    static bool has(SceneId id);
    static void clear();
};
