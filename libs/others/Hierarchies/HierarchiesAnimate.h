#pragma once

#include "Engine/Actions/TimedAction.h"
#include "others/Hierarchies/HierarchiesSpriteAnimation.h"

#include <string>

/// Plays one named animation of a `HierarchiesSprite` at its file's frame rate; a looping one plays on.
class HierarchiesAnimate : public engine::TimedAction {
public:
    /// Null, with a warning, when the file has no such animation or no frame rate.
    static HierarchiesAnimate* create(const std::string& name, const HierarchiesSpriteAnimation* animation);
    HierarchiesAnimate(const std::string& name, const HierarchiesSpriteAnimation* animation);
    bool init() override;

    const std::string& getAnimationName() const { return _name; }

    void start(engine::Node& target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }
    void update(float progress) override;
    HierarchiesAnimate* copy() const override { return create(_name, _animation); }

private:
    static float durationOf(const std::string& name, const HierarchiesSpriteAnimation* animation);

    const HierarchiesSpriteAnimation* _animation;
    std::string _name;
    HierarchiesSpriteAnimation::Animation _record;
    double _elapsed = 0;
    bool _done = false;
};
