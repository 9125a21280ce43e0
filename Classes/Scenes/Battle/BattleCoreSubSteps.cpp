// The sub-steps of one recorded step: what each shows and changes, and the notices it waits for.

#include "Scenes/Battle/BattleCore.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Scheduler.h"
#include "Modules/DatModule.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <vector>

using JsonBox::Value;
using namespace BattleRecord;

namespace {

constexpr float kSkillTextSeconds = 5.0f;
constexpr float kLossSeconds = 1.5f;
constexpr float kGainSeconds = 2.0f;
constexpr float kFlightSeconds = 0.1f;
constexpr engine::Color kLossColor{229, 56, 20};
constexpr engine::Color kGainColor{9, 249, 37};
constexpr engine::Color kGeneralLossColor{249, 9, 37};
/// The after-effects of "c"[5] name their skill under this key, without the language's postfix.
constexpr const char* kBareSkillNameKey = "SkillName";

/// The skill's row when it shows anything: an id of at least 1 whose "SkillEffect" is not "0".
const Value* shownSkill(int skillId)
{
    if (skillId < 1)
        return nullptr;
    const Value& row = rowById(DatModule::sharedDatModule()->_skillTable, std::to_string(skillId));
    return row["SkillEffect"].getString() == "0" ? nullptr : &row;
}

/// A unit named twice in a list gives one notice for its state: true the first time only.
bool firstOf(std::vector<BattleUnit*>& seen, BattleUnit* unit)
{
    if (std::find(seen.begin(), seen.end(), unit) != seen.end())
        return false;
    seen.push_back(unit);
    return true;
}

// Callers add hit points in 64 bits, where two ints cannot overflow, and come back to int here: 30
// with a change of -50 is -20 and is stored as 0.
int clampHp(std::int64_t hp)
{
    return static_cast<int>(std::clamp<std::int64_t>(hp, 0, INT32_MAX));
}

} // namespace

// Converts the unit's anchor point through world space into this layer's coordinates, where
// effects are placed; a unit need not be the layer's direct child.
engine::Vec2 BattleCore::positionOf(BattleUnit& unit) const
{
    engine::Node& node = unit.unitNode();
    const engine::Size size = node.contentSize();
    return convertToNode(node.convertToWorld({size.width * node.anchor().x, size.height * node.anchor().y}));
}

bool BattleCore::showSkill(int skillId, BattleUnit& unit, engine::Vec2 at, const std::string& nameKey)
{
    const Value* skill = shownSkill(skillId);
    if (!skill)
        return false;
    // The text appears even when the effect does not play. Only the effect is reported to the
    // caller, because only its end gives a notice to wait for.
    const bool plays = playSamuriUnitEffects((*skill)["SkillEffect"].getString(), at);
    if (_hud)
        _hud->showSkillText(unit.displayName(), (*skill)[nameKey].getString(), positionOf(unit),
                            kSkillTextSeconds);
    return plays;
}

void BattleCore::selectActiveUnit()
{
    _actorCount = static_cast<int>(actorsOf(_step).size());
    _targetCount = static_cast<int>(targetsOf(_step).size());
    for (const Value* list : {&actorsOf(_step), &targetsOf(_step)})
        for (const Value& index : list->getArray())
            if (BattleUnit* unit = unitAt(index)) {
                unit->setActive(true);
                unit->updateProperties(false);
            }
    finishSubStep();
    // This follows finishSubStep() so that the jump to a general skill has the last word on
    // `_subStep`; an attack keeps what that call left.
    switch (stepKind(_step)) {
    case StepKind::GeneralSkillPlayer:
        _subStep = kSubStepPlayerSkillTrigger;
        _generalSkillList = kListGeneralSkillPlayer;
        break;
    case StepKind::GeneralSkillOpponent:
        _subStep = kSubStepOpponentSkillTrigger;
        _generalSkillList = kListGeneralSkillOpponent;
        break;
    case StepKind::Attack:
        break;
    }
}

void BattleCore::triggerAttackSkill()
{
    finishSubStep();
    // One pass for each listed skill; with an empty list applyAttackSkill() finishes at once. Set
    // after finishSubStep(), so that nothing done there can overwrite it.
    _passTotal = static_cast<int>(listOf(_step, kListAttackSkills).size());
}

// Entered once for each pass: `_passCounter` picks one skill, which every actor shows at the same
// time, and the sub-step finishes when the counter reaches the total.
void BattleCore::applyAttackSkill()
{
    if (_passCounter >= _passTotal)
        return finishSubStep();
    _awaiting = _inPass = true;
    const int skill = entryOf(_step, kListAttackSkills, _passCounter);
    for (const Value& index : actorsOf(_step).getArray())
        if (BattleUnit* actor = unitAt(index);
            actor && showSkill(skill, *actor, positionOf(*actor), _skillNameKey))
            ++_pending;
}

void BattleCore::triggerDefenseSkill()
{
    _passCounter = 0;
    _passTotal = 0;
    // Each target has its own list of skills, so the passes run to the longest one: lists of 1, 3
    // and 2 skills give 3 passes.
    for (const Value& skills : listOf(_step, kListDefenceSkills).getArray())
        _passTotal = std::max(_passTotal, static_cast<int>(skills.size()));
    // Moves on by writing the sub-step and clearing `_busy` directly, without finishSubStep().
    _subStep = kSubStepDefSkillShow;
    _busy = false;
}

void BattleCore::applyDefenseSkill()
{
    if (_passCounter >= _passTotal)
        return finishSubStep();
    _awaiting = _inPass = true;
    const Value& targets = targetsOf(_step);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // The first index is the target's place in the step, the second the pass: in pass 1 the
        // target at place 2 shows entry [2][1]. An id below 1 shows nothing and adds no notice.
        const int skill = listOf(_step, kListDefenceSkills)[i][_passCounter].getInt();
        if (BattleUnit* target = unitAt(targets[i]);
            target && showSkill(skill, *target, positionOf(*target), _skillNameKey))
            ++_pending;
    }
}

void BattleCore::attackAction()
{
    _awaiting = true;
    std::vector<BattleUnit*> seen;
    // setState() is tried before firstOf(), so a unit named twice is set twice but counted once; a
    // second count would leave `_pending` waiting for a notice that never comes.
    for (const Value& index : actorsOf(_step).getArray())
        if (BattleUnit* actor = unitAt(index); actor && actor->setState(kUnitStateAttack) && firstOf(seen, actor))
            ++_pending;
}

void BattleCore::attackEffects()
{
    _awaiting = true;
    const DatModule& store = *DatModule::sharedDatModule();
    for (const Value& index : actorsOf(_step).getArray()) {
        BattleUnit* actor = unitAt(index);
        if (!actor)
            continue;
        const std::string& kind = rowById(store._soldierTable, actor->troopId())["MainType"].getString();
        const std::string& name = store._effectsTable["base"]["fight"][kind].getString();
        // The name "0" means no flying effect for this kind of troop. The row -1 also keeps
        // hitTarget() from playing a hit effect.
        if (name == "0") {
            _hitEffectRow = -1;
            continue;
        }
        // Every actor shoots at every target: 2 actors and 3 targets make up to 6 flights, each
        // with its own notice.
        for (const Value& target : targetsOf(_step).getArray())
            if (BattleUnit* hit = unitAt(target);
                hit && playAttackEffects(name, kFlightSeconds, positionOf(*actor), positionOf(*hit)))
                ++_pending;
        const Value& row = store._effectsTable["dict"][name];
        // Kept for hitTarget() in the next sub-step. Each actor overwrites it, so the last one
        // decides the hit effect of all targets. Row 0, also the result for an unknown name, plays
        // none there.
        _hitEffectRow = row.isInteger() ? row.getInt() : 0;
    }
}

void BattleCore::attackHitEffects()
{
    _awaiting = true;
    const Value& targets = targetsOf(_step);
    std::vector<BattleUnit*> seen;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        BattleUnit* target = unitAt(targets[i]);
        if (!target)
            continue;
        // A target named twice takes the change at each of its places; only the notice for its
        // state is limited to one.
        hitTarget(*target, static_cast<int>(i), firstOf(seen, target));
        // The actors' own changes are applied once for the step, at the first target and only if
        // it survived. The test needs the hit points that hitTarget() has just stored.
        if (i == 0 && target->hp() > 0)
            healActors();
    }
}

void BattleCore::hitTarget(BattleUnit& target, int index, bool firstHit)
{
    if (target.setState(kUnitStateHit) && firstHit)
        ++_pending;
    if (_hitEffectRow >= 1 && target.playEffects(_hitEffectRow))
        ++_pending;
    const int change = entryOf(_step, kListTargetHpChanges, index);
    // Kept unclamped because the test below must see a negative sum: 50 with a change of -80 gives
    // -30, is stored as 0 and shakes the field. At the upper end 90 + 30 with a maximum of 100 is
    // stored as 100.
    const std::int64_t hp = std::int64_t(target.hp()) + change;
    target.setHp(clampHp(std::min<std::int64_t>(hp, target.maxHp())));
    // A fall to exactly 0 neither shakes the field nor ends a boss's battle.
    if (hp < 0) {
        playQuakeEffects();
        if (target.isBoss()) {
            // The scheduler is shared, so the replay's speed would otherwise stay in force after
            // it. playbackEnd() does not leave this method: the last blow still updates the unit
            // and shows its text.
            engine::Scheduler::shared().setTimeScale(1.0f);
            playbackEnd();
        }
    }
    target.updateProperties(false);
    // Shows the recorded change, not the points really lost: -80 on a unit with 50 left still
    // reads "-80".
    if (_hud)
        _hud->showHpText(fmt::format("{}", change), positionOf(target), kLossSeconds, kLossColor);
}

void BattleCore::healActors()
{
    const Value& actors = actorsOf(_step);
    for (std::size_t j = 0; j < actors.size(); ++j) {
        const int change = entryOf(_step, kListActorHpChanges, j);
        BattleUnit* actor = unitAt(actors[j]);
        // Skipping 0 keeps an empty change from showing a text. A negative entry passes and is
        // shown as a loss in the hit colour.
        if (change == 0 || !actor)
            continue;
        changeHp(*actor, change, true);
        showHpChange(*actor, change, true);
    }
}

// The same sum and limits as in hitTarget(), but with no hit state, no hit effect and no end of
// the battle for a boss. `revive` is only handed on to updateProperties().
void BattleCore::changeHp(BattleUnit& unit, int change, bool revive)
{
    const std::int64_t hp = std::int64_t(unit.hp()) + change;
    if (hp < 0)
        playQuakeEffects();
    unit.setHp(clampHp(std::min<std::int64_t>(hp, unit.maxHp())));
    unit.updateProperties(revive);
}

// A change of -12 reads "-12" in both loss branches: the first prints the number's own sign, the
// last writes the sign itself and negates in 64 bits, since the lowest int has no positive
// counterpart. Callers leave out 0.
void BattleCore::showHpChange(BattleUnit& unit, int change, bool afterHit)
{
    if (!_hud)
        return;
    if (change > 0)
        _hud->showHpText(fmt::format("+{}", change), positionOf(unit), kGainSeconds, kGainColor);
    else if (afterHit)
        _hud->showHpText(fmt::format("{}", change), positionOf(unit), kLossSeconds, kLossColor);
    else
        _hud->showHpText(fmt::format("-{}", -std::int64_t(change)), positionOf(unit), kGainSeconds,
                         kGeneralLossColor);
}

void BattleCore::attackEnd()
{
    _awaiting = true;
    const Value& targets = targetsOf(_step);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        BattleUnit* target = unitAt(targets[i]);
        if (!target)
            continue;
        const int after = entryOf(_step, kListAfterSkills, i);
        // Only survivors show their after-effect, while the extra skills below play on fallen
        // targets too.
        if (target->hp() > 0 && showSkill(after, *target, positionOf(*target), kBareSkillNameKey))
            ++_pending;
        for (const Value& index : actorsOf(_step).getArray()) {
            BattleUnit* actor = unitAt(index);
            if (!actor)
                continue;
            // Played for each pair of target and actor: 2 actors and 2 extra skills give up to 4
            // effects on one target. showSkill() does not fit, because the effect belongs at the
            // target and the text at the actor.
            for (const Value& extra : listOf(_step, kListExtraSkills).getArray()) {
                const Value* skill = shownSkill(extra.getInt());
                if (!skill)
                    continue;
                if (playSamuriUnitEffects((*skill)["SkillEffect"].getString(), positionOf(*target)))
                    ++_pending;
                if (_hud)
                    _hud->showSkillText(actor->displayName(), (*skill)[_skillNameKey].getString(),
                                        positionOf(*actor), kSkillTextSeconds);
            }
        }
        if (target->hp() <= 0)
            target->updateHp(false);
    }
}

void BattleCore::triggerSamuriUnitSkill()
{
    engine::logInfo("general skill of list {}", _generalSkillList);
    finishSubStep();
    // The list was chosen in selectActiveUnit(), so one body serves the player's and the
    // opponent's general skills.
    _passTotal = static_cast<int>(listOf(_step, StepList(_generalSkillList)).size());
}

void BattleCore::applySamuriUnitSkill()
{
    if (_passCounter >= _passTotal)
        return finishSubStep();
    _awaiting = _inPass = true;
    const int skill = entryOf(_step, StepList(_generalSkillList), _passCounter);
    const Value& actors = actorsOf(_step);
    for (std::size_t j = 0; j < actors.size(); ++j) {
        BattleUnit* actor = unitAt(actors[j]);
        if (!actor)
            continue;
        if (showSkill(skill, *actor, positionOf(*actor), _skillNameKey))
            ++_pending;
        // The change comes with every pass of the skill.
        if (const int change = entryOf(_step, kListGeneralSkillHpChanges, j); change != 0) {
            // With 2 skills listed and an entry of 100, the actor gains 100 in each of the 2
            // passes, up to its maximum.
            changeHp(*actor, change, true);
            showHpChange(*actor, change, false);
        }
    }
}

void BattleCore::endSamuriUnitSkill()
{
    // Both general-skill branches leave through here. Counting on by one from the player's end,
    // 22, would run into the opponent's trigger, 23.
    _subStep = kSubStepExit;
    _busy = false;
}

void BattleCore::deselectActiveUnit()
{
    // Walks the same two lists as selectActiveUnit(), so that the units marked there are unmarked.
    for (const Value* list : {&actorsOf(_step), &targetsOf(_step)})
        for (const Value& index : list->getArray())
            if (BattleUnit* unit = unitAt(index))
                unit->setActive(false);
    finishSubStep();
}
