/*
 * Turns resource names and ids into file paths and refuses those that could leave the download
 * folder. Whole relative paths may contain slashes and pass a path check; ids go through the
 * stricter isSafeFileId before they are joined to a prefix and suffix. A refusal comes back as an
 * empty string, which callers must test for.
 */
#include "Modules/UpgradablePath.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

#include <set>

namespace {

bool staysInsideItsFolder(const std::string& name)
{
    // The added slashes let one search find ".." at either end: "a/.." becomes "/a/../" and is
    // caught, while "a..b" passes.
    const bool climbs = ('/' + name + '/').find("/../") != std::string::npos;
    const bool hasOddByte = name.find('\\') != std::string::npos || name.find('\0') != std::string::npos;
    return !name.starts_with('/') && !climbs && !hasOddByte;
}

/// A name from outside is refused with one warning, however often the game meets it.
void warnRefused(std::string_view what, std::string_view name)
{
    static std::set<std::string, std::less<>> warned;
    // The cap of 1000 names bounds the memory that refused names can take; after that, new ones
    // are refused silently.
    if (warned.size() < 1000 && warned.emplace(name).second)
        engine::logWarning("refused {} \"{}\": it could name a file outside the game's folders", what, name);
}

} // namespace

std::string getUpgradablePathFromRelativePath(const std::string& rel)
{
    if (!staysInsideItsFolder(rel)) {
        warnRefused("the path", rel);
        return {};
    }
    return engine::Files::shared().writableDirectory() + "download/" + rel;
}

std::string getUpdatedOrPackagedPath(const std::string& name)
{
    if (name.empty())
        return {};
    const std::string updated = getUpgradablePathFromRelativePath(name);
    if (updated.empty())
        return {};
    engine::Files& files = engine::Files::shared();
    if (files.exists(updated))
        return updated;
    // The packaged "download/" copy wins over a plain resource of the same name.
    return files.resolve("download/" + name).value_or(files.resolve(name).value_or(""));
}

bool isSafeFileId(std::string_view id)
{
    if (id.empty() || id == "." || id.find("..") != std::string_view::npos)
        return false;
    // The unsigned type matters: where char is signed, the bytes of UTF-8 letters would be
    // negative and fail the test against 0x20.
    for (const unsigned char c : id)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':' || c == 0x7f)
            return false;
    return true;
}

std::string upgradablePathForId(std::string_view prefix, std::string_view id, std::string_view suffix)
{
    const std::string name = fileNameForId(prefix, id, suffix);
    return name.empty() ? std::string() : getUpgradablePathFromRelativePath(name);
}

std::string fileNameForId(std::string_view prefix, std::string_view id, std::string_view suffix)
{
    if (!isSafeFileId(id)) {
        warnRefused("the id", id);
        return {};
    }
    std::string name;
    name.reserve(prefix.size() + id.size() + suffix.size());
    return name.append(prefix).append(id).append(suffix);
}
