#include "UIExt/YKVList.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Assert.h"
#include "UIExt/ListParts.h"

using namespace engine;

namespace {

constexpr Rgba kKnobColour{158, 58, 50, 255};
constexpr Size kKnobSize{15, 107};
constexpr int kTagKnobFade = PaneScroll::kTagSettle + 1;

bool meetsVertically(const Rect& cell, const Rect& view)
{
    return cell.minY() < view.maxY() && cell.maxY() > view.minY();
}

} // namespace

bool YKVList::init()
{
    if (!YKPaneList::init())
        return false;
    setKnobImage(ColorLayer::create(kKnobColour, kKnobSize));
    return true;
}

float YKVList::getContentPanePosYMin() const
{
    return contentSize().height - _pane->contentSize().height;
}

float YKVList::getContentPanePosYMax() const
{
    return std::max(getContentPanePosYMin(), 0.0f);
}

void YKVList::appendChild(Node* cell)
{
    ENGINE_ASSERT(cell && !cell->parent());
    if (!cell || cell->parent())
        return;
    const Rect box = cell->boundingBox();
    const float step = box.size.height + padding;
    if (_pane->children().empty()) {
        _pane->setPosition({_pane->position().x, contentSize().height});
    } else {
        for (const auto& other : _pane->children())
            other->setPosition(other->position() + Vec2{0, step});
    }
    _pane->setPosition(_pane->position() - Vec2{0, step});
    cell->setPosition(cell->position() - box.origin);
    _pane->addChild(cell);
    const Size size = _pane->contentSize();
    _pane->setContentSize({std::max(size.width, box.size.width), size.height + step});
    if (_background && _pane->contentSize() != _backgroundPaneSize)
        layOutBackground();
}

void YKVList::clear()
{
    _scroll.stopTouching();
    _pane->removeAllChildren();
    _pane->setPosition({});
    _pane->setContentSize({});
}

std::vector<Node*> YKVList::getVisibleCells() const
{
    std::vector<Node*> cells;
    for (const auto& cell : _pane->children())
        if (cell->isVisible())
            cells.push_back(cell);
    return cells;
}

void YKVList::setKnobImage(Node* knob)
{
    if (_knob)
        removeChild(_knob);
    _knob = knob;
    if (!knob)
        return;
    knob->setAnchor({0, 0});
    knob->setOpacity(0);
    addChild(knob);
}

void YKVList::layOutBackground()
{
    _backgroundPaneSize = _pane->contentSize();
    _background->setPosition(_pane->position() - Vec2{0, kBackgroundOverhang});
    if (_background->texture())
        _background->setTextureRect(
            {{}, {contentSize().width, _backgroundPaneSize.height + 2 * kBackgroundOverhang}});
}

bool YKVList::onTouchBegan(const Touch& touch)
{
    if (!isShowing() || !worldBoundingBox().contains(touch.location) || !isScrollEnabled) {
        _scroll.stopTouching();
        return false;
    }
    _scroll.begin(touch, *_pane, _background);
    fadeKnob(255);
    return true;
}

void YKVList::settle(const Touch& touch)
{
    if (!_scroll.isTouching() || !isScrollEnabled)
        return;
    const float least = getContentPanePosYMin(), most = getContentPanePosYMax();
    std::vector<float> stops;
    if (isPagingEnabled)
        for (const auto& cell : _pane->children())
            stops.push_back(least + cell->boundingBox().minY());
    const PaneScroll::Aim aim = _scroll.release(touch, *_pane, stops, least, most, true);
    if (aim.stop)
        tellCellReached(*aim.stop);
    _scroll.settle(*_pane, _background, aim.target);
    fadeKnob(0);
    tellReached(aim.reached);
}

void YKVList::fadeKnob(std::uint8_t opacity)
{
    if (_knob)
        runExclusively(*_knob, FadeTo::create(knobImageFadeInOutDuration, opacity), kTagKnobFade);
}

void YKVList::placeKnob()
{
    const float least = getContentPanePosYMin(), most = getContentPanePosYMax();
    const float y = clampInto(_pane->position().y, least, most);
    const Size list = contentSize(), knob = _knob->boundingBox().size;
    const float travel = _pane->contentSize().height <= list.height
                             ? 0
                             : (y - least) / (most - least) * (list.height - knob.height);
    _knob->setPosition({list.width - knob.width, list.height - knob.height - travel});
}

void YKVList::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (isVisible()) {
        if (_knob && isScrollEnabled)
            placeKnob();
        if (isClippingEnabled())
            showCellsInView(*_pane, worldBoundingBox(), meetsVertically);
    }
    YKUILayer::visit(renderer, parentToWorld);
}
