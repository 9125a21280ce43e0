#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Scene/Node.h"
#include "Scenes/Battle/BattleUnit.h"
#include "Json/Value.h"

#include <array>
#include <string>
#include <vector>

class BattleCore;
class BattleHud;
class SamuriUnit;

/// One side of the field: its samurai, loaded from the record's corps and placed on a 3 × 3 grid of the
/// left or right half, and its hit points on the HUD.
class CorpUnit : public engine::Node, public BattleSide {
public:
    static CorpUnit* create(BattleCore* core) { return engine::make<CorpUnit>(core); }
    explicit CorpUnit(BattleCore* core) : _core(core) { _grid.fill(-1); }

    /// Makes the side that the battle's replay asks for; registered with `BattleCore::setSideMaker`.
    static BattleSide* makeSide(BattleCore& core, int side, const JsonBox::Value& corp,
                                const JsonBox::Value& units);

    virtual BattleCore* getBattleRef() const { return _core; }
    virtual void setBattleRef(BattleCore* core) { _core = core; }
    /// The HUD of the battle, when there is one.
    BattleHud* hud() const;

    /// Loads the slots "1" … "9" in order; gives the number of units.
    int loadCorpUnit(const JsonBox::Value& corp, const JsonBox::Value& units);
    void setAsLeftSide();
    void setAsRightSide();
    void addSamuriUnit(int tag, SamuriUnit* unit);

    engine::Node& sideNode() override { return *this; }
    std::vector<BattleUnit*> units() override;
    void setSide(int side) override { _side = side; }
    int side() const { return _side; }
    void updateProperties(bool fade) override;

    const std::string& sideName() const { return _sideName; }
    int hp() const { return _hp; }
    int maxHp() const { return _maxHp; }
    const std::vector<engine::RefPtr<SamuriUnit>>& samuriUnits() const { return _units; }
    /// The unit's position within the side at grid cell x · 3 + y, -1 when empty.
    int unitAtCell(int cell) const { return _grid[cell % 9]; }

private:
    void placeSide();

    BattleCore* _core;
    int _side = 0;
    std::string _corpsId, _leader, _sideName;
    std::vector<engine::RefPtr<SamuriUnit>> _units;
    int _hp = 0, _maxHp = 0;
    std::array<int, 9> _grid{};
};
