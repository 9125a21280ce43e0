#pragma once

#include "Engine/SceneFile/SceneFile.h"

#include <string>

/// The one way the game reads a scene file: from the folder of the chosen language, laid out for the
/// design size.
class SceneFileHelper {
public:
    /// The size that every file is laid out for.
    static engine::Size designSize();

    /// Reads a bare file name such as "alert.ccbi". The owner takes the members and selectors marked
    /// "owner."; `timelines`, when given, receives the root's timelines. Null when the file cannot be read.
    static engine::Node* readNodeGraphFromFile(const std::string& file, engine::Ref* owner,
                                               const engine::LoaderLibrary& library,
                                               engine::Timelines** timelines = nullptr);

    /// Whether the game has the file, so that a menu that comes in a later version can be left closed.
    static bool exists(const std::string& file);

    /// Puts a tree laid out for the design size in the middle of the window.
    static void alignCenter(engine::Node* node);
    /// The same, for a tree that goes into a parent which is itself moved, such as a centred menu.
    static void alignCenterWithin(engine::Node* node, const engine::Node* parent);
};
