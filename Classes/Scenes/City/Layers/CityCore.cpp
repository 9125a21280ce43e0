/*
 * Assembles the town and brings it up in stages, so that the first frame need not wait for
 * everything. init makes the background, puts it in the pannable map and has setLayout place the
 * buildings; a timer then calls revalidate, which adds one further part a tick until it stops
 * itself. Buildings are children of the map and move with it, while the HUD is a child of this
 * layer and stays put.
 */
#include "Scenes/City/Layers/CityCore.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Modules/SndModule.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/City/Layers/BuildingUnit.h"
#include "Scenes/City/Layers/CityBg.h"
#include "Scenes/City/Layers/CityGeometry.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/CityTags.h"
#include "others/PanZoom/LayerPanZoom.h"

#include <cmath>

using namespace engine;
using JsonBox::Value;

namespace {

constexpr float kMinMapScale = 0.25f;
constexpr float kMaxMapScale = 1.5f;
/// The scale at which the town opens on the bigger screens of the iPhone platform.
constexpr float kIPhoneStartScale = 0.555f;
constexpr float kLoaderInterval = 0.05f;
constexpr const char* kLoader = "revalidate";
constexpr const char* kMusic = "maintheme";
/// The statue stands from the start, whatever its level says.
constexpr const char* kAlwaysBuilt = "statue";

/// The steps of the loader, one a tick.
enum LoaderStage {
    kStageHud,
    kStageBackgroundEffects,
    kStageCitizens,
    kStageMusic,
    kStagePopups,
    kStageDone
};

DatModule& store()
{
    return *DatModule::sharedDatModule();
}

} // namespace

CityCore* CityCore::create(Value*)
{
    return make<CityCore>();
}

bool CityCore::init()
{
    if (!Layer::init())
        return false;
    _background = CityBg::create();
    auto* map = LayerPanZoom::create();
    map->addChild(_background);
    map->setContentSize(_background->contentSize());
    map->setAnchor({});
    const Size window = Director::shared().windowSize();
    map->setPanBoundsRect({{}, window});
    map->setMinScale(kMinMapScale);
    map->setMaxScale(kMaxMapScale);
    // Outside the iPhone platform the town opens as wide as the window: a window of 1024 points
    // over a background of 2048 gives 0.5. A background without width takes the fixed scale, which
    // avoids a division by zero.
    const float width = _background->contentSize().width;
    const bool iPhone = Director::shared().platform() == Platform::IPhone;
    map->setScale(iPhone || width <= 0 ? kIPhoneStartScale : window.width / width);
    map->setPosition({0, -window.height});
    addChild(map, city::kZMap, city::kTagMap);

    const Size mapSize = map->contentSize();
    // The map has to be a child by now, since setLayout finds it by its tag.
    setLayout(0, {std::trunc(mapSize.width), std::trunc(mapSize.height)});
    // Comes after setLayout, which hides each building whose level is below 1.
    if (BuildingUnit* statue = getUnit(kAlwaysBuilt)) {
        statue->setVisible(true);
        statue->setIsActive(true);
    }
    _stage = kStageHud;
    schedule(kLoader, kLoaderInterval, [this](float dt) { revalidate(dt); });
    return true;
}

void CityCore::onExit()
{
    // The timers to be stopped include the loader and the walk of the citizens.
    Layer::onExit();
    unscheduleAll();
}

LayerPanZoom* CityCore::getMap() const
{
    return childByTag<LayerPanZoom>(city::kTagMap);
}

// Replaces the HUD shown so far. The new one must not be null, which revalidate checks before
// calling.
void CityCore::setHud(CityHud* hud)
{
    if (_hud)
        removeChild(_hud);
    _hud = hud;
    addChild(hud, city::kZHud, city::kTagHud);
}

BuildingUnit* CityCore::getUnit(const std::string& key) const
{
    // By key, since a row whose unit could not be made has no place among the units.
    for (const RefPtr<BuildingUnit>& unit : _units)
        if (unit->getUnitKey() == key)
            return unit;
    return nullptr;
}

void CityCore::setLayout(int index, Size size)
{
    _layoutSize = size;
    Value& table = store()._cityTable;
    Value layout;
    DatModule::loadJsonFile(table["base"]["layout"][std::size_t(index)].getString().c_str(), &layout);
    const Value& city = store()._userDataServer["city"];
    const std::string& postfix = store().getPostfix();
    LayerPanZoom* map = getMap();

    const std::size_t rows = table["base"]["base"].getArray().size();
    for (std::size_t i = 0; i < rows; ++i) {
        Value& row = table.member("base").member("base").element(i);
        const std::string id = row["ID"].getString();
        Value levels;
        DatModule::loadJsonFile(getUpgradablePathFromRelativePath(row["data"].getString()).c_str(), &levels);
        // The levels go into the row that "dict" names for this ID, and before the unit is made,
        // so a building that cannot be shown still has them in the table.
        const Value& position = table["dict"][id];
        if (position.isInteger())
            table.member("base").member("base").element(std::size_t(position.getInt())).member("base") =
                levels["base"]["base"];

        BuildingUnit* unit = BuildingUnit::create(&layout["data"][id]);
        if (!unit) {
            logWarning("The building {} of the town cannot be shown", id);
            continue;
        }
        unit->setUnitKey(id);
        unit->setUnitName(row["name" + postfix].getString());
        unit->setMenuEntry(row["menu"].getString());
        unit->setCityRef(this);
        unit->setProperties(city[id]);
        // Mirrors the height, as the layout counts y from the top: 100 on a map 1536 high becomes
        // 1436.
        unit->setPosition({unit->position().x, size.height - unit->position().y});
        // Follows the row and not the place in _units. If row 1 has no unit, row 2 is second in
        // the list but keeps tag 3, and later rows are drawn above earlier ones.
        const int tag = int(i) + 1;
        map->addChild(unit, tag * city::kZBuildingStep, tag);
        _units.emplace_back(unit);
        _unitIndex.member(id) = int(i);
        // An unbuilt building stays in _units, so getUnit finds it and it can be shown later.
        if (city[id]["lv"].getInt() < 1) {
            unit->setIsActive(false);
            unit->setVisible(false);
        }
    }
}

void CityCore::revalidate(float)
{
    // Moves on before the step runs, so a step that fails is not repeated. The sixth tick finds
    // kStageDone and ends the timer.
    switch (_stage++) {
    case kStageHud:
        if (CityHud* hud = CityHud::create()) {
            hud->setCityRef(this);
            setHud(hud);
        }
        break;
    case kStageBackgroundEffects:
        _background->playSwfAnim();
        break;
    case kStageCitizens:
        addCitizens();
        break;
    case kStageMusic:
        SndModule::sharedSndModule()->playBackgroundMusic(kMusic, true, false);
        break;
    case kStagePopups:
        // Is null when the first step could not make the HUD.
        if (_hud)
            _hud->popup();
        break;
    default:
        unschedule(kLoader);
        break;
    }
}
