/*
 * Gives access to the one sheet cache and the one animation cache of the process, and writes out
 * what a cache holds with its use counts.
 */
#include "others/Hierarchies/HierarchiesFileCaches.h"

#include "Engine/Base/Log.h"
#include "others/Hierarchies/ProcessWide.h"

#include <fmt/core.h>

template <class File>
std::string CountedFileCache<File>::description(const std::string& header) const
{
    std::string text = header + ":\n{\n";
    for (const auto& [path, entry] : _entries)
        text += fmt::format("\t[{} : {}]\n", path, entry.uses);
    return text + "}\n";
}

template <class File>
void CountedFileCache<File>::dumpInfo(const std::string& header) const
{
    engine::logInfo("{}", description(header));
}

// The text methods are defined in this file and not in the header, so they must be instantiated
// here. A cache for another file type needs its own line, or linking fails where those methods are
// used.
template class CountedFileCache<HierarchiesSpriteSheet>;
template class CountedFileCache<HierarchiesSpriteAnimation>;

HierarchiesSpriteSheetCache* sharedHierarchiesSpriteSheetCache()
{
    return ProcessWide<HierarchiesSpriteSheetCache>::shared();
}

void purgeHierarchiesSpriteSheetCache()
{
    ProcessWide<HierarchiesSpriteSheetCache>::purge();
}

HierarchiesSpriteAnimationCache* sharedHierarchiesSpriteAnimationCache()
{
    return ProcessWide<HierarchiesSpriteAnimationCache>::shared();
}

void purgeHierarchiesSpriteAnimationCache()
{
    ProcessWide<HierarchiesSpriteAnimationCache>::purge();
}
