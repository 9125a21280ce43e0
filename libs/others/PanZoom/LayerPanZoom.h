#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scheduler.h"

/// Holds a large map that one finger drags and two pinch, and glides back when it shows a gap at an edge.
class LayerPanZoom : public engine::Layer {
public:
    static LayerPanZoom* create() { return engine::make<LayerPanZoom>(); }
    static LayerPanZoom* layer() { return create(); }
    bool init() override;

    // These two keep to the limits. They hide the node's own on purpose: actions, the glide among them,
    // go through those and are free.
    void setPosition(engine::Vec2 position);
    void setScale(float scale);

    /// The area of the parent that the layer must cover; the zero rectangle means unbounded.
    void setPanBoundsRect(const engine::Rect& bounds);
    /// The least scale at which the layer covers its bounds.
    float minPossibleScale() const;
    float minScale() const { return _minScale; }
    void setMinScale(float scale);
    float maxScale() const { return _maxScale; }
    void setMaxScale(float scale);
    /// 0 makes the edges hard; otherwise the share of a drag that counts while a gap shows.
    float rubberEffectRatio() const { return _rubberEffectRatio; }
    void setRubberEffectRatio(float ratio) { _rubberEffectRatio = ratio; }
    float getrubberEffectRecoveryTime() const { return _rubberEffectRecoveryTime; }
    void setrubberEffectRecoveryTime(float seconds) { _rubberEffectRecoveryTime = seconds; }

    // The gap between the layer and its bounds on each side, in whole points.
    float leftEdgeDistance() const;
    float rightEdgeDistance() const;
    float bottomEdgeDistance() const;
    float topEdgeDistance() const;

    void recoverPositionAndScale();
    void recoverEnded() { _recovering = false; }

    /// The position that holds a point of the layer still while the scale changes by so much.
    engine::Vec2 positionAfterZoom(engine::Vec2 focus, float scaleChange) const;

    /// The fingers that are down, in the order in which they came.
    const std::vector<engine::Touch>& gettouches() const { return _touches; }
    void settouches(std::vector<engine::Touch> touches) { _touches = std::move(touches); }
    /// How far a single finger has travelled in this gesture; infinite once two have moved.
    float gettouchDistance() const { return _touchDistance; }
    void settouchDistance(float distance) { _touchDistance = distance; }

    // Kept for the owner; the layer itself does not act on them.
    float getmaxTouchDistanceToClick() const { return _maxTouchDistanceToClick; }
    void setmaxTouchDistanceToClick(float distance) { _maxTouchDistanceToClick = distance; }
    float getminSpeed() const { return _minSpeed; }
    void setminSpeed(float speed) { _minSpeed = speed; }
    float getmaxSpeed() const { return _maxSpeed; }
    void setmaxSpeed(float speed) { _maxSpeed = speed; }
    float gettopFrameMargin() const { return _topFrameMargin; }
    void settopFrameMargin(float margin) { _topFrameMargin = margin; }
    float getbottomFrameMargin() const { return _bottomFrameMargin; }
    void setbottomFrameMargin(float margin) { _bottomFrameMargin = margin; }
    float getleftFrameMargin() const { return _leftFrameMargin; }
    void setleftFrameMargin(float margin) { _leftFrameMargin = margin; }
    float getrightFrameMargin() const { return _rightFrameMargin; }
    void setrightFrameMargin(float margin) { _rightFrameMargin = margin; }
    engine::Scheduler* getscheduler() const { return _scheduler; }
    void setscheduler(engine::Scheduler* scheduler) { _scheduler = scheduler; }

    void onExit() override;
    void onTouchesBegan(std::span<const engine::Touch> touches) override;
    void onTouchesMoved(std::span<const engine::Touch> touches) override;
    void onTouchesEnded(std::span<const engine::Touch> touches) override;
    void onTouchesCancelled(std::span<const engine::Touch> touches) override;
    engine::WheelGesture wheelGestureAt(engine::Vec2 world) const override;

private:
    bool isBounded() const { return _panBoundsRect != engine::Rect{}; }
    engine::Rect coveredArea() const;
    engine::Vec2 positionWithinBounds() const;
    engine::Vec2 restingPosition(float scale) const;
    void pinch(const engine::Touch& first, const engine::Touch& second);
    void forget(std::span<const engine::Touch> touches);

    engine::Rect _panBoundsRect;
    float _minScale = 0.7f;
    float _maxScale = 3;
    float _rubberEffectRatio = 0;
    float _rubberEffectRecoveryTime = 0.2f;
    bool _recovering = false;
    std::vector<engine::Touch> _touches;
    float _touchDistance = 0;

    float _maxTouchDistanceToClick = 315;
    float _minSpeed = 100;
    float _maxSpeed = 1000;
    float _topFrameMargin = 100;
    float _bottomFrameMargin = 100;
    float _leftFrameMargin = 100;
    float _rightFrameMargin = 100;
    engine::Scheduler* _scheduler = nullptr;
};
