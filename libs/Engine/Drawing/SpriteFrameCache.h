#pragma once

#include "Engine/Drawing/SpriteFrame.h"

#include <map>
#include <set>
#include <string>

namespace engine {

/// The frames of the sheets that have been added, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Adds a sheet's frames, but none whose name is taken; costs nothing while they are all there.
    /// False, with a warning, when the sheet or its picture is missing or broken.
    bool addSheet(const std::string& file);
    void addFrame(const std::string& name, SpriteFrame* frame);

    /// Null, with a warning, when there is no such frame.
    SpriteFrame* frame(const std::string& name) const;
    /// The same without the warning, for callers that have a fallback.
    SpriteFrame* find(const std::string& name) const;
    std::size_t size() const { return _frames.size(); }

    // A frame that is forgotten lives on for as long as something shows it.

    void removeSheet(const std::string& file);
    /// Forgets the frames that no node holds. Adding their sheet again brings them back.
    void purgeUnused();
    void purgeAll();

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet;
    };

    std::map<std::string, Entry> _frames;
    std::set<std::string> _completeSheets;
};

} // namespace engine
