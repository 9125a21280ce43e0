#pragma once

#include "UIExt/PaneDrag.h"
#include "UIExt/YKUILayer.h"

#include <functional>

namespace engine {
class Sprite;
}

/// Told of the cell that a list has settled on.
using CellHandler = std::function<void(engine::Node* cell)>;

/// What the horizontal and the vertical list share: a pane of cells that one finger scrolls along the
/// list's axis, a tiled background that follows the pane, and word of the cell and the end it settles on.
class YKPaneList : public YKUILayer {
public:
    bool init() override;

    /// The parent of the cells; its size is theirs, and its place along the axis the scroll position.
    engine::Node* getContentPane() const { return _pane; }
    void setBackgroundImage(engine::Sprite* background);
    void setCellReachedTarget(CellHandler handler) { _cellReached = std::move(handler); }

    virtual void onStartReached() {}
    virtual void onEndReached() {}

    bool isScrollEnabled = true;
    /// When false, a finger that leaves the list lets it go as if it had been lifted.
    bool isDragOutsideEnabled = true;

    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    engine::WheelGesture wheelGestureAt(engine::Vec2 world) const override;

protected:
    explicit YKPaneList(PaneDrag::Axis axis) : _scroll(axis) {}

    /// The pane's least and most place along the axis.
    virtual float paneLeast() const = 0;
    virtual float paneMost() const = 0;
    /// The finger has moved the pane.
    virtual void onPaneFollowed() {}
    /// Lets the finger go and sends the pane to rest.
    virtual void settle(const engine::Touch& touch) = 0;
    virtual void layOutBackground() = 0;

    /// Tells the handler of the cell at `index` of the pane, when there is a handler.
    void tellCellReached(std::size_t index);
    void tellReached(PaneDrag::Reached reached);

    engine::RefPtr<engine::Node> _pane;
    engine::RefPtr<engine::Sprite> _background;
    PaneScroll _scroll;

private:
    CellHandler _cellReached;
};
