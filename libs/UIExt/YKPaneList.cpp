#include "UIExt/YKPaneList.h"

#include "Engine/Input/Touch.h"
#include "Engine/Nodes/Sprite.h"
#include "UIExt/ListParts.h"

using namespace engine;

bool YKPaneList::init()
{
    if (!YKUILayer::init())
        return false;
    _pane = Node::create();
    _pane->setAnchor({0, 0});
    addChild(_pane);
    return true;
}

void YKPaneList::setBackgroundImage(Sprite* background)
{
    if (replaceBackground(*this, _background, background) && background)
        layOutBackground();
}

void YKPaneList::onTouchMoved(const Touch& touch)
{
    if (!isDragOutsideEnabled && !worldBoundingBox().contains(touch.location)) {
        settle(touch);
        return;
    }
    if (!_scroll.isTouching() || !isScrollEnabled)
        return;
    _scroll.follow(touch, *_pane, _background, paneLeast(), paneMost());
    onPaneFollowed();
}

void YKPaneList::onTouchEnded(const Touch& touch)
{
    settle(touch);
}

void YKPaneList::onTouchCancelled(const Touch& touch)
{
    // A cancelled drag, such as the wheel's, still leaves the list at rest.
    settle(touch);
}

WheelGesture YKPaneList::wheelGestureAt(Vec2 world) const
{
    if (!isShowing() || !isScrollEnabled || !worldBoundingBox().contains(world))
        return WheelGesture::None;
    return _scroll.drag().axis() == PaneDrag::Axis::X ? WheelGesture::DragHorizontal
                                                      : WheelGesture::DragVertical;
}

void YKPaneList::tellCellReached(std::size_t index)
{
    if (_cellReached)
        _cellReached(_pane->children()[index]);
}

void YKPaneList::tellReached(PaneDrag::Reached reached)
{
    if (reached == PaneDrag::Reached::Start)
        onStartReached();
    else if (reached == PaneDrag::Reached::End)
        onEndReached();
}
