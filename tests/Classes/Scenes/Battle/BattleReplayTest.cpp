/*
 * Plays battle records through BattleCore without a player and checks that they reach the result
 * view with the right hit points. Records come from the server's simulator, from deliberate damage
 * to its output, or from hand-written runs. A replay stores the record in DatModule, builds core
 * and HUD, and runs frames in blocks until the HUD counts a result view. The expected hit points
 * are worked out separately from the record by hpAfterRecord. Tables, side maker and time scale
 * are shared by the process, so the fixture sets them up and resets them around each test.
 */
#include "Scenes/Battle/BattleCore.h"
#include "Scenes/Battle/Units/CorpUnit.h"
#include "Scenes/Battle/Units/SamuriUnit.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Scene/Scheduler.h"
#include "Modules/DatModule.h"
#include "server/battle/Simulator.h"
#include "support/BattleArithmetic.h"
#include "support/BattleFixture.h"
#include "support/FakeBattle.h"
#include "support/EngineTest.h"

#include <cctype>
#include <random>

using JsonBox::Object;
using JsonBox::Value;
using namespace engine;
using namespace battle_fixture;
using namespace battle_fakes;

namespace {

class BattleReplayTest : public EngineTest {
protected:
    BattleReplayTest()
    {
        writeEffectFiles();
        DatModule& store = *DatModule::sharedDatModule();
        store._samuriTable = samuriTable();
        store._soldierTable = soldierTable();
        store._skillTable = skillTable();
        // The "none" effect names files that are never written, while "fx" and "arrow" use the
        // ones from writeEffectFiles.
        store._effectsTable = JsonBox::Value::parse(R"({"base": {"base": [
            {"id": "none", "spr": "anim/missing.sprites", "ani": "anim/missing.hanims"},
            {"id": "fx", "spr": "anim/fx.sprites", "ani": "anim/fx.hanims"},
            {"id": "arrow", "spr": "anim/fx.sprites", "ani": "anim/fx.hanims"}],
            "fight": {"1": "0", "2": "arrow"}}})");
        // Builds the lookup by id from the rows, so it has to follow the assignments above.
        for (Value* table :
             {&store._samuriTable, &store._soldierTable, &store._skillTable, &store._effectsTable})
            DatModule::genDictData(table);
        // The maker is static and serves every core created from here on. Fake units stand in for
        // real ones unless a test calls useSoldiers.
        BattleCore::setSideMaker([](BattleCore& core, int, const Value& corp, const Value& units) {
            return make<FakeSide>(core, corp, units);
        });
    }
    ~BattleReplayTest() override
    {
        // An empty maker removes the lambda, so that tests after this one don't get fake sides.
        BattleCore::setSideMaker({});
        Scheduler::shared().setTimeScale(1);
        DatModule::purgeDatModule();
    }

    void useSoldiers();
    // Provides a red 4 by 4 picture with one sprite, and a ten-frame animation at 20 frames a
    // second that runs for half a second without looping.
    void writeEffectFiles()
    {
        writeFile("download/anim/fx.png", Image::filled(4, 4, {255, 0, 0, 255}).encodePng());
        writeFile(
            "download/anim/fx.sprites",
            R"(<img name="fx.png" w="4" h="4"><definitions><spr name="dot" x="0" y="0" w="4" h="4"/></definitions></img>)");
        const std::string element =
            R"(<Element symbolIndex="0" x="0" y="0" anchorX="0" anchorY="0" scaleX="1" scaleY="1" rotation="0" )"
            R"(skewX="0" skewY="0" depth="0" color_alpha_percent="1" color_alpha_amount="0" color_red_percent="1" )"
            R"(color_red_amount="0" color_green_percent="1" color_green_amount="0" color_blue_percent="1" color_blue_amount="0"/>)";
        writeFile(
            "download/anim/fx.hanims",
            R"(<Hierarchies version="1" frameRate="20"><items><Item name="dot" left="0" bottom="0" dyeingPartItemIndex="-1"/></items>)"
            R"(<symbols><Symbol name="dot" defaultItemIndex="0"/></symbols>)"
            R"(<anims><Animation name="run" startFrameIndex="0" endFrameIndex="9" loop="false"/></anims><events/>)"
            R"(<layers><Layer name="l"><KeyFrame id="0" duration="10" isMotion="false">)" +
                element + "</KeyFrame></Layer></layers></Hierarchies>");
    }

    /// Plays the record through to the result view, or until the frames run out.
    void replay(const Value& base, float speed, int frameLimit = 60 * 600)
    {
        // Stored before the core is created, because the sides below are read back through the
        // core's record.
        DatModule::sharedDatModule()->_battleData = Object{{"data", Object{{"type", 3}}}, {"base", base}};
        core = BattleCore::create();
        hud = make<FakeHud>(speed);
        // HUD and core need each other, so they are linked in both directions before any unit is
        // made.
        hud->setCore(core);
        core->setHud(hud);
        scene()->addChild(core);
        const Value& b = core->record()["base"];
        core->initUnits(b["player"]["corp"], b["player"]["samuri"], b["opp"]["corp"], b["opp"]["samuri"]);
        core->initUnits();
        core->onOpeningEnd();
        // Looks for the result every 30 frames, so a battle may run on for up to 29 frames after
        // it. A limit of 0 skips the loop and leaves the battle set up but not yet played, which
        // lets a test read the starting hit points.
        for (int frame = 0; frame < frameLimit && hud->resultViews == 0; frame += 30)
            runFrames(30);
    }

    std::vector<int> shownHp() const
    {
        std::vector<int> hp;
        for (BattleUnit* unit : core->units())
            hp.push_back(static_cast<FakeUnit*>(unit)->shownHp);
        // The cast holds only for units made by FakeSide; after useSoldiers, read hp() from the
        // unit instead.
        return hp;
    }

    // Has to run between two replays in one test. It takes the core out of the scene, drops both
    // references and throws away the warnings gathered on the way.
    void finish()
    {
        scene()->removeChild(core);
        core = nullptr;
        hud = nullptr;
        takeWarnings();
    }

    RefPtr<BattleCore> core;
    RefPtr<FakeHud> hud;
};

/// A player of up to three samurai, one lent, against a stage whose first enemy may be a boss.
Value simulated(std::uint64_t seed)
{
    // The seed decides the sides as well as the fight, so the seed in a failure message is enough
    // to repeat that battle.
    std::mt19937_64 dice(seed);
    Value playerCorp = Object{{"leader", "11a"}}, playerUnits, oppCorp = Object{{"leader", "1"}}, oppUnits;
    const int players = 1 + int(dice() % 3), enemies = 1 + int(dice() % 3);
    const char* ids[] = {"11a", "12b", "13c"};
    for (int i = 0; i < players; ++i) {
        // The samurai stand in slots 1, 4 and 7.
        playerCorp.member(std::to_string(1 + 3 * i)) = ids[i];
        playerUnits.member(ids[i]) = playerEntry(700 + 100 * i, 90 + 10 * i, i % 2 ? "2" : "1", i == 2);
    }
    for (int i = 1; i <= enemies; ++i) {
        oppCorp.member(std::to_string(i)) = std::to_string(i);
        // Only the first enemy can be a boss, with a chance of one in four.
        oppUnits.member(std::to_string(i)) =
            stageEntry(dice() % 3 ? "2001" : "1001", dice() % 2 ? "2" : "1", i == 1 && dice() % 4 == 0);
    }
    const Value samuri = samuriTable(), soldiers = soldierTable(), skills = skillTable();
    return server::simulateBattle({playerCorp, playerUnits}, {oppCorp, oppUnits}, {samuri, soldiers, skills},
                                  seed);
}

// Maximum hit points and boss flags are gathered in the order of core.units(), the same order in
// which start has to be given.
std::vector<int> expectedHp(const BattleCore& core, const Value& base, const std::vector<int>& start)
{
    std::vector<int> maxHp;
    std::vector<bool> boss;
    for (BattleUnit* unit : core.units()) {
        maxHp.push_back(unit->maxHp());
        boss.push_back(unit->isBoss());
    }
    return hpAfterRecord(base["run"], start, maxHp, boss);
}

TEST_F(BattleReplayTest, SimulatedBattlesReplayToTheirHitPointsAtBothSpeeds)
{
    for (const float speed : {1.0f, 2.0f})
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            const Value base = simulated(seed);
            // Sets the battle up without running a frame, so the next line reads the hit points
            // before the first blow.
            replay(base, speed, 0);
            const std::vector<int> start = shownHp();
            for (int frame = 0; frame < 60 * 900 && hud->resultViews == 0; frame += 30)
                runFrames(30);
            ASSERT_EQ(hud->resultViews, 1) << "seed " << seed << " at speed " << speed;
            EXPECT_EQ(shownHp(), expectedHp(*core, base, start)) << "seed " << seed << " at speed " << speed;
            // Zero means that the steps finished by themselves and the watchdog never had to push
            // the battle on.
            EXPECT_EQ(core->watchdogSteps(), 0) << "seed " << seed << " at speed " << speed;
            EXPECT_EQ(hud->queue.size(), base["run"].size());
            EXPECT_GE(hud->hpTexts.size(), base["run"].size() > 0 ? 1u : 0u);
            // The scale is back at 1 once the result shows, even after a battle at double speed
            // and before the core is removed.
            EXPECT_EQ(Scheduler::shared().timeScale(), 1.0f);
            finish();
        }
}

/// Fields of a simulated record replaced by what a broken server might send.
struct Mangling {
    const char* path;
    const char* json;
};

// Walks down the path and replaces what it finds there. For "run/0/u/1" it takes member "run",
// element 0, member "u" and element 1.
void mangle(Value& base, const char* path, const Value& with)
{
    Value* at = &base;
    std::string rest = path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string key = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        // A key that starts with a digit is an index only inside an array. In "player/corp/1" the
        // corps is an object, so "1" is the name of a member.
        at = !key.empty() && std::isdigit(static_cast<unsigned char>(key[0])) && at->isArray()
                 ? &at->element(std::stoul(key))
                 : &at->member(key);
    }
    *at = with;
}

TEST_F(BattleReplayTest, MangledRecordsReachTheResult)
{
    // Covers unit numbers out of range, the limits of int, values of the wrong type, and digits
    // too long for a number.
    const Mangling manglings[] = {
        {"run/0/u/0", "[99, -1, 2147483647]"},
        {"run/0/u/1", "[-5, 1000]"},
        {"run/0/u", "\"x\""},
        {"run/0/c", "[]"},
        {"run/0/c/6", "[-2147483648, 2147483647]"},
        {"run/0/c/8", "[2147483647]"},
        {"run/0/c/2", "[99999, 0, -3]"},
        {"run/0/c/3", "[7, [3001, \"3002\"], null]"},
        {"run/0/c/0", "[3001, 3001, 3001]"},
        {"run/0/c/7", "[-2147483648]"},
        {"run/0", "null"},
        {"run", "{}"},
        {"player/corp/1", "\"99999999999999999999\""},
        {"player/corp/4", "\"77\""},
        {"opp/samuri", "[]"},
        {"result", "7"},
    };
    for (const Mangling& m : manglings) {
        // A fresh record for each entry keeps the damage from adding up.
        Value base = simulated(3);
        mangle(base, m.path, Value::parse(m.json));
        replay(base, 2.0f);
        // Only arrival at the result is asked for, as a damaged record has no agreed hit points to
        // compare with.
        EXPECT_EQ(hud->resultViews, 1) << m.path;
        finish();
    }
    // The fixed seed damages the same fields in every run of the test.
    std::mt19937_64 dice(11);
    const char* junk[] = {"null", "-1", "[]", "{}", "\"7\"", "[5, -5]", "2147483647", "[[1], [2, 3]]"};
    for (int round = 0; round < 40; ++round) {
        Value base = simulated(round);
        const int steps = static_cast<int>(base["run"].size());
        // Replaces entries below "u" and "c" and never a whole step, so the step count taken above
        // stays right. The same entry may be hit twice, in which case the later value stands.
        for (int n = 0; n < 3 && steps > 0; ++n) {
            const std::string path =
                "run/" + std::to_string(dice() % steps) +
                (dice() % 2 ? "/u/" + std::to_string(dice() % 2) : "/c/" + std::to_string(dice() % 9));
            mangle(base, path.c_str(), Value::parse(junk[dice() % std::size(junk)]));
        }
        replay(base, round % 2 ? 1.0f : 2.0f);
        EXPECT_EQ(hud->resultViews, 1) << "round " << round;
        finish();
    }
}

TEST_F(BattleReplayTest, TheTimeScaleReturnsToOneWhenTheBattleIsLeft)
{
    // 60 frames leave the battle unfinished, so the reset checked below comes from leaving and not
    // from reaching the result.
    replay(simulated(5), 2.0f, 60);
    EXPECT_EQ(Scheduler::shared().timeScale(), 2.0f);
    finish();
    EXPECT_EQ(Scheduler::shared().timeScale(), 1.0f);
}

/// Squads of real soldiers whose animations take their time, in place of the fake units.
void BattleReplayTest::useSoldiers()
{
    const std::string element =
        R"(<Element symbolIndex="0" x="0" y="0" anchorX="0" anchorY="0" scaleX="1" scaleY="1" rotation="0" )"
        R"(skewX="0" skewY="0" depth="0" color_alpha_percent="1" color_alpha_amount="0" color_red_percent="1" )"
        R"(color_red_amount="0" color_green_percent="1" color_green_amount="0" color_blue_percent="1" color_blue_amount="0"/>)";
    std::string animations;
    // The four animations share the same ten frames, so each lasts half a second at normal speed.
    // Unlike the fakes, real units therefore make a step wait for them.
    for (const char* name : {"idle", "atk", "hit", "die"})
        animations += std::string(R"(<Animation name=")") + name +
                      R"(" startFrameIndex="0" endFrameIndex="9" loop="false"/>)";
    writeFile(
        "download/anim/soldier.hanims",
        R"(<Hierarchies version="1" frameRate="20"><items><Item name="dot" left="0" bottom="0" dyeingPartItemIndex="-1"/></items>)"
        R"(<symbols><Symbol name="dot" defaultItemIndex="0"/></symbols><anims>)" +
            animations + R"(</anims><events/><layers><Layer name="l"><KeyFrame id="0" duration="10" isMotion="false">)" +
            element + "</KeyFrame></Layer></layers></Hierarchies>");
    DatModule& store = *DatModule::sharedDatModule();
    // Replaces the table that the constructor filled, which is why its lookup is built again
    // below.
    store._soldierTable = parse(R"({"base": {"base": [
        {"ID": "1", "BAtk": "30", "BDef": "20", "BSpd": "5", "MainType": "1",
         "Sprites": "anim/fx.sprites", "Hanims": "anim/soldier.hanims"}]}})");
    DatModule::genDictData(&store._soldierTable);
    // The second entry describes a squad of three soldiers, with one offset for each.
    store._unitFormationTable = parse(R"({"base": {"base": [
        {"offset": {"x": 0.0, "y": 0.0}, "phone": {"ex": 0.0, "ey": 0.0, "ax": 0.5, "ay": 0.4, "ox": 0.0, "uw": 90.0, "uh": 80.0}},
        {"param": {"num": 3, "scale": 1.0}, "data": [{"x": 0, "y": 0}, {"x": 10, "y": 5}, {"x": -10, "y": 5}]}]}})");
    // Has to be in place before replay, where the core makes its sides.
    BattleCore::setSideMaker(&CorpUnit::makeSide);
}

TEST_F(BattleReplayTest, FallsAndUnitsNamedTwiceLeaveNoSubStepWaiting)
{
    useSoldiers();
    const Value sides = parse(R"({
        "player": {"corp": {"leader": "11", "1": "11"}, "samuri": {"11": {"sid": "1001", "tid": "1", "hp": 900}}},
        "opp": {"corp": {"leader": "1", "1": "1", "2": "2"},
                "samuri": {"1": {"ID": 1, "Leader": "2001", "Member": "1"},
                           "2": {"ID": 2, "Leader": "2001", "Member": "1"}}}})");
    // In a step, the first list under "u" holds the actors and the second the targets, by position
    // in core->units(): 0 is the player's unit, 1 and 2 are the enemies. Entry 6 of "c" holds the
    // change in hit points for each target. From 300, -300 leaves exactly 0 and -301 goes one
    // below.
    const char* runs[] = {
        // The hit fells its target to exactly 0, and then below it.
        R"([{"u": [[0], [1]], "c": [[], [], [], [], [], [], [-300], [], []]},
            {"u": [[0], [2]], "c": [[], [], [], [], [], [], [-301], [], []]}])",
        // The same unit twice among the actors and among the targets.
        R"([{"u": [[0, 0], [1, 1]], "c": [[], [], [], [], [], [], [-10, -10], [], [0, 0]]}])",
    };
    for (const float speed : {1.0f, 2.0f})
        for (const char* run : runs) {
            // A copy for each pass, so that the run of one battle doesn't end up in the next.
            Value base = sides;
            base.member("run") = parse(run);
            base.member("result") = Object{{"result", 1}};
            replay(base, speed);
            ASSERT_EQ(hud->resultViews, 1) << run;
            EXPECT_EQ(core->watchdogSteps(), 0) << run << " at speed " << speed;
            // Written out in the order of the units, since shownHp() can't be used on real
            // soldiers. The 900 is the player's own entry above.
            const std::vector<int> start{900, 300, 300};
            std::vector<int> shown;
            for (BattleUnit* unit : core->units())
                shown.push_back(unit->hp());
            EXPECT_EQ(shown, expectedHp(*core, base, start)) << run;
            finish();
        }
}

} // namespace
