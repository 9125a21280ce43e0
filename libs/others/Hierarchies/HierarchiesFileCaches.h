#pragma once

#include "Engine/Base/Ref.h"
#include "others/Hierarchies/HierarchiesSpriteAnimation.h"
#include "others/Hierarchies/HierarchiesSpriteSheet.h"

#include <memory>
#include <string>
#include <unordered_map>

/// Files read once and shared while anything uses them, by the exact text of their path.
template <class File>
class CountedFileCache : public engine::Ref {
public:
    /// Reads the file the first time; every call is one more use.
    File* add(const std::string& path)
    {
        Entry& entry = _entries[path];
        if (!entry.file)
            entry.file = std::make_shared<File>(path);
        ++entry.uses;
        return entry.file.get();
    }
    /// Null when the path is not held; the uses stay as they are.
    File* get(const std::string& path) const
    {
        const auto found = _entries.find(path);
        return found == _entries.end() ? nullptr : found->second.file.get();
    }
    /// For a user that must survive a purge of the cache: the object lives on while it is shared.
    std::shared_ptr<File> share(const std::string& path) const
    {
        const auto found = _entries.find(path);
        return found == _entries.end() ? nullptr : found->second.file;
    }
    /// One use less; the last one destroys the file's object. A path that is not held is ignored.
    void remove(const std::string& path)
    {
        const auto found = _entries.find(path);
        if (found != _entries.end() && --found->second.uses <= 0)
            _entries.erase(found);
    }
    int uses(const std::string& path) const
    {
        const auto found = _entries.find(path);
        return found == _entries.end() ? 0 : found->second.uses;
    }
    std::string description(const std::string& header) const;
    void dumpInfo(const std::string& header) const;

private:
    struct Entry {
        std::shared_ptr<File> file;
        int uses = 0;
    };

    std::unordered_map<std::string, Entry> _entries;
};

/// The ".sprites" files in use.
class HierarchiesSpriteSheetCache : public CountedFileCache<HierarchiesSpriteSheet> {
public:
    HierarchiesSpriteSheet* addSpriteSheet(const std::string& path) { return add(path); }
    HierarchiesSpriteSheet* getSpriteSheet(const std::string& path) const { return get(path); }
    void removeSpriteSheet(const std::string& path) { remove(path); }
    std::string description() const { return CountedFileCache::description(kName); }
    void dumpInfo() const { CountedFileCache::dumpInfo(kName); }

private:
    static constexpr const char* kName = "HierarchiesSpriteSheetCache";
};

/// The ".hanims" files in use.
class HierarchiesSpriteAnimationCache : public CountedFileCache<HierarchiesSpriteAnimation> {
public:
    HierarchiesSpriteAnimation* addAnimation(const std::string& path) { return add(path); }
    HierarchiesSpriteAnimation* getAnimation(const std::string& path) const { return get(path); }
    void removeAnimation(const std::string& path) { remove(path); }
    std::string description() const { return CountedFileCache::description(kName); }
    void dumpInfo() const { CountedFileCache::dumpInfo(kName); }

private:
    static constexpr const char* kName = "HierarchiesSpriteAnimationCache";
};

HierarchiesSpriteSheetCache* sharedHierarchiesSpriteSheetCache();
void purgeHierarchiesSpriteSheetCache();
HierarchiesSpriteAnimationCache* sharedHierarchiesSpriteAnimationCache();
void purgeHierarchiesSpriteAnimationCache();
