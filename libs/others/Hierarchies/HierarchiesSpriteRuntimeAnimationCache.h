#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Drawing/Quad.h"

#include <string>
#include <unordered_map>
#include <vector>

class HierarchiesSprite;

/// Which image a built quad shows: the element's own part, or the part over it that takes the dye.
struct HierarchiesQuadPart {
    bool isDye = false;
    std::int32_t symbolIndex = 0;
};

/// The quads of the frames already built, by animation file, shared by every sprite that shows it.
class HierarchiesSpriteRuntimeAnimationCache : public engine::Ref {
public:
    /// No file keeps more quads than this; frames beyond it are built again each time they are shown.
    static constexpr std::size_t kMaxQuadsPerAnimation = 1 << 18;

    struct FrameCacheItem {
        std::vector<engine::Quad> quads;
        std::vector<HierarchiesQuadPart> parts;
        engine::Rect rect;
        bool built = false;
    };
    struct AnimationCacheHashItem {
        std::vector<FrameCacheItem> frames;
        std::size_t storedQuads = 0;
        int uses = 0;
    };

    void insertHierarchiesSprite(const HierarchiesSprite* sprite);
    void removeHierarchiesSprite(const HierarchiesSprite* sprite);
    /// Null when no sprite of that animation file lives.
    AnimationCacheHashItem* find(const std::string& animationPath);
    /// Keeps a built frame unless the file's budget is spent.
    static void store(AnimationCacheHashItem& entry, std::uint32_t frame, FrameCacheItem item);

    std::string description() const;
    void dumpInfo() const;

private:
    std::unordered_map<std::string, AnimationCacheHashItem> _entries;
};

HierarchiesSpriteRuntimeAnimationCache* sharedHierarchiesSpriteRuntimeAnimationCache();
void purgeHierarchiesSpriteRuntimeAnimationCache();
