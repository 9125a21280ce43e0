#include "BattleVerbs.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "LuaCall.h"
#include "Modules/DatModule.h"
#include "server/battle/Simulator.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

using JsonBox::Object;
using JsonBox::Value;

namespace drive {
namespace {

constexpr int kDefaultType = 3;
constexpr int kSlots = 9;

/// A samurai id as the server makes them: a short number, a letter, then padding to 24 characters.
std::string samuriId(int side, int slot)
{
    std::string id = fmt::format("{}{}a", side + 1, slot);
    id.resize(24, '0');
    return id;
}

/// The troop kind of each slot: spearmen and horsemen in the column nearest the foe, archers and
/// musketeers behind them.
constexpr const char* kSlotTroops[kSlots] = {"2", "3", "1", "4", "1", "3", "2", "4", "1"};

/// Nine samurai of the player, each of its own template, and nine stage enemies of three templates in
/// the enemies' troops; both sides field all four troop kinds.
Value sideOf(int side)
{
    Object corp, units;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string id = samuriId(side, slot);
        corp[std::to_string(slot)] = id;
        const std::string troop = kSlotTroops[slot - 1];
        if (side == 0)
            units[id] = Object{{"sid", std::to_string(1000 + slot)},
                               {"tid", troop},
                               {"hp", 700 + 30 * slot},
                               {"lv", 10},
                               {"atk", 60 + slot},
                               {"def", 40},
                               {"exp", 0}};
        else
            units[id] = Object{{"ID", "e"},
                               {"Leader", std::to_string(2001 + (slot - 1) / 3)},
                               {"Member", "1" + troop}};
    }
    corp["leader"] = samuriId(side, 1);
    return Object{{"corp", corp}, {"samuri", units}};
}

/// The tables that the title flow would have loaded, from the package itself when nothing has been copied
/// out of it yet.
void loadBattleTables(DatModule& store)
{
    // The pictures that the updatable sheets name are found as the title flow finds them.
    engine::Files::shared().addSearchPath("download");
    if (store._unitFormationTable.isNull())
        store.loadGlobalData();
    const std::pair<Value*, const char*> tables[] = {{&store._samuriTable, "json/samuri_base.json"},
                                                     {&store._soldierTable, "json/soldier_base.json"},
                                                     {&store._skillTable, "json/skill_base.json"},
                                                     {&store._effectsTable, "json/effects.json"}};
    for (const auto& [table, name] : tables) {
        if (!table->isNull() && (*table)["base"]["base"].size() > 0)
            continue;
        const auto packaged = engine::Files::shared().resolve(std::string("download/") + name);
        if (!packaged)
            continue;
        DatModule::loadJsonFile(packaged->c_str(), table);
        DatModule::genDictData(table);
    }
}

Value simulatedRecord(DatModule& store, std::uint64_t seed)
{
    const Value player = sideOf(0), opponent = sideOf(1);
    const server::BattleTables tables{store._samuriTable, store._soldierTable, store._skillTable};
    Value base = server::simulateBattle({player["corp"], player["samuri"]},
                                        {opponent["corp"], opponent["samuri"]}, tables, seed);
    base.member("opp").member("corp").member("username") = "山贼营寨";
    return base;
}

/// battle{seed=, type=, record=}: stores a record and switches to the battle. Without "record" (the JSON
/// text of a whole record) the practice server fights nine against nine with the seed.
void battle(Scope&, LuaCall& call)
{
    std::map<std::string, std::string> options = call.options(1);
    const auto take = [&options](const char* name) {
        const auto found = options.extract(name);
        return found ? std::optional(found.mapped()) : std::nullopt;
    };
    const auto seed = take("seed"), type = take("type"), record = take("record");
    if (!options.empty())
        throw std::runtime_error("unknown option " + options.begin()->first);

    DatModule& store = *DatModule::sharedDatModule();
    loadBattleTables(store);
    if (record) {
        std::string error;
        store._battleData = Value::parse(*record, &error);
        if (!error.empty())
            throw std::runtime_error("the record is no JSON: " + error);
    } else {
        store._battleData = Object{{"data", Object{{"type", type ? std::stoi(*type) : kDefaultType}}},
                                   {"background", ""},
                                   {"levelid", "1"},
                                   {"base", simulatedRecord(store, seed ? std::stoull(*seed) : 1)}};
    }
    TransitionScene* transition = TransitionScene::create();
    transition->setNextScene(kSceneBattle, -1);
    engine::Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
}

constexpr Verb kVerbs[] = {
    {"battle", Verb::When::AfterLaunch, battle},
};

} // namespace

std::span<const Verb> battleVerbs()
{
    return kVerbs;
}

} // namespace drive
