#include "Engine/Controls/Control.h"

namespace engine {

Control::Control()
{
    setAnchor({0.5f, 0.5f});
    setTouchPriority(kMenuTouchPriority);
    setTouchMode(TouchMode::Swallowing);
}

void Control::addHandler(ControlEvent event, ControlHandler handler)
{
    if (handler)
        _bindings.push_back({event, std::move(handler)});
}

void Control::removeHandlers(ControlEvent event)
{
    std::erase_if(_bindings, [event](const Binding& binding) { return binding.event == event; });
}

void Control::send(ControlEvent event)
{
    // A copy, since a handler may change the list.
    for (const Binding& binding : std::vector(_bindings))
        if (binding.event == event)
            binding.handler(this);
}

ControlState Control::state() const
{
    if (!_enabled)
        return ControlState::Disabled;
    return _highlighted ? ControlState::Highlighted : ControlState::Normal;
}

void Control::setEnabled(bool enabled)
{
    if (!enabled)
        letGo();
    if (std::exchange(_enabled, enabled) != enabled)
        onStateChanged();
}

void Control::setHighlighted(bool highlighted)
{
    if (std::exchange(_highlighted, highlighted) != highlighted)
        onStateChanged();
}

void Control::onExit()
{
    letGo();
    Node::onExit();
}

bool Control::onTouchBegan(const Touch& touch)
{
    if (!_enabled || _finger || !isTouchableAt(touch.location))
        return false;
    _finger = touch.id;
    setHighlighted(true);
    send(ControlEvent::TouchDown);
    // A handler may have disabled or removed the control.
    if (_finger)
        onFingerAt(touch.location);
    return true;
}

void Control::onTouchMoved(const Touch& touch)
{
    if (_finger == touch.id)
        onFingerAt(touch.location);
}

void Control::onTouchEnded(const Touch& touch)
{
    if (_finger != touch.id)
        return;
    letGo();
    send(isTouchableAt(touch.location) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void Control::onTouchCancelled(const Touch& touch)
{
    if (_finger != touch.id)
        return;
    letGo();
    send(ControlEvent::TouchCancel);
}

bool Control::isTouchableAt(Vec2 world) const
{
    const Rect area = touchArea();
    const Insets& margins = _touchMargins;
    const Rect reach{
        {area.minX() - margins.left, area.minY() - margins.bottom},
        {area.size.width + margins.left + margins.right, area.size.height + margins.top + margins.bottom}};
    return isShowing() && !isClippedAt(world) && reach.contains(convertToNode(world));
}

void Control::letGo()
{
    if (std::exchange(_finger, std::nullopt))
        setHighlighted(false);
}

} // namespace engine
