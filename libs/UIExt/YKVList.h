#pragma once

#include "UIExt/YKPaneList.h"

#include <cstdint>
#include <vector>

/// A vertical list of cells that the finger scrolls, with a rubber band at its ends, flicks that settle on
/// a cell, a scroll knob that shows while it is touched, and a tiled background that scrolls with it.
class YKVList : public YKPaneList {
public:
    static YKVList* create() { return engine::make<YKVList>(); }
    YKVList() : YKPaneList(PaneDrag::Axis::Y) {}
    bool init() override;

    /// Stacks the cell below the others, `padding` beneath the one before; the view stays at the top.
    void appendChild(engine::Node* cell);
    void clear();
    /// The pane's y with the first cell at the top of the list.
    float getContentPanePosYMin() const;
    /// The pane's y with its bottom on the list's bottom.
    float getContentPanePosYMax() const;
    std::vector<engine::Node*> getVisibleCells() const;

    /// Replaces the knob; null leaves the list without one.
    void setKnobImage(engine::Node* knob);
    engine::Node* getKnobImage() const { return _knob; }

    float knobImageFadeInOutDuration = 0.25f;
    /// Flicks settle with a cell's edge in place.
    bool isPagingEnabled = true;
    /// Space above every cell.
    float padding = 0;

    bool onTouchBegan(const engine::Touch& touch) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    float paneLeast() const override { return getContentPanePosYMin(); }
    float paneMost() const override { return getContentPanePosYMax(); }
    void settle(const engine::Touch& touch) override;
    void layOutBackground() override;
    void placeKnob();
    void fadeKnob(std::uint8_t opacity);

    engine::RefPtr<engine::Node> _knob;
    engine::Size _backgroundPaneSize;
};
