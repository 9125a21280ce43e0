#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Scene/Layer.h"
#include "Scenes/Battle/BattleRecord.h"
#include "Scenes/Battle/BattleUnit.h"
#include "Scenes/Battle/EffectSlots.h"
#include "Json/Value.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class HierarchiesSprite;

/// States of the battle, from the opening to the result.
enum BattleState {
    kBattleStateOpening = 0,
    kBattleStateBattleInit = 3,
    kBattleStateBattleStart = 4,
    kBattleStatePlayback = 6,
    kBattleStateResultInit = 9,
    kBattleStateResult = 10,
};

/// Sub-steps of one recorded step.
enum BattleSubStep {
    kSubStepEnter = 0,
    kSubStepAtkSkillTrigger = 1,
    kSubStepAtkSkillShow = 2,
    kSubStepDefSkillTrigger = 3,
    kSubStepDefSkillShow = 4,
    kSubStepAtkAct = 5,
    kSubStepAtkEff = 6,
    kSubStepAtkHit = 7,
    kSubStepAtkEnd = 8,
    kSubStepAtkDone = 9,
    kSubStepPlayerSkillTrigger = 20,
    kSubStepPlayerSkillShow = 21,
    kSubStepPlayerSkillEnd = 22,
    kSubStepOpponentSkillTrigger = 23,
    kSubStepOpponentSkillShow = 24,
    kSubStepOpponentSkillEnd = 25,
    kSubStepExit = 26,
};

/// The battle scene's layer that replays the stored battle record: the opening, every recorded step with
/// its effects and hit points, and the result. Nothing is computed from game rules.
class BattleCore : public engine::Layer {
public:
    static constexpr int kTagHud = 2;
    static constexpr int kZHud = 2;

    static BattleCore* create() { return engine::make<BattleCore>(); }
    /// Who makes the sides; the battle's units register it.
    static void setSideMaker(BattleSideMaker maker);

    BattleCore();
    ~BattleCore() override;
    bool init() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    virtual float getTimeScale() const { return _timeScale; }
    virtual void setTimeScale(float scale) { _timeScale = scale; }

    /// Adds the HUD as the core's child; the replay shows its texts and results there.
    void setHud(BattleView* hud);
    /// Makes both sides from the record's corps and unit entries.
    void initUnits(const JsonBox::Value& playerCorp, const JsonBox::Value& playerUnits,
                   const JsonBox::Value& oppCorp, const JsonBox::Value& oppUnits);
    /// Numbers the units and fills the grid tables.
    void initUnits();

    /// The opening transition has ended: the battle begins on the next tick.
    void onOpeningEnd();
    /// The start animation has ended: the steps play.
    void onStartAnimationEnd();
    /// Ends the replay at once; the result follows on the next tick.
    void playbackEnd();
    /// A completion notice, from an effect, a unit's animation or a sub-step itself.
    void onPlaybackSubStepEnd();

    int state() const { return _state; }
    /// The replay has ended and its result shows or is about to.
    bool resultBegun() const { return _state >= kBattleStateResultInit; }
    int stepIndex() const { return _stepIndex; }
    int stepCount() const { return _stepCount; }
    int subStep() const { return _subStep; }
    const JsonBox::Value& record() const { return _record; }
    const std::vector<BattleUnit*>& units() const { return _units; }
    int unitCount(int side) const { return _sideCounts[side & 1]; }
    /// The unit index at grid cell y · 3 + x of the side, -1 when empty.
    int unitAtCell(int side, int cell) const { return _grid[side & 1][cell % 9]; }
    int friendHelpUnit() const { return _friendHelpUnit; }
    bool hasFriendHelp() const { return _hasFriendHelp; }
    const std::string& friendHelpName() const { return _friendHelpName; }
    /// How often the watchdog has pushed a sub-step on.
    int watchdogSteps() const { return _watchdogSteps; }

    // Effects of the field, each in one of 32 slots.
    int requestAvailableEffectsTag();
    void releaseAvailableEffectsTag(int tag);
    /// The sprite of the effects table's row, added with the tag; null when its files do not load.
    HierarchiesSprite* createEffects(int row, int tag);
    /// True when the effect plays; its end gives a completion notice.
    bool playSamuriUnitEffects(const std::string& name, engine::Vec2 at);
    bool playAttackEffects(const std::string& name, float flightSeconds, engine::Vec2 from, engine::Vec2 to);
    void playQuakeEffects();

private:
    void tick();
    void playbackInit();
    void playbackMain();
    void watchdog();
    void playbackStep();
    void playbackSubStep();
    void onPlaybackStepEnd();
    void onPlaybackNextStep();
    void resultInit();

    // How a started sub-step waits for its notices.
    void launch(void (BattleCore::*body)());
    void settle();
    void finishSubStep();
    void endPass();
    /// A notice from an effect of an earlier sub-step or pass is dropped.
    std::function<void()> noticeOfThisRun();

    // Sub-steps.
    void selectActiveUnit();
    void triggerAttackSkill();
    void applyAttackSkill();
    void triggerDefenseSkill();
    void applyDefenseSkill();
    void attackAction();
    void attackEffects();
    void attackHitEffects();
    void attackEnd();
    void triggerSamuriUnitSkill();
    void applySamuriUnitSkill();
    void endSamuriUnitSkill();
    void deselectActiveUnit();

    // What the sub-steps share.
    BattleUnit* unitAt(const JsonBox::Value& index) const;
    engine::Vec2 positionOf(BattleUnit& unit) const;
    /// Shows a skill's effect and name above the unit; true when its effect plays.
    bool showSkill(int skillId, BattleUnit& unit, engine::Vec2 at, const std::string& nameKey);
    void changeHp(BattleUnit& unit, int change, bool revive);
    /// A gain shows "+n"; a loss after a hit shows "-n" in the hit colour, one of a general skill in its own.
    void showHpChange(BattleUnit& unit, int change, bool afterHit);
    /// `firstHit` is false for a target already hit in this sub-step, whose state gives no second notice.
    void hitTarget(BattleUnit& target, int index, bool firstHit);
    void healActors();
    void quakeStep(float dt);

    JsonBox::Value _record;
    BattleView* _hud = nullptr;
    engine::RefPtr<engine::Node> _hudNode;
    struct Side {
        int index;
        BattleSide* side;
        engine::RefPtr<engine::Node> node;
    };
    std::vector<Side> _sides;
    std::vector<BattleUnit*> _units;
    std::array<int, 2> _sideCounts{};
    std::array<std::array<int, 9>, 2> _grid{};
    std::vector<std::pair<int, int>> _speeds;
    int _friendHelpUnit = -1;
    bool _hasFriendHelp = false;
    bool _hasBoss = false;
    std::string _friendHelpName;

    int _state = kBattleStateOpening;
    float _timeScale = 2.0f;
    int _stepIndex = 0;
    int _stepCount = 0;
    JsonBox::Value _step;
    int _subStep = kSubStepEnter;
    bool _busy = false;
    int _pending = 0;
    int _passCounter = 0;
    int _passTotal = 0;
    /// Set while the current sub-step shows passes, whose ends start the next pass.
    bool _inPass = false;
    /// Set while a sub-step's body runs, so that notices given meanwhile wait for it.
    bool _launching = false;
    /// Set while the current sub-step or pass waits for `_pending` notices.
    bool _awaiting = false;
    /// Counts sub-step starts and watchdog pushes; effects remember it to tell stale ends.
    int _run = 0;
    bool _stepEndArmed = true;
    bool _nextStepReady = true;
    int _lastSubStep = 0;
    int _watchdogTicks = 0;
    int _watchdogSteps = 0;
    int _actorCount = 0;
    int _targetCount = 0;
    /// 0 or 1: which of "c"[0] and "c"[1] the general-skill sub-steps read.
    int _generalSkillList = 0;
    int _hitEffectRow = -1;
    /// The field's effects, each under the tag of its slot.
    EffectSlots _effects{*this};
    float _quakeSeconds = 0;
    std::string _skillNameKey;
};
