#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Scene/Node.h"
#include "Scenes/Battle/BattleUnit.h"
#include "Json/Value.h"

#include <string>
#include <vector>

class CorpUnit;
class HierarchiesSprite;
class SoldierUnit;

/// One samurai on the field: its hit points and attributes for the HUD, and a squad of soldiers whose
/// number shrinks with the hit points. The replay sets its states and hears back when they end.
class SamuriUnit : public engine::Node, public BattleUnit {
public:
    /// The effect that the unit plays on itself has this tag and z order.
    static constexpr int kTagEffect = 100000;
    static constexpr int kTagRing = 100001;

    /// `entry` is the record's unit entry with "x", "y" and "side" added.
    static SamuriUnit* create(const JsonBox::Value& entry, CorpUnit* corps);
    SamuriUnit(const JsonBox::Value& entry, CorpUnit* corps) : _entry(entry), _corps(corps) {}
    bool init() override;

    virtual const std::string& getUnitId() const { return _unitId; }
    virtual void setUnitId(const std::string& id) { _unitId = id; }
    virtual const std::string& getSideId() const { return _sideId; }
    virtual void setSideId(const std::string& id) { _sideId = id; }

    // What the replay reads and changes.
    engine::Node& unitNode() override { return *this; }
    int hp() const override { return _hp; }
    int maxHp() const override { return _maxHp; }
    void setHp(int hp) override { _hp = hp; }
    const std::string& displayName() const override { return _displayName; }
    const std::string& templateId() const override { return _sid; }
    const std::string& troopId() const override { return _tid; }
    int gridX() const override { return _gridX; }
    int gridY() const override { return _gridY; }
    bool isFriendHelp() const override { return _friendHelp; }
    bool isBoss() const override { return _boss; }
    const std::string& lenderName() const override { return _lenderName; }
    /// A squad that takes part in the step stands on a lit ring of its side's colour.
    void setActive(bool active) override;
    bool isActive() const { return _active; }
    bool setState(int state) override;
    bool playEffects(int effectRow) override;
    void updateProperties(bool revive) override;
    void updateHp(bool fade) override;

    /// A soldier has finished its attack or hit: the first one of a state change tells the replay.
    void onActionEnd();
    /// (-1, -1) places the unit on its own cell again.
    void setLeftGridPosition(int x, int y);
    void setRightGridPosition(int x, int y);

    int soldiersShown() const { return _soldiersShown; }
    int soldiersMax() const { return _soldiersMax; }
    int state() const { return _state; }
    /// The HUD's panel data of the unit.
    JsonBox::Value panelData() const;

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void loadEntry(const JsonBox::Value& templateRow);
    void makeSquad();
    void placeOnGrid(int x, int y, bool rightSide);
    SoldierUnit* soldier(int index) const;
    void onPlayEffectsEnd();

    JsonBox::Value _entry;
    CorpUnit* _corps;
    std::string _unitId, _sideId, _sid, _tid, _displayName, _lenderName;
    int _level = 0, _experience = 0;
    int _hp = -1, _maxHp = -1;
    int _leadership = 0, _rarity = 0, _hpBonus = 0, _nameLink = 0;
    int _attack = 0, _defence = 0, _baseAttack = 0, _baseDefence = 0, _speed = 0;
    int _soldiersAlive = 0, _soldiersShown = 0, _soldiersMax = 0;
    float _unitScale = 1;
    int _gridX = 0, _gridY = 0;
    engine::Vec2 _screen;
    bool _friendHelp = false, _boss = false, _active = false;
    int _state = 0;
    bool _actionPending = false;
    int _effectPlaying = 0;
};
