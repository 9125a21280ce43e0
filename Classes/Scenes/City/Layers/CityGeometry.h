#pragma once

#include "Engine/Base/Geometry.h"

#include <chrono>
#include <string>

/// The town's pure rules of place and touch, apart from the nodes that follow them.
namespace city {

/// A layout point, in pixels of the background with y downwards, as a point of the map.
engine::Vec2 layoutToMap(engine::Vec2 layoutPoint, float layoutHeight, float contentScale);

/// The map as it stood at one moment of a touch.
struct MapMoment {
    std::chrono::microseconds time{};
    float scale = 1;
    engine::Vec2 position;
};

/// A touch that ends this soon, and with the map neither panned nor zoomed meanwhile, is a tap.
bool isTap(const MapMoment& began, const MapMoment& ended);

/// Moves a panel's centre so that the whole panel lies within the window.
engine::Vec2 keepPanelInWindow(engine::Vec2 centre, engine::Size panel, engine::Size window);

/// The name under a building, with its level once it has been built.
std::string unitCaption(const std::string& name, int level);

/// How many citizens walk: three to five.
int citizenCount(int draw);

} // namespace city
