#pragma once

#include "Engine/Scene/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace drive {

struct Match {
    engine::Node* node = nullptr;
    /// The part of the node that is neither clipped nor off the screen, in world points.
    engine::Rect visibleArea;
};

/// The topmost visible node that has this selector, member, class or scene-file name, or shows this text.
std::optional<Match> findByName(const std::string& name);
/// The topmost visible node that covers the world point.
std::optional<Match> findAt(engine::Vec2 point);

/// Every visible node of the running scene, in the order in which they are drawn.
std::vector<Match> visibleNodes();

/// The running scene, one indented line a node.
std::string describeScene();

} // namespace drive
