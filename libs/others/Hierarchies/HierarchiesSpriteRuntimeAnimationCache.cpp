/*
 * Keeps built frames per animation path for as long as some registered sprite uses that path. A
 * sprite registers first, which makes the entry and its frame slots; find then gives access to the
 * entry and store fills a slot. The last sprite to leave drops the entry with all its frames.
 */
#include "others/Hierarchies/HierarchiesSpriteRuntimeAnimationCache.h"

#include "Engine/Base/Log.h"
#include "others/Hierarchies/HierarchiesSprite.h"
#include "others/Hierarchies/ProcessWide.h"

#include <fmt/core.h>

void HierarchiesSpriteRuntimeAnimationCache::insertHierarchiesSprite(const HierarchiesSprite* sprite)
{
    AnimationCacheHashItem& entry = _entries[sprite->getAnimationName()];
    // Only the first user sizes the slots, so its animation must be loaded by now; with none there
    // are no slots and store keeps nothing.
    if (entry.uses++ == 0)
        entry.frames.resize(sprite->getAnimation() ? sprite->getAnimation()->getFrameCount() : 0);
}

// The sprite must still report the name it registered under, or another entry loses a use. Erasing
// ends any pointer that find gave out for this entry.
void HierarchiesSpriteRuntimeAnimationCache::removeHierarchiesSprite(const HierarchiesSprite* sprite)
{
    const auto found = _entries.find(sprite->getAnimationName());
    if (found != _entries.end() && --found->second.uses <= 0)
        _entries.erase(found);
}

HierarchiesSpriteRuntimeAnimationCache::AnimationCacheHashItem*
HierarchiesSpriteRuntimeAnimationCache::find(const std::string& animationPath)
{
    const auto found = _entries.find(animationPath);
    return found == _entries.end() ? nullptr : &found->second;
}

void HierarchiesSpriteRuntimeAnimationCache::store(AnimationCacheHashItem& entry, std::uint32_t frame,
                                                   FrameCacheItem item)
{
    if (frame >= entry.frames.size() || entry.storedQuads + item.quads.size() > kMaxQuadsPerAnimation)
        return;
    // The count must be taken before the move below empties item.
    entry.storedQuads += item.quads.size();
    item.built = true;
    entry.frames[frame] = std::move(item);
}

std::string HierarchiesSpriteRuntimeAnimationCache::description() const
{
    std::string text = "HierarchiesSpriteRuntimeAnimationCache:\n{\n";
    for (const auto& [path, entry] : _entries)
        text += fmt::format("\t[{} : {} : {}]\n", path, entry.frames.size(), entry.uses);
    return text + "}\n";
}

void HierarchiesSpriteRuntimeAnimationCache::dumpInfo() const
{
    engine::logInfo("{}", description());
}

HierarchiesSpriteRuntimeAnimationCache* sharedHierarchiesSpriteRuntimeAnimationCache()
{
    return ProcessWide<HierarchiesSpriteRuntimeAnimationCache>::shared();
}

void purgeHierarchiesSpriteRuntimeAnimationCache()
{
    ProcessWide<HierarchiesSpriteRuntimeAnimationCache>::purge();
}
