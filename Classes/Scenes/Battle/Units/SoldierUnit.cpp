/*
 * Shows one soldier as a sprite whose animations are driven by setState. Timed states end in a
 * callback that sets the next one: attack and hit return to idle, death turns into a fade-out that
 * hides the node, and an arrival runs through a settling fade to idle. Leaving an attack or hit,
 * by its natural end or by an interruption, is reported to the squad.
 */
#include "Scenes/Battle/Units/SoldierUnit.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Modules/DatModule.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/Battle/BattleRecord.h"
#include "Scenes/Battle/Units/BattlePaths.h"
#include "Scenes/Battle/Units/SamuriUnit.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr float kDefaultScale = 0.5f;
constexpr float kFadeOutSeconds = 0.7f;
constexpr float kArrivalSeconds = 1.5f;
constexpr std::uint8_t kSettleOpacity = 200;
constexpr Blend kNormalBlend{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
// Brightens what lies behind: 0.5 over 0.5 gives 0.5 + 0.5 · (1 - 0.5) = 0.75.
constexpr Blend kAddedBlend{BlendFactor::One, BlendFactor::OneMinusSrcColor};

} // namespace

SoldierUnit* SoldierUnit::create(const std::string& troopId)
{
    return make<SoldierUnit>(troopId);
}

bool SoldierUnit::init()
{
    const JsonBox::Value& troop =
        BattleRecord::rowById(DatModule::sharedDatModule()->_soldierTable, _troopId);
    // A scale that is missing or not a number parses as 0 and is replaced by 1 below.
    const float scale = std::strtof(troop["Scale"].getString().c_str(), nullptr);
    const std::string sheet = getUpdatedOrPackagedPath(troop["Sprites"].getString());
    if (sheet.empty())
        return false;
    _sprite = HierarchiesSprite::create(sheet, getUpdatedOrPackagedPath(troop["Hanims"].getString()), nullptr,
                                        battleImageFolder(sheet));
    if (!_sprite)
        return false;
    _sprite->setFlipX(true);
    _sprite->setScale(kDefaultScale * (scale > 0 ? scale : 1.0f));
    addChild(_sprite, 1);
    // Started directly, since _state is idle from the beginning and setState would return at once.
    loop("idle");
    return true;
}

void SoldierUnit::setState(int state)
{
    if (state == _state)
        return;
    // An attack or hit cut short by the next state, such as the fall of the hit it takes, has ended too:
    // the squad still owes the replay its notice.
    const bool actionCut = _state == kSoldierAttack || _state == kSoldierHit;
    _state = state;
    // Stopping the old actions also drops their closing callback, which would otherwise send a
    // dying soldier back to idle. Hold leaves the running animation and its callback alone.
    if (state != kSoldierHold)
        _sprite->stopAllActions();
    switch (state) {
    case kSoldierIdle:
        _sprite->setOpacity(255);
        _sprite->setBlendFunc(kNormalBlend);
        loop("idle");
        break;
    case kSoldierAttack:
        playOnce("atk", [this] { finishAction(); });
        break;
    case kSoldierHit:
        playOnce("hit", [this] { finishAction(); });
        break;
    case kSoldierDie:
        playOnce("die", [this] { setState(kSoldierFadeOut); });
        break;
    case kSoldierFadeOut:
        _sprite->runAction(Sequence::create(
            {FadeOut::create(kFadeOutSeconds), Call::create([this] { setVisible(false); })}));
        break;
    case kSoldierArrivalAgain:
    case kSoldierArrival:
        // Fades in for 1.5 seconds with added light, then for another 1.5 seconds from opacity 200
        // with normal blending, before idle.
        fadeIn(0, true, kSoldierArrivalSettle);
        break;
    case kSoldierArrivalSettle:
        fadeIn(kSettleOpacity, false, kSoldierIdle);
        break;
    default:
        break;
    }
    // Comes last, when the new state is in place, because the squad may pass the notice on and be
    // given another state during the call.
    if (actionCut && _squad)
        _squad->onActionEnd();
}

// Needs no notice of its own: setState sees that an attack or hit is being left and tells the
// squad.
void SoldierUnit::finishAction()
{
    setState(kSoldierIdle);
}

void SoldierUnit::fadeIn(std::uint8_t from, bool added, int next)
{
    _sprite->setOpacity(from);
    _sprite->setBlendFunc(added ? kAddedBlend : kNormalBlend);
    _sprite->runAction(
        Sequence::create({FadeIn::create(kArrivalSeconds), Call::create([this, next] { setState(next); })}));
}

void SoldierUnit::playOnce(const std::string& animation, std::function<void()> then)
{
    HierarchiesAnimate* play = HierarchiesAnimate::create(animation, _sprite->getAnimation());
    // In both branches the callback is an action on the sprite, so a later state can still cancel
    // it.
    if (play)
        _sprite->runAction(Sequence::create({play, Call::create(std::move(then))}));
    else
        _sprite->runAction(Call::create(std::move(then)));
}

void SoldierUnit::loop(const std::string& animation)
{
    if (HierarchiesAnimate* play = HierarchiesAnimate::create(animation, _sprite->getAnimation()))
        _sprite->runAction(RepeatForever::create(play));
}
