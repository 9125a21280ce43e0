#pragma once

#include "Engine/Drawing/Cached.h"
#include "Engine/Drawing/FrameSheet.h"

#include <map>
#include <string>

namespace engine {

/// The frames of the sheets that have been added, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Adds a sheet's frames, but none whose name is taken. Adding a sheet again costs nothing.
    /// False, with a warning, when the sheet or its picture is missing or broken.
    bool addSheet(const std::string& file);
    void addFrame(const std::string& name, SpriteFrame* frame) { _frames[name] = frame; }

    /// Null, with a warning, when there is no such frame.
    SpriteFrame* frame(const std::string& name);
    /// The same without the warning, for callers that have a fallback.
    SpriteFrame* find(const std::string& name);

    /// Frees the frames that nothing holds, and the others as soon as nothing does. The sheets stay known,
    /// so one menu's purge never costs another a picture: the frame is made again when it is asked for.
    void purgeUnused();
    /// Forgets the sheets too. A frame lives on for as long as something shows it.
    void purgeAll();

private:
    std::map<std::string, FrameSheet> _sheets;
    std::map<std::string, const FrameSheet*> _sheetOfFrame;
    std::map<std::string, Cached<SpriteFrame>> _frames;
};

} // namespace engine
