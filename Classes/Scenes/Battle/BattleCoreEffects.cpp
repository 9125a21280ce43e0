// The field's effects: 32 slots of hierarchical sprites, and the quake.

#include "Scenes/Battle/BattleCore.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Random.h"
#include "Modules/DatModule.h"
#include "Modules/UpgradablePath.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

using JsonBox::Value;
using namespace engine;

namespace {

// Key of the animation that every field effect plays; both play methods look it up in the sprite's
// own sheet.
constexpr const char* kEffectAnimation = "run";
constexpr const char* kQuakeTimer = "battle_quake";
constexpr float kQuakeSeconds = 0.5f;
constexpr float kQuakeReach = 40;
/// Added light: source one, destination one minus the source's colour.
constexpr Blend kEffectBlend{BlendFactor::One, BlendFactor::OneMinusSrcColor};

/// The effects table's row of a name; a name it does not know reads row 0.
int effectRowOf(const std::string& name)
{
    const Value& row = DatModule::sharedDatModule()->_effectsTable["dict"][name];
    return row.isInteger() ? row.getInt() : 0;
}

} // namespace

int BattleCore::requestAvailableEffectsTag()
{
    return _effects.take();
}

void BattleCore::releaseAvailableEffectsTag(int tag)
{
    _effects.release(tag);
}

HierarchiesSprite* BattleCore::createEffects(int row, int tag)
{
    // A negative row or tag is turned away before the table is read, so callers need only test the
    // returned sprite.
    if (row < 0 || tag < 0)
        return nullptr;
    const Value& effect = DatModule::sharedDatModule()->_effectsTable["base"]["base"][row];
    return _effects.add(tag, effect, getUpdatedOrPackagedPath(effect["spr"].getString()),
                        getUpdatedOrPackagedPath(effect["ani"].getString()));
}

// Plays the effect in place and holds its slot until the animation ends. False means that nothing
// runs and no notice will come, so callers raise `_pending` only on true.
bool BattleCore::playSamuriUnitEffects(const std::string& name, Vec2 at)
{
    const int tag = requestAvailableEffectsTag();
    HierarchiesSprite* sprite = createEffects(effectRowOf(name), tag);
    HierarchiesAnimate* animate =
        sprite ? HierarchiesAnimate::create(kEffectAnimation, sprite->getAnimation()) : nullptr;
    // No end action exists yet to free the slot, so it has to be given back here.
    if (!animate) {
        releaseAvailableEffectsTag(tag);
        return false;
    }
    sprite->setPosition(at);
    sprite->setBlendFunc(kEffectBlend);
    // noticeOfThisRun() is called while the sequence is built, not when it ends, which ties the
    // notice to the sub-step that started the effect. The slot is released first, so it is free
    // for whatever the notice sets off.
    sprite->runAction(Sequence::create({animate, Call::create([this, tag, notice = noticeOfThisRun()] {
                                            releaseAvailableEffectsTag(tag);
                                            notice();
                                        })}));
    return true;
}

// Plays the animation at `from` and only then moves the sprite to `to` over `flightSeconds`.
bool BattleCore::playAttackEffects(const std::string& name, float flightSeconds, Vec2 from, Vec2 to)
{
    const int tag = requestAvailableEffectsTag();
    HierarchiesSprite* sprite = createEffects(effectRowOf(name), tag);
    if (!sprite) {
        releaseAvailableEffectsTag(tag);
        return false;
    }
    sprite->setPosition(from);
    // Mirrored only when it flies left, towards a smaller x.
    sprite->setFlipX(from.x > to.x);
    auto* end = Call::create([this, tag, notice = noticeOfThisRun()] {
        releaseAvailableEffectsTag(tag);
        notice();
    });
    // A sheet without the flight's animation ends at once.
    if (HierarchiesAnimate* animate = HierarchiesAnimate::create(kEffectAnimation, sprite->getAnimation()))
        sprite->runAction(Sequence::create({animate, MoveTo::create(flightSeconds, to), end}));
    else
        sprite->runAction(end);
    return true;
}

void BattleCore::playQuakeEffects()
{
    // A new quake sets the remaining time back to the full half second instead of adding to it.
    _quakeSeconds = kQuakeSeconds;
    schedule(kQuakeTimer, 0, [this](float dt) { quakeStep(dt); });
}

void BattleCore::quakeStep(float dt)
{
    _quakeSeconds -= dt;
    if (_quakeSeconds <= 0) {
        // Back to the origin, or the field would stay at its last random offset.
        unschedule(kQuakeTimer);
        setPosition({0, 0});
        return;
    }
    Random& random = Random::shared();
    // The reach shrinks with the time left: at a content scale of 1 and 0.25 seconds to go it is
    // 40 · 0.25 = 10 on each axis.
    const float reach = kQuakeReach / Director::shared().contentScale() * _quakeSeconds;
    setPosition({random.uniform(-1, 1) * reach, random.uniform(-1, 1) * reach});
}
