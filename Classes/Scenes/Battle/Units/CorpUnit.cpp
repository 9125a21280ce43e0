/*
 * Builds one side of the battle from its record and keeps its health totals. makeSide holds the
 * order: side number, then loading, then left or right placing, which walks the units just loaded.
 * Each unit sits in _units and is a child node too, and _grid maps its cell to its index in
 * _units.
 */
#include "Scenes/Battle/Units/CorpUnit.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Scenes/Battle/BattleCore.h"
#include "Scenes/Battle/BattleRecord.h"
#include "Scenes/Battle/Layers/BattleHud.h"
#include "Scenes/Battle/Units/SamuriUnit.h"

#include <cmath>

using JsonBox::Value;
using namespace BattleRecord;

namespace {

constexpr const char* kSideIds[] = {"player", "opp"};

} // namespace

BattleSide* CorpUnit::makeSide(BattleCore& core, int side, const Value& corp, const Value& units)
{
    CorpUnit* corps = create(&core);
    corps->setSide(side);
    corps->loadCorpUnit(corp, units);
    if (side == 0)
        corps->setAsLeftSide();
    else
        corps->setAsRightSide();
    return corps;
}

// Looked up by tag on each call and null without a core or a hud, so callers check it.
BattleHud* CorpUnit::hud() const
{
    return _core ? _core->childByTag<BattleHud>(BattleCore::kTagHud) : nullptr;
}

// Returns how many units were made, which can be fewer than the slots.
int CorpUnit::loadCorpUnit(const Value& corp, const Value& units)
{
    _units.clear();
    _grid.fill(-1);
    // An id that is not a string, such as a number, is kept as its JSON text.
    if (corp.contains("ID"))
        _corpsId = corp["ID"].isString() ? corp["ID"].getString() : corp["ID"].toJson();
    _leader = corp["leader"].getString();
    SideHp sum;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::string& id = corp[std::to_string(slot)].getString();
        engine::logInfo("{} -> SamuriUnit: {}", slot, id);
        const Cell cell = slotCell(slot);
        const std::int64_t number = slotNumber(id);
        // A slot whose samurai the record does not hold stays empty.
        if (number <= 0 || !units[id].isObject())
            continue;
        // A copy, so the cell written into it does not change the record.
        Value entry = units[id];
        entry.member("x") = cell.x;
        entry.member("y") = cell.y;
        entry.member("side") = 0;
        SamuriUnit* unit = SamuriUnit::create(entry, this);
        if (!unit)
            continue;
        unit->setUnitId(id);
        if (id == _leader)
            _sideName = unit->displayName();
        unit->setHp(sum.add(unit->hp(), unit->maxHp()));
        // Must run before the unit is added, while the size of _units is still the new unit's
        // index. Cell x 1, y 2 goes to place 5; places without a unit keep -1.
        _grid[cell.x * 3 + cell.y] = int(_units.size());
        addSamuriUnit(slotTag(number), unit);
    }
    _maxHp = sum.sum();
    // A user name in the record wins over the leader's name taken in the loop.
    if (corp.contains("username") && corp["username"].isString())
        _sideName = corp["username"].getString();
    placeSide();
    return int(_units.size());
}

// An offset of 1 means a quarter of the window's width and half its height, cut to whole units: a
// width of 961 gives 240.
void CorpUnit::placeSide()
{
    const Value& offset = DatModule::sharedDatModule()->_unitFormationTable["base"]["base"][0]["offset"];
    const engine::Size window = engine::Director::shared().windowSize();
    setAnchor({0.5f, 0.5f});
    setPosition({std::trunc(window.width * 0.25f * offset["x"].getFloat()),
                 std::trunc(window.height * 0.5f * offset["y"].getFloat())});
}

void CorpUnit::addSamuriUnit(int tag, SamuriUnit* unit)
{
    _units.emplace_back(unit);
    addChild(unit, 1, tag);
}

void CorpUnit::setAsLeftSide()
{
    for (const auto& unit : _units) {
        unit->setLeftGridPosition(-1, -1);
        unit->setSideId(kSideIds[0]);
    }
}

void CorpUnit::setAsRightSide()
{
    for (const auto& unit : _units) {
        unit->setRightGridPosition(-1, -1);
        unit->setSideId(kSideIds[1]);
    }
}

std::vector<BattleUnit*> CorpUnit::units()
{
    std::vector<BattleUnit*> all;
    for (const auto& unit : _units)
        all.push_back(unit.get());
    return all;
}

// Adds both totals up again from the units instead of tracking changes, and refreshes each unit's
// own display on the way. Without a hud the totals are still stored.
void CorpUnit::updateProperties(bool fade)
{
    long long hp = 0, maxHp = 0;
    for (const auto& unit : _units) {
        hp += unit->hp();
        maxHp += unit->maxHp();
        unit->updateHp(fade);
    }
    _hp = int(hp);
    _maxHp = int(maxHp);
    if (BattleHud* shown = hud())
        shown->updateCorpUnitInfo(
            JsonBox::Object{{"side", _side}, {"leader", _sideName}, {"hp", _hp}, {"hpmax", _maxHp}});
}
