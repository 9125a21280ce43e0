// A battle record as the arena, the country war and the inbox's replays receive it: the record's "base"
// (corps, samurai and steps) played through the battle's own steps with sides that draw nothing, and the
// country war's page reading the same text as its rounds and reward tiers.

#include "OffScreen.h"

#include "Engine/Scene/Scheduler.h"
#include "Modules/DatModule.h"
#include "Scenes/Arena/ArenaRules.h"
#include "Scenes/Battle/BattleCore.h"
#include "Scenes/City/Layers/Menus/Statue/CountryWarRules.h"
#include "support/BattleFixture.h"
#include "support/FakeBattle.h"

#include <cstdint>
#include <string_view>

using JsonBox::Object;
using JsonBox::Value;

namespace {

/// Steps take their animations' time; a long record is played this far at the fakes' top speed.
constexpr int kFrameLimit = 60 * 60;
constexpr float kSpeed = 16;
constexpr float kFrame = 1.0f / 60;

void useTables()
{
    DatModule& store = *DatModule::sharedDatModule();
    store._samuriTable = battle_fixture::samuriTable();
    store._soldierTable = battle_fixture::soldierTable();
    store._skillTable = battle_fixture::skillTable();
    store._effectsTable = Value::parse(R"({"base": {"base": [
        {"id": "fx", "spr": "anim/fx.sprites", "ani": "anim/fx.hanims"}], "fight": {"1": "0", "2": "fx"}}})");
    for (Value* table : {&store._samuriTable, &store._soldierTable, &store._skillTable, &store._effectsTable})
        DatModule::genDictData(table);
    BattleCore::setSideMaker([](BattleCore& core, int, const Value& corp, const Value& units) {
        return engine::make<battle_fakes::FakeSide>(core, corp, units);
    });
}

void play(const Value& base)
{
    DatModule::sharedDatModule()->_battleData = Object{{"data", Object{{"type", 5}}}, {"base", base}};
    engine::Scene* scene = engine::Director::shared().runningScene();
    {
        const engine::RefPtr<BattleCore> core = BattleCore::create();
        const engine::RefPtr<battle_fakes::FakeHud> hud = engine::make<battle_fakes::FakeHud>(kSpeed);
        hud->setCore(core.get());
        core->setHud(hud.get());
        scene->addChild(core.get());
        const Value& b = core->record()["base"];
        core->initUnits(b["player"]["corp"], b["player"]["samuri"], b["opp"]["corp"], b["opp"]["samuri"]);
        core->initUnits();
        core->onOpeningEnd();
        for (int frame = 0; frame < kFrameLimit && hud->resultViews == 0; ++frame)
            engine::Director::shared().tick(kFrame);
        scene->removeChild(core.get());
    }
    engine::Scheduler::shared().setTimeScale(1);
    // Frees what the battle left.
    engine::Director::shared().tick(0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startEngine();
    useTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Value record = Value::parse(text);

    // The country war's page reads its rounds and tiers from the same kind of reply.
    (void)country_war::foughtRounds(record["last"]);
    (void)country_war::roundText(record["current"], record["tiers"]);
    (void)arena::rivalsAfterFight(record["rivals"], record["beaten"], record["won"].getInt() != 0,
                                  record["append"]);
    (void)arena::missingHealth(record["base"]["player"]["corp"], record["base"]["player"]["samuri"]);
    (void)arena::titleIndex(record["reputation"].getInt(), record["thresholds"]);

    play(record["base"]);
    return 0;
}
