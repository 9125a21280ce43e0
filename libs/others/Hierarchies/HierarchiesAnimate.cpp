/*
 * Turns elapsed time into a frame number and has a HierarchiesSprite show that frame. The
 * constructor works out the length from the animation's frame range and the file's rate, and init
 * fills the record that update reads later. step keeps a clock of its own, so that a looping
 * animation can wrap round instead of ending.
 */
#include "others/Hierarchies/HierarchiesAnimate.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/Assert.h"
#include "others/Hierarchies/HierarchiesSprite.h"

#include <algorithm>

HierarchiesAnimate* HierarchiesAnimate::create(const std::string& name,
                                               const HierarchiesSpriteAnimation* animation)
{
    return engine::make<HierarchiesAnimate>(name, animation);
}

HierarchiesAnimate::HierarchiesAnimate(const std::string& name, const HierarchiesSpriteAnimation* animation)
    : TimedAction(durationOf(name, animation)), _animation(animation), _name(name)
{
}

float HierarchiesAnimate::durationOf(const std::string& name, const HierarchiesSpriteAnimation* animation)
{
    // This runs before init has checked anything, so a null animation, an unknown name or a zero
    // frame rate gives 0 here. The end frame counts as well: frames 10 to 19 at 20 a second are 10
    // frames, or 0.5 seconds.
    HierarchiesSpriteAnimation::Animation record;
    if (!animation || !animation->getFrameRate() || !animation->getAnimationByName(name, record))
        return 0;
    const auto frames = std::int64_t(record.endFrameIndex) + 1 - std::int64_t(record.startFrameIndex);
    return float(frames) / float(animation->getFrameRate());
}

bool HierarchiesAnimate::init()
{
    ENGINE_ASSERT(!_name.empty() && _animation);
    if (_name.empty() || !_animation)
        return false;
    if (!_animation->getAnimationByName(_name, _record)) {
        engine::logWarning("no animation named {}", _name);
        return false;
    }
    // A file without a frame rate would last forever; it cannot be played.
    if (!_animation->getFrameRate()) {
        engine::logWarning("animation {} has no frame rate", _name);
        return false;
    }
    return true;
}

void HierarchiesAnimate::start(engine::Node& target)
{
    TimedAction::start(target);
    _elapsed = 0;
    _done = false;
}

void HierarchiesAnimate::step(float dt)
{
    if (_done || !target())
        return;
    _elapsed += dt;
    const float length = duration();
    update(length > 0 ? std::min(1.0f, float(_elapsed / length)) : 1);
    if (_elapsed >= length) {
        // The time past the end carries over, which keeps a loop in rhythm: 1.05 seconds into a
        // loop of 1 second leaves 0.05. An animation without length ends even if it is marked as
        // looping.
        if (_record.loop && length > 0)
            _elapsed -= length;
        else
            _done = true;
    }
}

void HierarchiesAnimate::update(float progress)
{
    auto* sprite = dynamic_cast<HierarchiesSprite*>(target());
    if (!sprite)
        return;
    const float start = float(_record.startFrameIndex);
    const float end = float(_record.endFrameIndex);
    // The fraction is dropped: frames 10 to 19 at progress 0.5 give 14.5, shown as frame 14.
    sprite->displayFrameAtIndex(std::uint32_t(std::max(0.0f, start + progress * (end - start))));
}
