/*
 * Builds a whole small town from files and tables written on the spot, then plays it with
 * simulated touches and a fixed clock. The fixture supplies pictures, animations, a layout and the
 * player's data before it creates the CityCore, which lays out the buildings at once and brings
 * the HUD and the citizens over later frames. Tests that need a menu must therefore let time pass
 * first. One building and one kind of citizen point to files that do not exist, to show that the
 * town goes on without them.
 */
#include "Scenes/City/Layers/CityCore.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/Random.h"
#include "Modules/DatModule.h"
#include "Scenes/City/Layers/BuildingUnit.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/CityTags.h"
#include "others/Hierarchies/HierarchiesSprite.h"
#include "others/PanZoom/LayerPanZoom.h"
#include "support/EngineTest.h"

using namespace engine;
using JsonBox::Value;

namespace {

// The time at which the clock is fixed; end times in the player's data are set relative to it.
constexpr std::int64_t kNow = 1'744'000'000;

/// An animation of one dot with the named ranges.
std::string animation(const std::string& names)
{
    // Places the dot with no shift, turn, scaling or tint, so the animation draws the picture as
    // it is.
    const std::string element =
        R"(<Element symbolIndex="0" x="0" y="0" anchorX="0" anchorY="0" scaleX="1" scaleY="1" rotation="0" )"
        R"(skewX="0" skewY="0" depth="0" color_alpha_percent="1" color_alpha_amount="0" color_red_percent="1" )"
        R"(color_red_amount="0" color_green_percent="1" color_green_amount="0" color_blue_percent="1" color_blue_amount="0"/>)";
    return R"(<Hierarchies version="1" frameRate="10"><items><Item name="dot" left="0" bottom="0" dyeingPartItemIndex="-1"/></items>)"
           R"(<symbols><Symbol name="dot" defaultItemIndex="0"/></symbols><anims>)" +
           names +
           R"(</anims><events/><layers><Layer name="l"><KeyFrame id="0" duration="10" isMotion="false">)" +
           element + "</KeyFrame></Layer></layers></Hierarchies>";
}

// A slip in a JSON text fails the test here instead of showing up later as an odd empty value.
Value parse(const std::string& text)
{
    std::string error;
    Value value = Value::parse(text, &error);
    EXPECT_EQ(error, "");
    return value;
}

/// A town of three buildings on a background 1000 points high, the third of which cannot be drawn.
class CityCoreTest : public EngineTest {
protected:
    // Order matters: the clock, the files and the store's tables must all be ready before the town
    // is created, since it reads them while laying out its buildings.
    CityCoreTest()
    {
        Clock::shared().fix(std::chrono::seconds(kNow));
        // A fixed seed makes random choices the same on each run, so what the citizens do can be
        // repeated.
        Random::shared().seed(3);
        writeFile("ui/programmable.png", Image::filled(2, 2, {}).encodePng());
        writeFile(
            "ui/programmable.plist",
            R"(<Sheet texture="programmable.png" scale="2"><Frame name="ui__app__dummy.png" rect="0,0,2,2"/></Sheet>)");
        writeFile("download/anim/dot.png", Image::filled(4, 4, {255, 0, 0, 255}).encodePng());
        writeFile(
            "download/anim/dot.sprites",
            R"(<img name="dot.png" w="4" h="4"><definitions><spr name="dot" x="0" y="0" w="4" h="4"/></definitions></img>)");
        writeFile("download/anim/dot.hanims",
                  animation(R"(<Animation name="idle" startFrameIndex="0" endFrameIndex="9" loop="true"/>)"
                            R"(<Animation name="click" startFrameIndex="0" endFrameIndex="9" loop="true"/>)"
                            R"(<Animation name="walk" startFrameIndex="0" endFrameIndex="9" loop="true"/>)"
                            R"(<Animation name="run" startFrameIndex="0" endFrameIndex="9" loop="true"/>)"));
        // At scale 2 these 200 x 160 pixels make a picture of 100 x 80 points.
        writeFile("city/building.png", Image::filled(200, 160, {0, 0, 255, 255}).encodePng());
        writeFile(
            "city/building.plist",
            R"(<Sheet texture="building.png" scale="2"><Frame name="b.png" rect="0,0,200,160"/></Sheet>)");
        writeFile("city/building_land.jpg", Image::filled(2048, 1000, {200, 200, 200, 255}).encodePng());
        writeFile("download/json/building_hq.json", R"({"base": {"base": [{"ID": "1", "Cost": "0"}]}})");
        // A bar without a class: the HUD carries none, and the town works the same.
        writeFile("ccb_sc/hud_c.ccbi", R"(<Layer size="960,640"/>)");
        // The child with tag 0 is the panel of 400 x 300 that the tap test looks for and measures.
        writeFile("ccb_sc/menu_building_hq.ccbi",
                  R"(<Layer size="960,640"><Node tag="0" size="400,300" at="480,320"/></Layer>)");
        const std::string entry = R"({"pos": {"x": %X, "y": 600}, "scale": 1.0, "img": "b.png",
            "spr": "anim/dot.sprites", "anim": "anim/dot.hanims", "efx": "", "tagpos": {"x": 0, "y": 0}})";
        // Works on a copy of the entry, so the %X mark is still there for the next building.
        auto at = [&](int x) { return std::string(entry).replace(entry.find("%X"), 2, std::to_string(x)); };
        // The files named for the building lost and for the first citizen are never written. Each
        // of the two waypoints names the other by its index, so a citizen can walk back and forth
        // between them.
        writeFile("json/layout.json",
                  R"({"data": {"hq": )" + at(300) + R"(, "statue": )" + at(700) +
                      R"(, "lost": {"spr": "anim/none.sprites", "anim": "anim/none.hanims"},
            "waypoints": [{"x": 100, "y": 900, "z": 5, "a": [{"i": 1, "d": 0}]},
                          {"x": 460, "y": 900, "z": 7, "a": [{"i": 0, "d": 1}]}],
            "citizens": [{"spr": "anim/none.sprites", "anim": "anim/none.hanims"},
                         {"spr": "anim/dot.sprites", "anim": "anim/dot.hanims"}]}})");

        DatModule& store = *DatModule::sharedDatModule();
        store.setPostfix("_sc");
        store._cityTable = parse(R"({"base": {"layout": ["json/layout.json"], "base": [
            {"ID": "hq", "menu": "menu_building_hq.ccbi", "data": "json/building_hq.json", "name_sc": "天守阁", "base": []},
            {"ID": "statue", "menu": "", "data": "", "name_sc": "英雄像", "base": []},
            {"ID": "lost", "menu": "", "data": "", "name_sc": "失物", "base": []}]}})");
        // Builds the lookup by ID from the rows, so it has to follow the parsing of the table.
        DatModule::genDictData(&store._cityTable);
        store._effectsTable = parse(R"({"base": {"base": [
            {"id": "fx_badge_update", "spr": "anim/dot.sprites", "ani": "anim/dot.hanims"}]}})");
        DatModule::genDictData(&store._effectsTable);
        // The castle stands at level 3 with an upgrade that ends 60 seconds after the fixed time,
        // and the statue is at level 0.
        store._userDataServer = parse(R"({"city": {"hq": {"lv": 3, "estimated": )" +
                                      std::to_string(kNow + 60) + R"(}, "statue": {"lv": 0}}})");
        core = CityCore::create(nullptr);
        scene()->addChild(core);
        // The one warning expected is for the building that cannot be drawn; a second would mean
        // that something else in the fixture failed to load.
        const auto warnings = takeWarnings();
        EXPECT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings.back());
    }
    // The store is shared by the whole process, so it is dropped here to keep this town's tables
    // out of the next test.
    ~CityCoreTest() override { DatModule::purgeDatModule(); }

    BuildingUnit* hq() const { return core->getUnit("hq"); }
    // The middle of the building's picture in window coordinates, which is where a finger has to
    // go to hit it. It moves with the map.
    Vec2 onScreen(BuildingUnit* unit) const
    {
        const Rect picture = unit->getUnitRect();
        return unit->convertToWorld(
            {picture.minX() + picture.size.width / 2, picture.minY() + picture.size.height / 2});
    }
    // Moves the clock and the frames on together. runFrames() alone would leave the fixed clock
    // where it is, and whatever waits for a time would never come due. The frame count is rounded,
    // since a quotient just under a whole number would otherwise lose a frame.
    void step(float seconds)
    {
        for (int frame = 0; frame < int(std::lround(seconds / kFrame)); ++frame) {
            Clock::shared().advance(kFrame);
            runFrames(1);
        }
    }
    // Holds the finger down for the given time on the same clock that decides whether a touch was
    // short enough. The last frame lets the town act on the lift.
    void tapFor(Vec2 at, float seconds)
    {
        press(at);
        step(seconds);
        lift(at);
        runFrames(1);
    }
    CityHud* hud() const { return core->getHud(); }

    RefPtr<CityCore> core;
};

TEST_F(CityCoreTest, LaysOutTheBuildingsThatCanBeDrawn)
{
    // Three buildings are in the table, but the one without its files is left out.
    ASSERT_EQ(core->getUnits().size(), 2u);
    EXPECT_EQ(hq()->getUnitName(), "天守阁");
    // The layout says y = 600 in a town 1000 points high, so the building stands at 1000 - 600 =
    // 400.
    EXPECT_EQ(hq()->position(), (Vec2{300, 400})) << "y counts down from the top of the town";
    EXPECT_EQ(hq()->getProperties()["lv"].getInt(), 3);
    EXPECT_EQ(DatModule::sharedDatModule()->getBuildingInfo("hq")[0]["Cost"].getString(), "0");
    BuildingUnit* statue = core->getUnit("statue");
    EXPECT_TRUE(statue->isVisible() && statue->getIsActive()) << "the statue stands at level 0";
    EXPECT_EQ(core->getMap()->tag(), city::kTagMap);
}

TEST_F(CityCoreTest, UnbuiltBuildingsHideAndIgnoreTouches)
{
    DatModule::sharedDatModule()->_userDataServer.member("city").member("hq").member("lv") = 0;
    // A second town is needed because the fixture's own was laid out with the castle at level 3.
    RefPtr<CityCore> town = CityCore::create(nullptr);
    // The second town warns about the undrawable building as well; the warning is taken here so
    // that it does not count against the test.
    takeWarnings();
    EXPECT_FALSE(town->getUnit("hq")->isVisible());
    EXPECT_FALSE(town->getUnit("hq")->getIsActive());
}

TEST_F(CityCoreTest, TheLoaderBringsTheHudThenCitizensThenTheEntryChain)
{
    EXPECT_EQ(hud(), nullptr) << "the town shows before its HUD";
    step(0.5f);
    EXPECT_GE(core->getStage(), 5);
    ASSERT_NE(hud(), nullptr);
    EXPECT_EQ(hud()->getCityRef(), core.get());
    EXPECT_EQ(core->childByTag(city::kTagHud), hud());
    EXPECT_EQ(hud()->zOrder(), city::kZHud);
    EXPECT_GE(hud()->popupCount(), CityHud::kPopupMax) << "the chain ran, with nothing to show";

    const auto& citizens = core->getCitizens();
    ASSERT_FALSE(citizens.empty());
    ASSERT_EQ(core->getCitizenStates().getArray().size(), citizens.size());
    // Tags run on from the first without a gap, even though one kind of citizen could not be
    // loaded.
    for (std::size_t k = 0; k < citizens.size(); ++k)
        EXPECT_EQ(citizens[k]->tag(), city::kFirstCitizenTag + int(k));

    // Each walks its leg and stands at the other waypoint, its own state following it: a citizen on its
    // way reads back as walking, one at a waypoint as standing.
    constexpr int kWalking = 1;
    step(30);
    int walking = 0;
    for (std::size_t k = 0; k < citizens.size(); ++k) {
        // A citizen at rest has at most one action running; walking adds to that. The actions are
        // compared with the recorded state, so the two cannot drift apart unnoticed.
        const bool onItsWay = citizens[k]->runningActionCount() > 1;
        EXPECT_EQ(core->getCitizenStates()[k]["state"].getInt() == kWalking, onItsWay) << "citizen " << k;
        walking += onItsWay ? 1 : 0;
    }
    EXPECT_GT(walking, 0) << "somebody is out walking";
}

TEST_F(CityCoreTest, AQuickTapOpensTheBuildingsMenuCentredOnTheTap)
{
    // A tap before the HUD has come opens nothing.
    press(onScreen(hq()));
    lift(onScreen(hq()));
    runFrames(1);
    EXPECT_EQ(hud(), nullptr);

    step(1);
    // Two nodes already bear the tag of a city menu, one at the menu's own depth and one above it.
    // Opening the building's menu must not mistake either for the new one.
    Node* stale = Node::create();
    hud()->addChild(stale, city::kZCityMenu, city::kTagCityMenu);
    Node* above = Node::create();
    hud()->addChild(above, city::kZCityMenu + 1, city::kTagCityMenu);
    tapFor(onScreen(hq()), 0.1f);
    Node* menu = hud()->childByTag(city::kTagBuildingMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(stale->tag(), city::kTagCityMenu) << "only the menu just added is retagged";
    EXPECT_EQ(above->tag(), city::kTagCityMenu) << "nor one that lies above it";
    // The panel of 400 x 300 stands where the finger was, kept whole within the window.
    const Vec2 panel = menu->convertToWorld(menu->childByTag(city::kTagMenuPanel)->position());
    // The panel's centre stays at least half its size, 200 and 150 points, from the left and
    // bottom edges. A tap at x = 120 would put it at 200, and one at x = 300 would leave it at
    // 300.
    EXPECT_NEAR(panel.x, std::max(200.0f, onScreen(hq()).x), 0.5f);
    EXPECT_NEAR(panel.y, std::max(150.0f, onScreen(hq()).y), 0.5f);

    // While it shows, no building opens another.
    tapFor(onScreen(hq()), 0.1f);
    // Counts the tagged children, because looking one up by its tag would not reveal a second.
    EXPECT_EQ(std::count_if(hud()->children().begin(), hud()->children().end(),
                            [](const auto& child) { return child->tag() == city::kTagBuildingMenu; }),
              1);
}

TEST_F(CityCoreTest, ALongPressOrADragIsNoTap)
{
    step(1);
    // The finger stays still, so the length of 0.25 seconds alone rules the tap out; 0.1 seconds
    // is enough to open the menu.
    tapFor(onScreen(hq()), 0.25f);
    EXPECT_EQ(hud()->childByTag(city::kTagBuildingMenu), nullptr) << "held too long";

    const Vec2 from = onScreen(hq());
    const Vec2 mapBefore = core->getMap()->position();
    press(from);
    step(0.05f);
    // The touch lasts about 0.1 seconds in all, as short as a valid tap, so it is the move of 6
    // points that must rule it out.
    const Vec2 to{from.x + 6, from.y};
    moveTo(to);
    step(0.05f);
    EXPECT_NE(core->getMap()->position(), mapBefore);
    lift(to);
    runFrames(1);
    EXPECT_EQ(hud()->childByTag(city::kTagBuildingMenu), nullptr) << "the map moved under the finger";
}

TEST_F(CityCoreTest, TheCastlesBadgeFollowsTheClock)
{
    runFrames(1);
    EXPECT_FALSE(hq()->hasBadgeUpdate()) << "the upgrade still runs";
    // One second more than the 60 that the upgrade has left.
    step(61);
    EXPECT_TRUE(hq()->hasBadgeUpdate());
    // The clock now stands about 61 seconds past the start, so this end lies ahead again and the
    // badge must go within a single frame.
    DatModule::sharedDatModule()->_userDataServer.member("city").member("hq").member("estimated") =
        kNow + 600;
    runFrames(1);
    EXPECT_FALSE(hq()->hasBadgeUpdate());
}

} // namespace
