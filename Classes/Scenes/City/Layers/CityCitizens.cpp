/*
 * Puts the citizens on the town's map and keeps them wandering between the waypoints of the
 * layout. addCitizens makes the figures and starts a timer; each tick of updateCitizens sends
 * those who stand along a random link, and onReachedWaypoint marks them as standing again when the
 * move ends. A citizen's number ties together its place in _citizens, its entry in _citizenStates
 * and its tag, so the two lists must grow in step.
 */
#include "Scenes/City/Layers/CityCore.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Random.h"
#include "Modules/DatModule.h"
#include "Scenes/City/Layers/CityFiles.h"
#include "Scenes/City/Layers/CityGeometry.h"
#include "Scenes/City/Layers/CityTags.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"
#include "others/PanZoom/LayerPanZoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace engine;
using JsonBox::Value;

namespace {

/// Walking pace, in points a second.
constexpr float kWalkSpeed = 18;
/// Up to this many whole seconds more make each leg a little slower.
constexpr int kDawdleSeconds = 4;
constexpr float kWalkInterval = 0.05f;
constexpr const char* kWalkTimer = "updateCitizens";
constexpr const char* kWalk = "walk";

enum CitizenState { kStanding = 0, kWalking = 1 };

int chance(int count)
{
    return Random::shared().below(count);
}

} // namespace

// Relies on the layout height that setLayout stores, so the buildings have to be laid out before a
// citizen is placed.
Vec2 CityCore::waypointPosition(int index) const
{
    const Value& point = _waypoints[std::size_t(index)];
    return city::layoutToMap({float(point["x"].getInt()), float(point["y"].getInt())}, _layoutSize.height,
                             Director::shared().contentScale());
}

void CityCore::addCitizens()
{
    Value layout;
    DatModule::loadJsonFile(DatModule::sharedDatModule()->_cityTable["base"]["layout"][0].getString().c_str(),
                            &layout);
    _waypoints = layout["data"]["waypoints"];
    const JsonBox::Array& figures = layout["data"]["citizens"].getArray();
    const int waypoints = int(_waypoints.getArray().size());
    // Nobody can stand in a town without waypoints, nor walk as nobody.
    if (figures.empty() || waypoints == 0)
        return;

    LayerPanZoom* map = getMap();
    const int attempts = city::citizenCount(chance(3));
    // An attempt whose figure cannot be loaded is skipped, so the town may get fewer citizens than
    // were drawn. If the second of three fails, the third becomes number 1 and its state is
    // element 1.
    for (int i = 0; i < attempts; ++i) {
        const Value& figure = figures[std::size_t(chance(int(figures.size())))];
        HierarchiesSprite* citizen =
            city::createAnimation(figure["spr"].getString(), figure["anim"].getString());
        auto* walk = citizen ? HierarchiesAnimate::create(kWalk, citizen->getAnimation()) : nullptr;
        if (!walk)
            continue;
        // Numbered by those made, so that the tag of each finds its own state.
        const int number = int(_citizens.size());
        citizen->setScale(1 / Director::shared().contentScale());
        map->addChild(citizen, city::kFirstCitizenTag + number, city::kFirstCitizenTag + number);
        // Loops beside the moves as an action of its own, so the legs follow one another without
        // restarting it.
        citizen->runAction(RepeatForever::create(walk));
        _citizens.emplace_back(citizen);

        const int at = chance(waypoints);
        // "cwp" is the waypoint where the citizen stands and "nwp" the one it heads for; they are
        // equal until the first leg.
        _citizenStates.makeArray().push_back(JsonBox::Object{{"state", kStanding}, {"cwp", at}, {"nwp", at}});
        citizen->setPosition(waypointPosition(at));
        citizen->setZOrder(_waypoints[std::size_t(at)]["z"].getInt());
    }
    schedule(kWalkTimer, kWalkInterval, [this](float dt) { updateCitizens(dt); });
}

void CityCore::updateCitizens(float)
{
    for (std::size_t i = 0; i < _citizens.size(); ++i) {
        Value& state = _citizenStates.element(i);
        // A citizen under way is left alone, or a second move would pull it off its leg.
        if (state["state"].getInt() != kStanding)
            continue;
        const int from = state["cwp"].getInt();
        const JsonBox::Array& links = _waypoints[std::size_t(from)]["a"].getArray();
        if (links.empty())
            continue;
        const Value& link = links[std::size_t(chance(int(links.size())))];
        const int to = link["i"].getInt();
        // A link out of range leaves the citizen standing, and the next tick draws again.
        if (to < 0 || std::size_t(to) >= _waypoints.getArray().size())
            continue;
        state.member("state") = kWalking;
        state.member("nwp") = to;

        const Vec2 start = waypointPosition(from);
        const Vec2 end = waypointPosition(to);
        // A leg of 90 points takes 5 seconds at walking pace, and 0 to 3 more by chance.
        const float seconds =
            std::hypot(end.x - start.x, end.y - start.y) / kWalkSpeed + float(chance(kDawdleSeconds));
        HierarchiesSprite* citizen = _citizens[i];
        // The scale may still be negative from an earlier leg, so its size is taken first and the
        // sign set anew.
        const float facing = std::abs(citizen->scaleX());
        citizen->setScaleX(link["d"].getInt() != 0 ? -facing : facing);
        // The higher order of both ends holds for the whole leg, so the citizen does not slip
        // behind what either end must stand in front of.
        citizen->setZOrder(
            std::max(_waypoints[std::size_t(from)]["z"].getInt(), _waypoints[std::size_t(to)]["z"].getInt()));
        citizen->runAction(Sequence::create(
            {MoveTo::create(seconds, end),
             Call::create(whileAlive(this, [this, citizen] { onReachedWaypoint(citizen); }))}));
    }
}

void CityCore::onReachedWaypoint(Node* citizen)
{
    // Turns the tag back into the number given in addCitizens.
    const int number = citizen->tag() - city::kFirstCitizenTag;
    if (number < 0 || std::size_t(number) >= _citizens.size())
        return;
    Value& state = _citizenStates.element(std::size_t(number));
    state.member("cwp") = state["nwp"].getInt();
    state.member("state") = kStanding;
}
