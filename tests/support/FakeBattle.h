/*
 * Plays a battle's notices on timers alone. FakeSide turns a corps record into FakeUnits, the core
 * drives them as BattleUnits, and accepted attacks, hits and effects come back to it as delayed
 * onPlaybackSubStepEnd() calls. The delays are engine actions, so nothing comes back until the
 * test runs frames. FakeHud needs setCore() before playAnimBattleStart(), which reports the start
 * animation as over within the same call; whatever else it records is there for the test to read.
 */
#pragma once

#include "Scenes/Battle/BattleCore.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Scene/Scheduler.h"
#include "Modules/DatModule.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

/// A battle's sides and HUD without pictures: units that give their notices after a fixed time, so that
/// a record plays through the battle's own steps with nothing drawn.
namespace battle_fakes {

using JsonBox::Value;
using namespace engine;

constexpr float kAnimationSeconds = 0.4f;

/// A samurai that gives its notices after a fixed time and remembers the hit points last shown.
class FakeUnit : public Node, public BattleUnit {
public:
    FakeUnit(BattleCore& core, const Value& entry, BattleRecord::Cell cell, int hp, int maxHp)
        : _core(&core), _entry(entry), _cell(cell), _hp(hp), _maxHp(maxHp)
    {
    }

    Node& unitNode() override { return *this; }
    int hp() const override { return _hp; }
    int maxHp() const override { return _maxHp; }
    void setHp(int hp) override { _hp = hp; }
    const std::string& displayName() const override { return _entry["name"].getString(); }
    const std::string& templateId() const override { return BattleRecord::templateIdOf(_entry); }
    const std::string& troopId() const override { return BattleRecord::troopIdOf(_entry); }
    int gridX() const override { return _cell.x; }
    int gridY() const override { return _cell.y; }
    bool isFriendHelp() const override { return _entry["is_friend_help"].getInt() != 0; }
    bool isBoss() const override { return _entry["is_boss_unit"].getBoolean(); }
    const std::string& lenderName() const override { return _entry["user_name"].getString(); }
    void setActive(bool) override {}
    bool setState(int state) override
    {
        // False means that no notice will follow: states other than attack and hit start no timer.
        if (state != kUnitStateAttack && state != kUnitStateHit)
            return false;
        // Like a squad, a unit owes one notice however often its state is set before it comes.
        if (!_owing) {
            // A second attack or hit set 0.1 seconds after the first still returns true but starts
            // no timer, so the pair gives one notice, 0.4 seconds after the first.
            _owing = true;
            notifyAfter(kAnimationSeconds, [this] { _owing = false; });
        }
        return true;
    }
    bool playEffects(int) override
    {
        // Unlike setState(), a running effect refuses the next one, so each true here stands for a
        // notice of its own.
        if (_effectPlaying)
            return false;
        _effectPlaying = true;
        // At 0.6 seconds (0.4 * 1.5), an effect begun together with an attack reports after it, as
        // a separate notice.
        notifyAfter(kAnimationSeconds * 1.5f, [this] { _effectPlaying = false; });
        return true;
    }
    // Only the shown value is capped: 120 hit points of 100 show as 100, while hp() still gives
    // 120. setHp() alone leaves shownHp as it was.
    void updateProperties(bool) override { shownHp = std::min(_hp, _maxHp); }
    void updateHp(bool) override {}

    // Stays -1 until the first updateProperties().
    int shownHp = -1;

private:
    // The flag is cleared by `first` before the core hears of the end, because the core may start
    // the next state or effect from inside that notice. With the flag still up, playEffects()
    // would refuse, and setState() would return true with no notice to come.
    void notifyAfter(float seconds, std::function<void()> first = {})
    {
        runAction(Sequence::create({Delay::create(seconds), Call::create([this, first] {
                                        if (first)
                                            first();
                                        _core->onPlaybackSubStepEnd();
                                    })}));
    }

    BattleCore* _core;
    Value _entry;
    BattleRecord::Cell _cell;
    int _hp, _maxHp;
    bool _effectPlaying = false;
    bool _owing = false;
};

/// A side of fake units, loaded from the record's corps as the game loads it.
class FakeSide : public Node, public BattleSide {
public:
    FakeSide(BattleCore& core, const Value& corp, const Value& units)
    {
        const Value& templates = DatModule::sharedDatModule()->_samuriTable;
        BattleRecord::SideHp sum;
        // Slots count from 1 and are looked up as decimal text, "1", "2" and so on. Unoccupied
        // ones are skipped, so an index into _units is not a slot number.
        for (int slot = 1; slot <= BattleRecord::kSlotCount; ++slot) {
            const std::string& id = corp[std::to_string(slot)].getString();
            if (!BattleRecord::isOccupied(id))
                continue;
            const Value& entry = units[id];
            const Value& row = BattleRecord::rowById(templates, BattleRecord::templateIdOf(entry));
            const int hp = BattleRecord::entryHp(entry, row);
            const int maxHp = BattleRecord::entryMaxHp(hp, row);
            // The unit starts with what the side's running sum returns for its hp, not with the
            // entry's hp directly, so units have to pass through the sum in slot order.
            auto* unit = make<FakeUnit>(core, entry, BattleRecord::slotCell(slot), sum.add(hp, maxHp), maxHp);
            unit->setPosition({float(100 + 50 * slot), 200});
            // The tag is taken from the unit's id, whereas cell and position follow the loop's
            // slot: slot 1 stands at x 150, slot 2 at 200.
            addChild(unit, 1, BattleRecord::slotTag(BattleRecord::slotNumber(id)));
            _units.push_back(unit);
        }
    }
    Node& sideNode() override { return *this; }
    std::vector<BattleUnit*> units() override { return {_units.begin(), _units.end()}; }
    void setSide(int) override {}
    void updateProperties(bool) override
    {
        for (FakeUnit* unit : _units)
            unit->updateProperties(false);
    }

    // Plain pointers; the units are kept alive as children of this node.
    std::vector<FakeUnit*> _units;
};

/// A HUD that starts the steps at once and remembers what it was asked to show.
class FakeHud : public Node, public BattleView {
public:
    explicit FakeHud(float speed) : _speed(speed) {}
    void setCore(BattleCore* core) { _core = core; }
    Node& viewNode() override { return *this; }
    void showSkillText(const std::string&, const std::string& text, Vec2, float) override
    {
        skillTexts.push_back(text);
    }
    void showHpText(const std::string& text, Vec2, float, Color) override { hpTexts.push_back(text); }
    void playAnimBattleStart() override
    {
        _core->onStartAnimationEnd();
        _core->setTimeScale(_speed);
        // The scheduler is shared, so this speed reaches whatever else it drives, not just the
        // battle.
        Scheduler::shared().setTimeScale(_speed);
    }
    void openResultView() override { ++resultViews; }
    // Each call replaces the queue, so only the latest one can be read, while the texts pile up in
    // order.
    void setUnitQueue(const JsonBox::Array& pictures) override { queue = pictures; }
    void selectNextUnit() override { ++slides; }

    BattleCore* _core = nullptr;
    float _speed;
    int resultViews = 0, slides = 0;
    JsonBox::Array queue;
    std::vector<std::string> skillTexts, hpTexts;
};

} // namespace battle_fakes
