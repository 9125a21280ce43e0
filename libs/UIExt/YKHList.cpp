/*
 * Lays cells out in a row on a pane that is dragged sideways, and draws a row of dots that marks
 * the current cell. Cells are appended at the right end, and the pane's width sets how far it may
 * scroll. A lifted finger snaps the pane to the nearest cell, and the page number follows from the
 * pane's position once it has settled. The dots are drawn by hand after the layer itself.
 */
#include "UIExt/YKHList.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Assert.h"
#include "UIExt/ListParts.h"

using namespace engine;

namespace {

constexpr int kDotsZOrder = 1000;
/// Each dot stands in a step of its picture's width times the golden ratio.
constexpr float kDotSpacing = 1.618f;

bool meetsHorizontally(const Rect& cell, const Rect& view)
{
    // The right edge is drawn in by one unit, so a cell ending at 101 does not count as visible in
    // a view that starts at 100.
    return cell.minX() < view.maxX() && cell.maxX() - 1 > view.minX();
}

} // namespace

bool YKHList::init()
{
    if (!YKPaneList::init())
        return false;
    _dots = Node::create();
    _dots->setAnchor({0.5f, 0});
    _dots->setPosition({contentSize().width / 2, 0});
    // Hidden from the ordinary drawing of children, because drawDots visits the two dot nodes
    // itself.
    _dots->setVisible(false);
    addChild(_dots, kDotsZOrder);
    return true;
}

float YKHList::getContentPanePosXMin() const
{
    const float width = contentSize().width, paneWidth = _pane->contentSize().width;
    // A pane 1000 wide in a list 320 wide may go down to -680; one narrower than the list stays at
    // 0.
    return paneWidth < width ? 0 : width - paneWidth;
}

void YKHList::appendChild(Node* cell)
{
    ENGINE_ASSERT(cell && !cell->parent());
    if (!cell || cell->parent())
        return;
    const Rect box = cell->boundingBox();
    const Size pane = _pane->contentSize();
    // The shift is taken from the bounding box, so the cell's anchor does not matter. Its top
    // meets the list's top: in a list 100 high, a cell 40 high with its box at 0 moves up by 60.
    cell->setPosition(cell->position() + Vec2{pane.width + padding - box.minX(),
                                              contentSize().height - box.minY() - box.size.height});
    _pane->addChild(cell);
    _pane->setContentSize({pane.width + box.size.width, std::max(pane.height, box.size.height)});
    if (!_currentCell.get())
        _currentCell = cell;
    if (_background)
        layOutBackground();
}

void YKHList::clear()
{
    // Makes settle() ignore a finger that is still down, as the cells it was dragging are about to
    // go.
    _scroll.stopTouching();
    _pane->removeAllChildren();
    _pane->setPosition({});
    _pane->setContentSize({});
    _currentCell = nullptr;
    resetCurrentPage();
}

void YKHList::resetCurrentPage()
{
    _currentPage = pageAt(_pane->position().x, contentSize().width);
}

void YKHList::scrollToPage(int page)
{
    _currentPage = page;
    if (page < 0) {
        _pane->stopActionByTag(PaneScroll::kTagSettle);
        _pane->setPosition({-1, _pane->position().y});
        return;
    }
    // The extra unit per page keeps the position clear of the page border: at width 320, page 2
    // lies at -642, which pageAt reads as 2. The last pages may stop earlier, at the lower bound.
    const float x = std::max(-(contentSize().width + 1) * float(page), getContentPanePosXMin());
    runExclusively(*_pane, MoveTo::create(PaneDrag::kSettleSeconds, {x, _pane->position().y}),
                   PaneScroll::kTagSettle);
}

void YKHList::setNormalAndSelectedImageInScrollBar(Node* normal, Node* selected)
{
    ENGINE_ASSERT(normal && selected);
    if (!normal || !selected)
        return;
    for (Node* former : {_normalDot.get(), _selectedDot.get()})
        _dots->removeChild(former);
    _normalDot = normal;
    _selectedDot = selected;
    for (Node* dot : {normal, selected}) {
        dot->setAnchor({0.5f, 0});
        _dots->addChild(dot);
    }
}

void YKHList::layOutBackground()
{
    // Starting one overhang to the left and being two overhangs wider than the pane leaves the
    // same spare width on both sides.
    _background->setPosition(_pane->position() - Vec2{kBackgroundOverhang, 0});
    if (_background->texture())
        _background->setTextureRect(
            {{}, {_pane->contentSize().width + 2 * kBackgroundOverhang, contentSize().height}});
}

bool YKHList::onTouchBegan(const Touch& touch)
{
    if (!isShowing() || !worldBoundingBox().contains(touch.location)) {
        _scroll.stopTouching();
        return false;
    }
    _scroll.begin(touch, *_pane, _background);
    return true;
}

void YKHList::settle(const Touch& touch)
{
    if (!_scroll.isTouching() || !isScrollEnabled)
        return;
    std::vector<float> stops;
    for (const auto& cell : _pane->children())
        stops.push_back(-cell->boundingBox().minX());
    const PaneScroll::Aim aim =
        _scroll.release(touch, *_pane, stops, getContentPanePosXMin(), getContentPanePosXMax(), false);
    if (aim.stop) {
        // The stops were gathered in child order, so the index fits the children too. The cell
        // becomes current even if the clamp halts the pane short of it.
        _currentCell = _pane->children()[*aim.stop].get();
        tellCellReached(*aim.stop);
    }
    // The page is worked out on arrival, since until then the pane's position is still changing.
    // The end reached is reported right away, without waiting for the move.
    _scroll.settle(*_pane, _background, aim.target, Call::create(callback(this, &YKHList::resetCurrentPage)));
    tellReached(aim.reached);
}

void YKHList::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!isVisible())
        return;
    // Visibility has to be settled before the layer draws, or this frame would show the cells of
    // the last one.
    if (isClippingEnabled())
        showCellsInView(*_pane, worldBoundingBox(), meetsHorizontally);
    YKUILayer::visit(renderer, parentToWorld);
    if (_normalDot && _selectedDot)
        drawDots(renderer, parentToWorld);
}

void YKHList::drawDots(Renderer& renderer, const Transform& parentToWorld)
{
    const auto& cells = _pane->children();
    const float step = _normalDot->contentSize().width * kDotSpacing;
    _dots->setPosition({contentSize().width / 2, 0});
    // The holder is not visited itself, so its place in the world has to be composed here.
    const Transform rowToWorld = parentToWorld * toParent() * _dots->toParent();
    // Centers the row on the holder: three cells with a step of 10 put dots at -10, 0 and 10.
    float x = -step * float(cells.size()) / 2 + step / 2;
    for (const auto& cell : cells) {
        // Two nodes serve any number of cells, being moved and drawn again for each cell.
        Node& dot = cell.get() == _currentCell.get() ? *_selectedDot : *_normalDot;
        dot.setPosition({x, 0});
        dot.visit(renderer, rowToWorld);
        x += step;
    }
}
