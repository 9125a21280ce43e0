#include "Scenes/City/Layers/CityFiles.h"

#include "Engine/Services/Files.h"
#include "Modules/UpgradablePath.h"
#include "others/Hierarchies/HierarchiesSprite.h"

namespace city {

std::string fullPathOf(const std::string& relativePath)
{
    if (relativePath.empty())
        return {};
    engine::Files& files = engine::Files::shared();
    const std::string updated = getUpgradablePathFromRelativePath(relativePath);
    if (!updated.empty() && files.exists(updated))
        return updated;
    return files.resolve("download/" + relativePath).value_or(files.resolve(relativePath).value_or(""));
}

HierarchiesSprite* createAnimation(const std::string& sheet, const std::string& animation)
{
    const std::string sheetPath = fullPathOf(sheet);
    const std::string animationPath = fullPathOf(animation);
    if (sheetPath.empty() || animationPath.empty())
        return nullptr;
    const std::size_t slash = sheetPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : sheetPath.substr(0, slash + 1);
    return HierarchiesSprite::create(sheetPath, animationPath, nullptr, folder);
}

} // namespace city
