#pragma once

#include "Overlays/Components/Menus.h"

/// Tags and z orders by which the town's parts find one another.
namespace city {

// Children of the scene.
inline constexpr int kTagCore = 2;
inline constexpr int kZCore = 2;

// Children of the core.
inline constexpr int kTagMap = 0;
inline constexpr int kZMap = 0;
inline constexpr int kTagHud = 1;
inline constexpr int kZHud = 1;

// Children of the HUD.
inline constexpr int kTagCityMenu = kPlaceMenu.tag;
inline constexpr int kZCityMenu = kPlaceMenu.z;
/// A menu opened by a tap on a building; while one shows, no other building opens its own.
inline constexpr int kTagBuildingMenu = kPlaceBuildingMenu.tag;
/// The panel of a menu, which a building centres on the tap.
inline constexpr int kTagMenuPanel = 0;

// Children of the map: each building at (row + 1) * kZBuildingStep, each citizen from kFirstCitizenTag.
inline constexpr int kZBuildingStep = 100;
inline constexpr int kFirstCitizenTag = 10;

// Children of the background.
inline constexpr int kTagBgEffects = 0;
inline constexpr int kZBgEffects = 0;

// Children of a building.
inline constexpr int kTagUnitLabel = 10000;
inline constexpr int kZUnitLabel = 10000;
inline constexpr int kTagLabelShadow = 1;
inline constexpr int kZLabelShadow = 1;
inline constexpr int kTagLevelUpEffect = 100000;

} // namespace city
