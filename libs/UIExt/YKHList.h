#pragma once

#include "UIExt/PaneDrag.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"

namespace engine {
class Sprite;
}

/// A horizontal list of cells that always settles with a cell's left edge at its own, shows a row of dots
/// for its cells, and can be turned page by page.
class YKHList : public YKUILayer {
public:
    static YKHList* create() { return engine::make<YKHList>(); }
    bool init() override;

    /// Puts the cell at the right end, top-aligned; the first one becomes the current cell.
    void appendChild(engine::Node* cell);
    void clear();
    engine::Node* getContentPane() const { return _pane; }
    /// The pane's x with its right end on the list's, or 0 when it is narrower than the list.
    float getContentPanePosXMin() const;
    float getContentPanePosXMax() const { return 0; }

    /// One page is the list's width and one point; a negative page jumps back to the start.
    void scrollToPage(int page);
    void resetCurrentPage();
    int currentPage() const { return _currentPage; }
    engine::Node* currentCell() const { return _currentCell.get(); }

    /// The dots for the cells; both are needed.
    void setNormalAndSelectedImageInScrollBar(engine::Node* normal, engine::Node* selected);
    void setBackgroundImage(engine::Sprite* background);
    void setCellReachedTarget(CellHandler handler) { _cellReached = std::move(handler); }

    virtual void onStartReached() {}
    virtual void onEndReached() {}

    bool isScrollEnabled = true;
    /// When false, a finger that leaves the list lets it go as if it had been lifted.
    bool isDragOutsideEnabled = true;
    /// Space left of the first cell.
    float padding = 0;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    engine::WheelGesture wheelGestureAt(engine::Vec2 world) const override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    void settle(const engine::Touch& touch);
    void layOutBackground();
    void drawDots(engine::Renderer& renderer, const engine::Transform& parentToWorld);

    engine::RefPtr<engine::Node> _pane;
    engine::RefPtr<engine::Sprite> _background;
    engine::RefPtr<engine::Node> _dots;
    engine::RefPtr<engine::Node> _normalDot;
    engine::RefPtr<engine::Node> _selectedDot;
    engine::WeakPtr<engine::Node> _currentCell;
    int _currentPage = 0;
    CellHandler _cellReached;
    PaneScroll _scroll{PaneDrag::Axis::X};
};
