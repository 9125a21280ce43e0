#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Engine/SceneFile/Timelines.h"

namespace engine {

/// What reading a scene file gives. Both are autoreleased, and both are null when the file is unreadable.
struct SceneFile {
    Node* root = nullptr;
    Timelines* timelines = nullptr;
};

/// Builds the tree of a file such as "ccb_sc/alert.ccbi", binds it, starts its autoplay timeline and calls
/// `onLoaded`. The owner may be null; the root's percentages refer to `container`.
/// docs/scene-files.md describes the format.
SceneFile readSceneFile(const std::string& path, Ref* owner, const LoaderLibrary& library, Size container);

} // namespace engine
