#pragma once

#include <string>

namespace engine {
class Node;
}

/// The folder of the picture that a hierarchical sheet names: the sheet's own, where the package or the
/// updater put it.
std::string battleImageFolder(const std::string& sheetPath);

/// Puts a head icon in the middle of its holder, shrunk to fit the holder's box when it is larger.
void fitInHolder(engine::Node& picture, const engine::Node& holder);
