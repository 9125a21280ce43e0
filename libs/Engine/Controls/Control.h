#pragma once

#include "Engine/Drawing/SpriteFrame.h"
#include "Engine/Scene/Node.h"

#include <functional>
#include <vector>

namespace engine {

enum class ControlState { Normal, Highlighted, Disabled };

enum class ControlEvent { TouchDown, TouchUpInside, TouchUpOutside, TouchCancel, ValueChanged };

using ControlHandler = std::function<void(Node* sender)>;

/// A widget, anchored at its middle, that follows one finger by itself and reports events to handlers.
class Control : public Node {
public:
    Control();

    /// Handlers of an event are called in the order in which they were added.
    void addHandler(ControlEvent event, ControlHandler handler);
    /// A handler set in code that answers to a selector's name, as one bound from a scene file does.
    void addHandler(ControlEvent event, std::string_view selector, ControlHandler handler)
    {
        names().selector = selector;
        addHandler(event, std::move(handler));
    }
    void removeHandlers(ControlEvent event);
    void send(ControlEvent event);

    ControlState state() const;
    bool isEnabled() const { return _enabled; }
    /// Disabling also lets go of the finger.
    void setEnabled(bool enabled);
    bool isHighlighted() const { return _highlighted; }
    void setHighlighted(bool highlighted);
    /// How far beyond its touch area it still takes a touch, so that a caption drawn beside it is part of it.
    void setTouchMargins(Insets margins) { _touchMargins = margins; }
    const Insets& touchMargins() const { return _touchMargins; }

    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Where the control can be touched, in its own space.
    virtual Rect touchArea() const { return localBounds(); }
    /// Called when the finger comes down and whenever it moves.
    virtual void onFingerAt(Vec2 /*world*/) {}
    virtual void onStateChanged() {}
    bool isTouchableAt(Vec2 world) const;

private:
    struct Binding {
        ControlEvent event;
        ControlHandler handler;
    };

    void letGo();

    std::vector<Binding> _bindings;
    std::optional<int> _finger;
    Insets _touchMargins;
    bool _enabled = true;
    bool _highlighted = false;
};

} // namespace engine
