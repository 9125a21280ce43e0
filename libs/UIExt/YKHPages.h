#pragma once

#include "UIExt/PaneDrag.h"
#include "UIExt/YKUILayer.h"

#include <vector>

/// A horizontal pager: the finger drags a strip of side-by-side pages, and letting go settles it on the
/// nearest page. Its scene file gives it the strip and the two markers that show there is more.
class YKHPages : public YKUILayer {
public:
    // The children that the scene file must give it.
    static constexpr int kTagContentPane = 0;
    static constexpr int kTagPreviousMarker = 1;
    static constexpr int kTagNextMarker = 2;

    static YKHPages* create() { return engine::make<YKHPages>(); }
    bool init() override;

    void setPage(int page);
    /// As `setPage`, in a steady move.
    void scrollToPage(int page);
    /// Works out the page from the strip's place, and shows the markers for the pages beyond.
    void resetCurrentPage();
    int currentPage() const { return _currentPage; }
    float getContentPanePosXMin() const;
    float getContentPanePosXMax() const { return 0; }
    /// The finger has gone more than a tap's slack since it came down.
    bool isMoved() const { return _moved; }

    bool isScrollEnabled = true;
    /// When false, a finger that leaves the pager lets it go as if it had been lifted.
    bool isDragOutsideEnabled = true;

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    engine::WheelGesture wheelGestureAt(engine::Vec2 world) const override;

private:
    engine::Node* pane() const { return childByTag(kTagContentPane); }
    float pageX(int page) const;
    void settle(const engine::Touch& touch);
    void forgetSwipe();

    int _currentPage = 0;
    bool _moved = false;
    PaneScroll _scroll{PaneDrag::Axis::X};
};

/// The x of the strip at which each page shows in a pager `pagerWidth` wide. Pages follow each other at
/// the pager's width and one point; the last one ends at the pager's right edge.
std::vector<float> pageStops(float pagerWidth, float paneWidth);
