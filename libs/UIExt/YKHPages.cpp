#include "UIExt/YKHPages.h"

#include "Engine/Actions/Actions.h"
#include "UIExt/ListParts.h"

#include <cmath>

using namespace engine;

namespace {

/// How far the finger may stray, in whole points, and still make a tap.
constexpr int kTapSlack = 2;

} // namespace

std::vector<float> pageStops(float pagerWidth, float paneWidth)
{
    const int width = int(pagerWidth), pane = int(paneWidth);
    if (width <= 0)
        return {};
    // A remainder of a point or less is the one-point gaps between pages, and makes no page of its own.
    const int count = pane % width > 1 ? int(paneWidth / pagerWidth + 1) : int(paneWidth / pagerWidth);
    std::vector<float> stops;
    for (int page = 0; page < count; ++page)
        stops.push_back(page == count - 1 ? pagerWidth - paneWidth : -(pagerWidth + 1) * float(page));
    return stops;
}

bool YKHPages::init()
{
    if (!YKUILayer::init())
        return false;
    setIsClippingEnabled(true);
    return true;
}

void YKHPages::onEnter()
{
    YKUILayer::onEnter();
    if (isScrollEnabled)
        return;
    for (const int tag : {kTagPreviousMarker, kTagNextMarker})
        if (Node* marker = childByTag(tag))
            marker->setVisible(false);
}

float YKHPages::getContentPanePosXMin() const
{
    const float width = contentSize().width, paneWidth = pane() ? pane()->contentSize().width : 0;
    return paneWidth < width ? 0 : width - paneWidth;
}

void YKHPages::resetCurrentPage()
{
    Node* strip = pane();
    if (!strip)
        return;
    const float x = strip->position().x;
    _currentPage = pageAt(x, contentSize().width);
    if (Node* marker = childByTag(kTagPreviousMarker))
        marker->setVisible(isScrollEnabled && x < getContentPanePosXMax());
    if (Node* marker = childByTag(kTagNextMarker))
        marker->setVisible(isScrollEnabled && x > getContentPanePosXMin());
}

float YKHPages::pageX(int page) const
{
    if (page < 0)
        return -1;
    return std::max(-(contentSize().width + 1) * float(page), getContentPanePosXMin());
}

void YKHPages::setPage(int page)
{
    _currentPage = page;
    if (Node* strip = pane()) {
        strip->stopActionByTag(PaneScroll::kTagSettle);
        strip->setPosition({pageX(page), strip->position().y});
    }
    resetCurrentPage();
}

void YKHPages::scrollToPage(int page)
{
    _currentPage = page;
    Node* strip = pane();
    if (!strip)
        return;
    const Vec2 to{pageX(page), strip->position().y};
    runExclusively(*strip,
                   Sequence::create({MoveTo::create(PaneDrag::kSettleSeconds, to),
                                     Call::create(callback(this, &YKHPages::resetCurrentPage))}),
                   PaneScroll::kTagSettle);
}

bool YKHPages::onTouchBegan(const Touch& touch)
{
    _moved = false;
    Node* strip = pane();
    if (!strip || !isShowing() || !worldBoundingBox().contains(touch.location))
        return false;
    _scroll.begin(touch, *strip, nullptr);
    return true;
}

void YKHPages::onTouchMoved(const Touch& touch)
{
    if (!isDragOutsideEnabled && !worldBoundingBox().contains(touch.location)) {
        settle(touch);
        return;
    }
    Node* strip = pane();
    if (!_scroll.isTouching() || !isScrollEnabled || !strip)
        return;
    if (int(std::abs(_scroll.drag().startTouch().x - touch.location.x)) > kTapSlack)
        _moved = true;
    _scroll.follow(touch, *strip, nullptr, getContentPanePosXMin(), getContentPanePosXMax());
    resetCurrentPage();
}

void YKHPages::onTouchEnded(const Touch& touch)
{
    settle(touch);
    forgetSwipe();
}

void YKHPages::onTouchCancelled(const Touch& touch)
{
    // A cancelled drag, such as the wheel's, still leaves the pager on a page.
    settle(touch);
    forgetSwipe();
}

void YKHPages::forgetSwipe()
{
    // The buttons on the pages take the touches that begin on them, which the pager never sees: once the
    // swipe has settled, a tap on one of them is a tap again.
    scheduleOnce("forgetSwipe", PaneDrag::kSettleSeconds, [this] { _moved = false; });
}

void YKHPages::settle(const Touch& touch)
{
    Node* strip = pane();
    if (!_scroll.isTouching() || !isScrollEnabled || !strip)
        return;
    const std::vector<float> stops = pageStops(contentSize().width, strip->contentSize().width);
    const PaneScroll::Aim aim =
        _scroll.release(touch, *strip, stops, getContentPanePosXMin(), getContentPanePosXMax(), false);
    _scroll.settle(*strip, nullptr, aim.target, Call::create(callback(this, &YKHPages::resetCurrentPage)));
}

WheelGesture YKHPages::wheelGestureAt(Vec2 world) const
{
    return isShowing() && isScrollEnabled && worldBoundingBox().contains(world) ? WheelGesture::DragHorizontal
                                                                                : WheelGesture::None;
}
