#pragma once

#include "Engine/Drawing/SpriteFrame.h"

#include <vector>

namespace engine {

class PicturePage;

/// Keeps small pictures side by side in a few large textures, so that sprites showing different icons
/// share a draw call. A picture keeps its place for as long as its frame lives; the place is then free
/// for another, and a page with no picture left goes.
///
/// Only the frame's own rectangle belongs to it: a frame made from the page's texture and some other
/// rectangle would show whatever moves in there next.
class PicturePages {
public:
    /// Pictures with a side longer than this have a texture of their own.
    static constexpr int kLargestSide = 256;
    static constexpr int kPageSide = 1024;

    PicturePages();
    ~PicturePages();
    PicturePages(const PicturePages&) = delete;

    static bool fits(int width, int height) { return width <= kLargestSide && height <= kLargestSide; }
    /// A frame that shows the picture from a page; null when it does not fit.
    SpriteFrame* add(const Image& image);
    /// Lets the pages that no picture uses go.
    void dropEmptyPages();
    std::size_t pageCount() const { return _pages.size(); }

private:
    std::vector<RefPtr<PicturePage>> _pages;
};

} // namespace engine
