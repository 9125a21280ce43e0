#pragma once

#include "UIExt/PaneDrag.h"
#include "UIExt/YKUILayer.h"

#include <functional>
#include <vector>

namespace engine {
class Sprite;
}

/// Told of the cell that a list has settled on.
using CellHandler = std::function<void(engine::Node* cell)>;

/// A vertical list of cells that the finger scrolls, with a rubber band at its ends, flicks that settle on
/// a cell, a scroll knob that shows while it is touched, and a tiled background that scrolls with it.
class YKVList : public YKUILayer {
public:
    static YKVList* create() { return engine::make<YKVList>(); }
    bool init() override;

    /// Stacks the cell below the others, `padding` beneath the one before; the view stays at the top.
    void appendChild(engine::Node* cell);
    void clear();
    /// The parent of the cells; its height is their sum, and its y the scroll position.
    engine::Node* getContentPane() const { return _pane; }
    /// The pane's y with the first cell at the top of the list.
    float getContentPanePosYMin() const;
    /// The pane's y with its bottom on the list's bottom.
    float getContentPanePosYMax() const;
    std::vector<engine::Node*> getVisibleCells() const;

    /// Replaces the knob; null leaves the list without one.
    void setKnobImage(engine::Node* knob);
    engine::Node* getKnobImage() const { return _knob; }
    void setBackgroundImage(engine::Sprite* background);
    void setCellReachedTarget(CellHandler handler) { _cellReached = std::move(handler); }

    virtual void onStartReached() {}
    virtual void onEndReached() {}

    float knobImageFadeInOutDuration = 0.25f;
    bool isScrollEnabled = true;
    /// Flicks settle with a cell's edge in place.
    bool isPagingEnabled = true;
    /// When false, a finger that leaves the list lets it go as if it had been lifted.
    bool isDragOutsideEnabled = true;
    /// Space above every cell.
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
    void placeKnob();
    void fadeKnob(std::uint8_t opacity);

    engine::RefPtr<engine::Node> _pane;
    engine::RefPtr<engine::Node> _knob;
    engine::RefPtr<engine::Sprite> _background;
    engine::Size _backgroundPaneSize;
    CellHandler _cellReached;
    PaneScroll _scroll{PaneDrag::Axis::Y};
};
