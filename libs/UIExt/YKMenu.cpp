#include "UIExt/YKMenu.h"

#include "Engine/Scene/Director.h"
#include "Engine/Services/Clock.h"
#include "UIExt/YKDroppable.h"

#include <cmath>

using namespace engine;

namespace {

constexpr std::string_view kPressTimer = "delayed press";

bool isBeyondSlack(Vec2 moved)
{
    return int(std::abs(moved.x)) > YKMenu::kDragSlack || int(std::abs(moved.y)) > YKMenu::kDragSlack;
}

} // namespace

YKDroppable* droppableAt(Node& root, Vec2 at)
{
    if (auto* menu = dynamic_cast<YKMenu*>(&root))
        if (auto* droppable = dynamic_cast<YKDroppable*>(menu->itemAt(at)))
            return droppable;
    for (const auto& child : root.children())
        if (YKDroppable* droppable = droppableAt(*child, at))
            return droppable;
    return nullptr;
}

YKMenu::YKMenu(const std::vector<MenuItem*>& items)
    : Menu(items), _activeRect{{}, Director::shared().windowSize()}
{
    setTouchMode(TouchMode::Targeted);
}

bool YKMenu::onTouchBegan(const Touch& touch)
{
    if (isTracking() || _pending || _dragged || !isEnabled() || !isShowing() ||
        !_activeRect.contains(touch.location))
        return false;
    MenuItem* item = itemAt(touch.location);
    if (!item)
        return false;
    _start = touch.location;
    if (!delayTouch) {
        track(item);
        return true;
    }
    _delayedItem = item;
    _pending = true;
    _pressTime = Clock::shared().preciseNow();
    schedule(kPressTimer, 0, [this](float) { checkDelayedPress(); });
    return true;
}

void YKMenu::checkDelayedPress()
{
    if (!_pending) {
        unschedule(kPressTimer);
    } else if (Clock::shared().preciseNow() - _pressTime > kPressDelay) {
        stopPending();
        track(nullptr);
        if (_delayedItem)
            _delayedItem->select();
    }
}

void YKMenu::stopPending()
{
    _pending = false;
    unschedule(kPressTimer);
}

void YKMenu::onTouchMoved(const Touch& touch)
{
    if (_dragged) {
        if (Node* scene = Director::shared().runningScene())
            _dragged->setPosition(scene->convertToNode(touch.location));
        return;
    }
    if (!isBeyondSlack(touch.location - _start))
        return;
    stopPending();
    if (const RefPtr<MenuItem> delayed = std::exchange(_delayedItem, nullptr)) {
        delayed->unselect();
        tryDrag(delayed, touch.location);
    }
    if (const RefPtr<MenuItem> selected = selectedItem(); isTracking() && selected) {
        stopTracking();
        tryDrag(selected, touch.location);
    }
}

void YKMenu::onTouchEnded(const Touch& touch)
{
    stopPending();
    const RefPtr<MenuItem> selected = selectedItem();
    const RefPtr<MenuItem> delayed = std::exchange(_delayedItem, nullptr);
    // First, so that a handler may remove the menu.
    stopTracking();
    if (selected && selected->isShowing())
        selected->activate();
    if (delayed && delayed->isSelected()) {
        delayed->unselect();
        if (delayed->isShowing())
            delayed->activate();
    }
    if (_dragged && !tryDrop(touch.location))
        giveBack();
}

void YKMenu::onTouchCancelled(const Touch&)
{
    release();
}

void YKMenu::onExit()
{
    // The finger's end will not come now, and what it carries must not stay on the scene.
    release();
    Menu::onExit();
}

void YKMenu::release()
{
    stopPending();
    stopTracking();
    if (const RefPtr<MenuItem> delayed = std::exchange(_delayedItem, nullptr))
        delayed->unselect();
    if (_dragged)
        giveBack();
}

void YKMenu::tryDrag(MenuItem* item, Vec2 at)
{
    auto* source = dynamic_cast<YKDroppable*>(item);
    Node* scene = Director::shared().runningScene();
    if (!source || !source->getDraggable() || !scene)
        return;
    _dragged = source->getDraggable();
    _sourceItem = item;
    _homePosition = _dragged->position();
    source->setDraggable(nullptr);
    scene->addChild(_dragged, kDragZOrder);
    _dragged->setPosition(scene->convertToNode(at));
}

bool YKMenu::tryDrop(Vec2 at)
{
    Node* scene = Director::shared().runningScene();
    YKDroppable* destination = scene ? droppableAt(*scene, at) : nullptr;
    auto* source = dynamic_cast<YKDroppable*>(_sourceItem.get());
    if (!destination || !destination->accept(source, _dragged))
        return false;
    const RefPtr<Node> node = std::exchange(_dragged, nullptr);
    _sourceItem = nullptr;
    node->removeFromParent(false);
    node->setPosition(_homePosition);
    destination->setDraggable(node);
    return true;
}

void YKMenu::giveBack()
{
    const RefPtr<Node> node = std::exchange(_dragged, nullptr);
    const RefPtr<MenuItem> item = std::exchange(_sourceItem, nullptr);
    node->removeFromParent(false);
    node->setPosition(_homePosition);
    if (auto* source = dynamic_cast<YKDroppable*>(item.get()))
        source->setDraggable(node);
}
