#pragma once

#include "Engine/Actions/TimedAction.h"

namespace engine {

/// Moves its target in a straight line to a position.
class MoveTo : public TimedAction {
public:
    static MoveTo* create(float duration, Vec2 position) { return make<MoveTo>(duration, position); }
    MoveTo(float duration, Vec2 position) : TimedAction(duration), _to(position) {}

    void start(Node& target) override;
    void update(float progress) override;
    MoveTo* copy() const override { return create(duration(), _to); }

private:
    Vec2 _from;
    Vec2 _to;
};

/// Moves its target by an offset from where it starts.
class MoveBy : public TimedAction {
public:
    static MoveBy* create(float duration, Vec2 offset) { return make<MoveBy>(duration, offset); }
    MoveBy(float duration, Vec2 offset) : TimedAction(duration), _offset(offset) {}

    void start(Node& target) override;
    void update(float progress) override;
    MoveBy* copy() const override { return create(duration(), _offset); }
    MoveBy* reverse() const override { return create(duration(), -_offset); }

private:
    Vec2 _from;
    Vec2 _offset;
};

/// Brings its target to a scale.
class ScaleTo : public TimedAction {
public:
    static ScaleTo* create(float duration, float x, float y) { return make<ScaleTo>(duration, x, y); }
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    ScaleTo(float duration, float x, float y) : TimedAction(duration), _to{x, y} {}

    void start(Node& target) override;
    void update(float progress) override;
    ScaleTo* copy() const override { return create(duration(), _to.x, _to.y); }

private:
    Vec2 _from;
    Vec2 _to;
};

/// Multiplies the scale of its target; a factor of 0 has no reverse.
class ScaleBy : public TimedAction {
public:
    static ScaleBy* create(float duration, float x, float y) { return make<ScaleBy>(duration, x, y); }
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    ScaleBy(float duration, float x, float y) : TimedAction(duration), _factor{x, y} {}

    void start(Node& target) override;
    void update(float progress) override;
    ScaleBy* copy() const override { return create(duration(), _factor.x, _factor.y); }
    ScaleBy* reverse() const override;

private:
    Vec2 _from;
    Vec2 _factor;
};

/// Turns its target to an angle, the shorter way round.
class RotateTo : public TimedAction {
public:
    static RotateTo* create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }
    RotateTo(float duration, float degrees) : TimedAction(duration), _to(degrees) {}

    void start(Node& target) override;
    void update(float progress) override;
    RotateTo* copy() const override { return create(duration(), _to); }

private:
    float _from = 0;
    float _to;
};

/// Turns its target clockwise by an angle.
class RotateBy : public TimedAction {
public:
    static RotateBy* create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }
    RotateBy(float duration, float degrees) : TimedAction(duration), _angle(degrees) {}

    void start(Node& target) override;
    void update(float progress) override;
    RotateBy* copy() const override { return create(duration(), _angle); }
    RotateBy* reverse() const override { return create(duration(), -_angle); }

private:
    float _from = 0;
    float _angle;
};

/// Brings its target from the opacity that it has to another.
class FadeTo : public TimedAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity) { return make<FadeTo>(duration, opacity); }
    FadeTo(float duration, std::uint8_t opacity) : TimedAction(duration), _to(opacity) {}

    void start(Node& target) override;
    void update(float progress) override;
    FadeTo* copy() const override { return create(duration(), _to); }

private:
    std::uint8_t _from = 0;
    std::uint8_t _to;
};

/// Takes its target from clear to opaque, whatever opacity it had.
class FadeIn : public TimedAction {
public:
    static FadeIn* create(float duration) { return make<FadeIn>(duration); }
    using TimedAction::TimedAction;

    void update(float progress) override;
    FadeIn* copy() const override { return create(duration()); }
    TimedAction* reverse() const override;
};

/// Takes its target from opaque to clear, whatever opacity it had.
class FadeOut : public TimedAction {
public:
    static FadeOut* create(float duration) { return make<FadeOut>(duration); }
    using TimedAction::TimedAction;

    void update(float progress) override;
    FadeOut* copy() const override { return create(duration()); }
    TimedAction* reverse() const override { return FadeIn::create(duration()); }
};

} // namespace engine
