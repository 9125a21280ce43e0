/*
 * Loads an animation from a sheet and an animation file, after looking up where each of them lies.
 */
#include "Scenes/City/Layers/CityFiles.h"

#include "Modules/UpgradablePath.h"
#include "others/Hierarchies/HierarchiesSprite.h"

namespace city {

HierarchiesSprite* createAnimation(const std::string& sheet, const std::string& animation)
{
    const std::string sheetPath = getUpdatedOrPackagedPath(sheet);
    const std::string animationPath = getUpdatedOrPackagedPath(animation);
    if (sheetPath.empty() || animationPath.empty())
        return nullptr;
    // Keeps the closing slash: "city/a.plist" gives "city/", and a path without a slash gives no
    // folder.
    const std::size_t slash = sheetPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : sheetPath.substr(0, slash + 1);
    return HierarchiesSprite::create(sheetPath, animationPath, nullptr, folder);
}

} // namespace city
