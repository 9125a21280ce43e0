// The field's effects: 32 slots of hierarchical sprites, and the quake.

#include "Scenes/Battle/BattleCore.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Random.h"
#include "Modules/DatModule.h"
#include "Modules/SndModule.h"
#include "Modules/UpgradablePath.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

using JsonBox::Value;
using namespace engine;

namespace {

constexpr const char* kImageFolder = "anim/";
constexpr const char* kEffectAnimation = "run";
constexpr const char* kQuakeTimer = "battle_quake";
constexpr float kQuakeSeconds = 0.5f;
constexpr float kQuakeReach = 40;
/// Added light: source one, destination one minus the source's colour.
constexpr Blend kEffectBlend{BlendFactor::One, BlendFactor::OneMinusSrcColor};

/// An updated file if the updater has brought one, else the packaged one.
std::string resourcePath(const std::string& name)
{
    const std::string updated = getUpgradablePathFromRelativePath(name);
    Files& files = Files::shared();
    if (!updated.empty() && files.exists(updated))
        return updated;
    return files.resolve("download/" + name).value_or(files.resolve(name).value_or(""));
}

/// The effects table's row of a name; a name it does not know reads row 0.
int effectRowOf(const std::string& name)
{
    const Value& row = DatModule::sharedDatModule()->_effectsTable["dict"][name];
    return row.isInteger() ? row.getInt() : 0;
}

} // namespace

int BattleCore::requestAvailableEffectsTag()
{
    for (int slot = 0; slot < kEffectSlots; ++slot)
        if (_effectTags[slot] == kNoEffect)
            return _effectTags[slot] = kFirstEffectTag + slot;
    return kNoEffect;
}

void BattleCore::releaseAvailableEffectsTag(int tag)
{
    const int slot = tag - kFirstEffectTag;
    if (slot < 0 || slot >= kEffectSlots || _effectTags[slot] != tag)
        return;
    if (Node* effect = childByTag(tag)) {
        effect->stopAllActions();
        removeChild(effect, true);
    }
    _effectTags[slot] = kNoEffect;
}

HierarchiesSprite* BattleCore::createEffects(int row, int tag)
{
    if (row < 0 || tag < 0)
        return nullptr;
    const Value& effect = DatModule::sharedDatModule()->_effectsTable["base"]["base"][row];
    // The picture lies beside its sheet, which may be an updated one in the data folder.
    const std::string sheet = resourcePath(effect["spr"].getString());
    const std::size_t slash = sheet.rfind('/');
    HierarchiesSprite* sprite =
        HierarchiesSprite::create(sheet, resourcePath(effect["ani"].getString()), nullptr,
                                  slash == std::string::npos ? kImageFolder : sheet.substr(0, slash + 1));
    if (!sprite)
        return nullptr;
    sprite->setScale(1 / Director::shared().contentScale());
    addChild(sprite, tag, tag);
    if (const std::string& sound = effect["se"].getString(); !sound.empty())
        SndModule::sharedSndModule()->playEffect(sound);
    return sprite;
}

bool BattleCore::playSamuriUnitEffects(const std::string& name, Vec2 at)
{
    const int tag = requestAvailableEffectsTag();
    HierarchiesSprite* sprite = createEffects(effectRowOf(name), tag);
    HierarchiesAnimate* animate =
        sprite ? HierarchiesAnimate::create(kEffectAnimation, sprite->getAnimation()) : nullptr;
    if (!animate) {
        releaseAvailableEffectsTag(tag);
        return false;
    }
    sprite->setPosition(at);
    sprite->setBlendFunc(kEffectBlend);
    sprite->runAction(Sequence::create({animate, Call::create([this, tag, notice = noticeOfThisRun()] {
                                            releaseAvailableEffectsTag(tag);
                                            notice();
                                        })}));
    return true;
}

bool BattleCore::playAttackEffects(const std::string& name, float flightSeconds, Vec2 from, Vec2 to)
{
    const int tag = requestAvailableEffectsTag();
    HierarchiesSprite* sprite = createEffects(effectRowOf(name), tag);
    if (!sprite) {
        releaseAvailableEffectsTag(tag);
        return false;
    }
    sprite->setPosition(from);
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
    _quakeSeconds = kQuakeSeconds;
    schedule(kQuakeTimer, 0, [this](float dt) { quakeStep(dt); });
}

void BattleCore::quakeStep(float dt)
{
    _quakeSeconds -= dt;
    if (_quakeSeconds <= 0) {
        unschedule(kQuakeTimer);
        setPosition({0, 0});
        return;
    }
    Random& random = Random::shared();
    const float reach = kQuakeReach / Director::shared().contentScale() * _quakeSeconds;
    setPosition({random.uniform(-1, 1) * reach, random.uniform(-1, 1) * reach});
}
