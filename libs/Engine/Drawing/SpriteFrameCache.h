#pragma once

#include "Engine/Drawing/Cached.h"
#include "Engine/Drawing/FrameSheet.h"

#include <map>
#include <string>

namespace engine {

/// The frames of the sheets that have been added, by name.
///
/// A sheet's frame lives only while something uses it, and is made again when it is asked for: what keeps
/// a closed menu's sheet in memory for its next opening is the texture cache's budget of idle pictures,
/// not this cache.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Adds a sheet's frames, but none whose name is taken. Adding a sheet again costs nothing.
    /// False, with a warning, when the sheet or its picture is missing or broken.
    bool addSheet(const std::string& file);
    /// A frame that no sheet can make again, held until a purge.
    void addFrame(const std::string& name, SpriteFrame* frame) { _frames[name] = frame; }

    /// Null, with a warning, when there is no such frame.
    SpriteFrame* frame(const std::string& name);
    /// The same without the warning, for callers that have a fallback.
    SpriteFrame* find(const std::string& name);

    /// Frees the added frames that nothing holds, and the others as soon as nothing does. The sheets stay
    /// known, so one menu's purge never costs another a picture.
    void purgeUnused();
    /// Forgets the sheets too. A frame lives on for as long as something shows it.
    void purgeAll();

private:
    std::map<std::string, FrameSheet> _sheets;
    std::map<std::string, const FrameSheet*> _sheetOfFrame;
    std::map<std::string, Cached<SpriteFrame>> _frames;
    std::map<std::string, WeakPtr<SpriteFrame>> _shown;
};

} // namespace engine
