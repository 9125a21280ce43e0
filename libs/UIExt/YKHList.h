#pragma once

#include "UIExt/YKPaneList.h"

/// A horizontal list of cells that always settles with a cell's left edge at its own, shows a row of dots
/// for its cells, and can be turned page by page.
class YKHList : public YKPaneList {
public:
    static YKHList* create() { return engine::make<YKHList>(); }
    YKHList() : YKPaneList(PaneDrag::Axis::X) {}
    bool init() override;

    /// Puts the cell at the right end, top-aligned; the first one becomes the current cell.
    void appendChild(engine::Node* cell);
    void clear();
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
    /// Space left of the first cell.
    float padding = 0;

    bool onTouchBegan(const engine::Touch& touch) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    float paneLeast() const override { return getContentPanePosXMin(); }
    float paneMost() const override { return getContentPanePosXMax(); }
    void onPaneFollowed() override { resetCurrentPage(); }
    void settle(const engine::Touch& touch) override;
    void layOutBackground() override;
    void drawDots(engine::Renderer& renderer, const engine::Transform& parentToWorld);

    engine::RefPtr<engine::Node> _dots;
    engine::RefPtr<engine::Node> _normalDot;
    engine::RefPtr<engine::Node> _selectedDot;
    engine::WeakPtr<engine::Node> _currentCell;
    int _currentPage = 0;
};
