#include "Modules/UpgradablePath.h"

#include "Engine/Services/Files.h"

namespace {

bool staysInsideItsFolder(const std::string& name)
{
    const bool climbs = ('/' + name + '/').find("/../") != std::string::npos;
    const bool hasOddByte = name.find('\\') != std::string::npos || name.find('\0') != std::string::npos;
    return !name.starts_with('/') && !climbs && !hasOddByte;
}

} // namespace

std::string getUpgradablePathFromRelativePath(const std::string& rel)
{
    if (!staysInsideItsFolder(rel))
        return {};
    return engine::Files::shared().writableDirectory() + "download/" + rel;
}

std::string getUpdatedOrPackagedPath(const std::string& name)
{
    if (name.empty())
        return {};
    const std::string updated = getUpgradablePathFromRelativePath(name);
    engine::Files& files = engine::Files::shared();
    if (!updated.empty() && files.exists(updated))
        return updated;
    return files.resolve("download/" + name).value_or(files.resolve(name).value_or(""));
}
