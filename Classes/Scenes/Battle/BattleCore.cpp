/*
 * Plays a recorded battle back as a state machine driven by a timer. In playback, tick() walks
 * through the record's steps, each step through numbered sub-steps, and launch() runs the body of
 * each sub-step. A body may wait for effects: their notices count down _pending, and settle()
 * closes the pass or sub-step once none is left, while a watchdog moves on whatever takes too
 * long. The sides must be made by the initUnits() with arguments before the one without collects
 * their units.
 */
#include "Scenes/Battle/BattleCore.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Scheduler.h"
#include "Modules/DatModule.h"

using JsonBox::Value;
using namespace BattleRecord;

namespace {

constexpr float kTickSeconds = 1.0f / 60;
/// Ticks at normal speed before the watchdog pushes a sub-step on.
constexpr float kWatchdogTicks = 120;
constexpr float kNextStepDelay = 0.5f;
constexpr const char* kTickTimer = "battle_tick";
constexpr const char* kNextStepTimer = "battle_next_step";

// A local static is built on first use, so a maker can be set whatever the order in which global
// objects are built.
BattleSideMaker& sideMaker()
{
    static BattleSideMaker maker;
    return maker;
}

} // namespace

void BattleCore::setSideMaker(BattleSideMaker maker)
{
    sideMaker() = std::move(maker);
}

BattleCore::BattleCore()
{
    // An empty cell is -1 because 0 is the index of a real unit.
    for (auto& side : _grid)
        side.fill(-1);
}

BattleCore::~BattleCore() = default;

bool BattleCore::init()
{
    DatModule* store = DatModule::sharedDatModule();
    _record = store->_battleData;
    _skillNameKey = "SkillName" + store->getPostfix();
    _passCounter = _passTotal = 0;
    return true;
}

void BattleCore::setHud(BattleView* hud)
{
    if (_hudNode)
        removeChild(_hudNode);
    _hud = hud;
    _hudNode = hud ? &hud->viewNode() : nullptr;
    addChild(_hudNode, kZHud, kTagHud);
}

void BattleCore::onEnterTransitionFinished()
{
    Layer::onEnterTransitionFinished();
    // Ticks do nothing in this state; playback is prepared only after onOpeningEnd().
    _state = kBattleStateOpening;
    schedule(kTickTimer, kTickSeconds, [this](float) { tick(); });
}

void BattleCore::onExit()
{
    // However the battle is left, the rest of the game runs at its own pace.
    engine::Scheduler::shared().setTimeScale(1.0f);
    Layer::onExit();
}

void BattleCore::initUnits(const Value& playerCorp, const Value& playerUnits, const Value& oppCorp,
                           const Value& oppUnits)
{
    if (!sideMaker()) {
        engine::logWarning("BattleCore: no one makes the battle's sides");
        return;
    }
    const Value* corps[2][2] = {{&playerCorp, &playerUnits}, {&oppCorp, &oppUnits}};
    for (int side = 0; side < 2; ++side) {
        BattleSide* made = sideMaker()(*this, side, *corps[side][0], *corps[side][1]);
        if (!made)
            continue;
        engine::Node& node = made->sideNode();
        addChild(&node, side, side);
        _sides.push_back({side, made, &node});
        _sideCounts[side] = static_cast<int>(made->units().size());
    }
}

void BattleCore::initUnits()
{
    const Value& troops = DatModule::sharedDatModule()->_soldierTable;
    _units.clear();
    for (const Side& side : _sides) {
        BattleSide& corps = *side.side;
        const int sideIndex = side.index;
        corps.setSide(sideIndex);
        for (BattleUnit* unit : corps.units()) {
            // The index runs on across both sides: with five units on side 0, the first of side 1
            // is 5. unitAt() resolves the record's indices against this same order.
            const int index = static_cast<int>(_units.size());
            _units.push_back(unit);
            _speeds.emplace_back(index, decimalOf(rowById(troops, unit->troopId())["BSpd"]));
            const int x = unit->gridX(), y = unit->gridY();
            // A unit outside the 3 by 3 field keeps its index but gets no cell; x 2 and y 1 give
            // cell 5.
            if (x >= 0 && x < 3 && y >= 0 && y < 3)
                _grid[sideIndex][y * 3 + x] = index;
            if (unit->isFriendHelp() || unit->isBoss()) {
                // A later unit of this kind replaces the index and name, while the two flags below
                // can both end up set.
                _friendHelpUnit = index;
                _friendHelpName = unit->lenderName();
                (unit->isBoss() ? _hasBoss : _hasFriendHelp) = true;
                unit->setState(kUnitStateArrivalStart);
                unit->setState(kUnitStateArrivalEnd);
            }
        }
        corps.updateProperties(true);
    }
    engine::logInfo("BattleCore: {} units, {} and {}", _units.size(), _sideCounts[0], _sideCounts[1]);
}

void BattleCore::onOpeningEnd()
{
    // A late or repeated call finds another state and changes nothing, so a running battle is not
    // prepared again.
    if (_state == kBattleStateOpening)
        _state = kBattleStateBattleInit;
}

void BattleCore::onStartAnimationEnd()
{
    // The result may have begun during the start animation, and the state must not go back to
    // playback then.
    if (resultBegun())
        return;
    _state = kBattleStatePlayback;
    setTimeScale(1.0f);
}

void BattleCore::tick()
{
    switch (_state) {
    case kBattleStateBattleInit:
        engine::logInfo("kBattleStateBattleInit");
        // Set before the HUD is called, so an animation that ends at once can move on to playback
        // without being overwritten. Until it ends, ticks do nothing.
        _state = kBattleStateBattleStart;
        playbackInit();
        if (_hud)
            _hud->playAnimBattleStart();
        break;
    case kBattleStatePlayback:
        playbackMain();
        break;
    case kBattleStateResultInit:
        resultInit();
        break;
    default:
        break;
    }
}

void BattleCore::playbackInit()
{
    // Both flags up mean that no step is under way, which lets the first playback tick start step
    // 0.
    _stepEndArmed = _nextStepReady = true;
    _stepIndex = _subStep = _lastSubStep = _watchdogTicks = 0;
    const Value& run = _record["base"]["run"];
    _stepCount = static_cast<int>(run.size());

    JsonBox::Array pictures;
    const Value& templates = DatModule::sharedDatModule()->_samuriTable;
    for (const Value& step : run.getArray()) {
        const BattleUnit* first = stepKind(step) == StepKind::Attack ? unitAt(actorsOf(step)[0]) : nullptr;
        // Steps without a known attacker get an empty entry, so the queue stays as long as the run
        // and position n still means step n.
        pictures.emplace_back(first ? rowById(templates, first->templateId())["Samurai_Ani2"].getString()
                                    : "");
    }
    if (_hud)
        _hud->setUnitQueue(pictures);
}

void BattleCore::playbackMain()
{
    // A new step needs both the end of the last one and the pause after it; lowering both flags
    // keeps it from starting twice.
    if (_stepEndArmed && _nextStepReady && _stepIndex < _stepCount) {
        _stepEndArmed = _nextStepReady = false;
        playbackStep();
    } else if (_stepIndex >= _stepCount) {
        // A run with no steps comes here on its first playback tick.
        _state = kBattleStateResultInit;
        return;
    } else if (!_busy) {
        playbackSubStep();
    }
    watchdog();
}

void BattleCore::watchdog()
{
    // Only a higher sub-step counts as progress; the end of a pass leaves _subStep as it is.
    if (_subStep > _lastSubStep) {
        _lastSubStep = _subStep;
        _watchdogTicks = 0;
        return;
    }
    const float scale = engine::Scheduler::shared().timeScale();
    // The limit shrinks as the game speeds up: at scale 1 it acts on tick 121, at scale 2 on tick
    // 61. A scale of 0 counts as 1, which avoids a division by zero.
    if (++_watchdogTicks <= kWatchdogTicks / (scale > 0 ? scale : 1.0f))
        return;
    engine::logInfo("BattleCore: watchdog moves sub-step {} of step {} on", _subStep, _stepIndex + 1);
    _watchdogTicks = 0;
    ++_watchdogSteps;
    // Makes the notices still under way stale, so a late effect cannot finish the sub-step that
    // comes next.
    ++_run;
    _passTotal = _passCounter = 0;
    _busy = _inPass = false;
    ++_subStep;
}

void BattleCore::playbackStep()
{
    _pending = 0;
    _step = _record["base"]["run"][_stepIndex];
    // A step that is no object plays as one with nothing in it, so that the replay still reaches its end.
    if (!_step.isObject())
        _step = JsonBox::Object{};
    playbackSubStep();
}

void BattleCore::playbackSubStep()
{
    if (_step.isNull())
        return;
    _busy = true;
    switch (_subStep) {
    case kSubStepEnter:
        return launch(&BattleCore::selectActiveUnit);
    case kSubStepAtkSkillTrigger:
        return launch(&BattleCore::triggerAttackSkill);
    case kSubStepAtkSkillShow:
        return launch(&BattleCore::applyAttackSkill);
    case kSubStepDefSkillTrigger:
        return launch(&BattleCore::triggerDefenseSkill);
    case kSubStepDefSkillShow:
        return launch(&BattleCore::applyDefenseSkill);
    case kSubStepAtkAct:
        return launch(&BattleCore::attackAction);
    case kSubStepAtkEff:
        return launch(&BattleCore::attackEffects);
    case kSubStepAtkHit:
        return launch(&BattleCore::attackHitEffects);
    case kSubStepAtkEnd:
        return launch(&BattleCore::attackEnd);
    case kSubStepPlayerSkillTrigger:
    case kSubStepOpponentSkillTrigger:
        return launch(&BattleCore::triggerSamuriUnitSkill);
    case kSubStepPlayerSkillShow:
    case kSubStepOpponentSkillShow:
        return launch(&BattleCore::applySamuriUnitSkill);
    case kSubStepPlayerSkillEnd:
    case kSubStepOpponentSkillEnd:
        return launch(&BattleCore::endSamuriUnitSkill);
    case kSubStepExit:
        return launch(&BattleCore::deselectActiveUnit);
    default:
        break;
    }
    // Numbers between the attack and the skills have no body; the next tick goes on with the exit.
    if (_subStep > kSubStepAtkEnd && _subStep < kSubStepPlayerSkillTrigger) {
        _subStep = kSubStepExit;
        _busy = false;
        return;
    }
    launch(&BattleCore::deselectActiveUnit);
    onPlaybackStepEnd();
}

void BattleCore::launch(void (BattleCore::*body)())
{
    ++_run;
    _awaiting = _inPass = false;
    _pending = 0;
    // An effect may end while the body is still starting others. Its notice is then only counted,
    // and settle() waits until the body returns.
    _launching = true;
    (this->*body)();
    _launching = false;
    settle();
}

void BattleCore::settle()
{
    if (!_awaiting || _pending > 0)
        return;
    _awaiting = false;
    if (_inPass)
        endPass();
    else
        finishSubStep();
}

void BattleCore::onPlaybackSubStepEnd()
{
    // Only a sub-step that runs and waits can be finished: a surplus or late notice finds none.
    if (!_busy || !_awaiting)
        return;
    // During a launch the count may drop below zero, if an effect reports before it is counted:
    // one early notice and three effects added leave 2 pending.
    if (_launching || _pending > 0)
        --_pending;
    if (!_launching)
        settle();
}

void BattleCore::finishSubStep()
{
    _passTotal = _passCounter = 0;
    _busy = _inPass = _awaiting = false;
    ++_subStep;
}

void BattleCore::endPass()
{
    // A pass ends when all of its effects have; the next tick shows the next one.
    _inPass = false;
    ++_passCounter;
    _busy = false;
}

// The run number is captured by value, so a notice made in run 7 does nothing once _run is 8. It
// also holds a plain pointer to this object, which must outlive it.
std::function<void()> BattleCore::noticeOfThisRun()
{
    return [this, run = _run] {
        if (run == _run)
            onPlaybackSubStepEnd();
    };
}

void BattleCore::onPlaybackStepEnd()
{
    // The armed flag lets a single call through for each step, so the pause timer is set once.
    if (_stepEndArmed || _subStep <= kSubStepExit)
        return;
    _stepEndArmed = true;
    if (_hud)
        _hud->selectNextUnit();
    scheduleOnce(kNextStepTimer, kNextStepDelay, [this] { onPlaybackNextStep(); });
}

void BattleCore::onPlaybackNextStep()
{
    ++_stepIndex;
    // Reset together: with the old _lastSubStep, the watchdog would see no progress in the new
    // step's low numbers.
    _subStep = _lastSubStep = _watchdogTicks = 0;
    _nextStepReady = true;
    if (_stepIndex >= _stepCount) {
        // After playbackEnd() the index already equals the count, and a pause timer that still
        // fires would push it one past.
        _stepIndex = _stepCount;
        // The result may already be open when a skip came between the steps.
        if (!resultBegun())
            _state = kBattleStateResultInit;
    }
}

void BattleCore::playbackEnd()
{
    engine::logInfo("==========kBattleStateBattleEnd==========");
    if (resultBegun())
        return;
    // Only asks for the result; the next tick opens it.
    _stepIndex = _stepCount;
    _state = kBattleStateResultInit;
}

void BattleCore::resultInit()
{
    engine::Scheduler::shared().setTimeScale(1.0f);
    _state = kBattleStateResult;
    stopAllActions();
    // Together with the new run number this keeps a waiting step or a late notice from acting
    // behind the result.
    unschedule(kNextStepTimer);
    ++_run;
    _busy = _awaiting = false;
    // A battle ended in mid-step may leave the units of its last step active.
    for (const Value* list : {&actorsOf(_step), &targetsOf(_step)})
        for (const Value& index : list->getArray())
            if (BattleUnit* unit = unitAt(index))
                unit->setActive(false);
    if (_hud)
        _hud->openResultView();
}

BattleUnit* BattleCore::unitAt(const Value& index) const
{
    // Compared at full width before indexing, so a huge number is not cut down to a valid one.
    // With ten units 0 to 9 are valid; the rest give null, which callers must check.
    const std::int64_t position = index.getInt64();
    return position >= 0 && position < static_cast<std::int64_t>(_units.size()) ? _units[position] : nullptr;
}
