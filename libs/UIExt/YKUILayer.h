#pragma once

#include "Engine/Scene/Layer.h"

/// A layer for the toolkit's widgets: it hears touches at the menus' priority without swallowing them, so the
/// buttons on it still get theirs, and it may clip what it holds to its own rectangle.
class YKUILayer : public engine::Layer {
public:
    static YKUILayer* create() { return engine::make<YKUILayer>(); }
    bool init() override;

    /// Its own rectangle in world points.
    virtual engine::Rect worldBoundingBox() const { return worldBounds(); }
    virtual int getDefaultTouchPriority() const { return _defaultTouchPriority; }
    virtual void setDefaultTouchPriority(int priority);

    bool isClippingEnabled() const { return isClipping(); }
    void setIsClippingEnabled(bool clips) { setClipping(clips); }

private:
    int _defaultTouchPriority = 0;
};
