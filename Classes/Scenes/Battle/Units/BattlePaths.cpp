#include "Scenes/Battle/Units/BattlePaths.h"

#include "Engine/Services/Files.h"
#include "Modules/UpgradablePath.h"

std::string battleResourcePath(const std::string& name)
{
    if (name.empty())
        return {};
    const std::string updated = getUpgradablePathFromRelativePath(name);
    engine::Files& files = engine::Files::shared();
    if (!updated.empty() && files.exists(updated))
        return updated;
    return files.resolve("download/" + name).value_or(files.resolve(name).value_or(""));
}

std::string battleImageFolder(const std::string& sheetPath)
{
    const std::size_t slash = sheetPath.rfind('/');
    return slash == std::string::npos ? std::string("anim/") : sheetPath.substr(0, slash + 1);
}
