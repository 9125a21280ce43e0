#pragma once

#include <string>

class HierarchiesSprite;

/// Where the town finds its updatable files.
namespace city {

/// The animation of a ".sprites" and a ".hanims" path, its images beside the sheet; null when they
/// cannot be loaded.
HierarchiesSprite* createAnimation(const std::string& sheet, const std::string& animation);

} // namespace city
