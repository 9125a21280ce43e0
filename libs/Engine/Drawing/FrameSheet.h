#pragma once

#include "Engine/Drawing/SpriteFrame.h"

#include <map>
#include <string>

namespace engine {

/// What a sheet file says: where the named frames lie in one picture.
///
///     <Sheet texture="kit.png" scale="2">
///       <Frame name="row.png" rect="x,y,width,height" insets="left,top,right,bottom"/>
///       <Frame name="dummy.png" rect="x,y,width,height" blank="true"/>
///     </Sheet>
///
/// The file counts pixels from the top left; `scale` (pixels to a point) and `insets` may be left out.
/// A blank frame is clear throughout.
struct FrameSheet {
    /// In points.
    struct Region {
        Rect rect;
        std::optional<Insets> insets;
        bool blank = false;
    };

    /// Nothing, with a warning, when the file is missing or broken.
    static std::optional<FrameSheet> read(const std::string& file);

    /// Includes the sheet's own folder.
    std::string picture;
    float scale = 1;
    std::map<std::string, Region> regions;
};

} // namespace engine
