#pragma once

#include "Engine/Scene/Layer.h"
#include "Json/Value.h"

#include <vector>

class BuildingUnit;
class CityBg;
class CityHud;
class HierarchiesSprite;
class LayerPanZoom;

/// The town: the map with its background, buildings and citizens, and the HUD above it.
class CityCore : public engine::Layer {
public:
    static CityCore* create(JsonBox::Value* unused);
    bool init() override;
    void onExit() override;

    /// Null until the loader's first step has made the HUD.
    CityHud* getHud() const { return _hud; }
    /// The HUD sits above the map and holds every menu of the town.
    void setHud(CityHud* hud);
    CityBg* getBackground() const { return _background; }
    LayerPanZoom* getMap() const;
    const std::vector<engine::RefPtr<BuildingUnit>>& getUnits() const { return _units; }
    /// Null for a building that the town does not show.
    BuildingUnit* getUnit(const std::string& key) const;
    const std::vector<engine::RefPtr<HierarchiesSprite>>& getCitizens() const { return _citizens; }
    const JsonBox::Value& getCitizenStates() const { return _citizenStates; }
    int getStage() const { return _stage; }

    /// Places the buildings of layout file `index` on a map of that size.
    void setLayout(int index, engine::Size size);
    /// One step of the loader that brings the rest of the town after its first frame.
    void revalidate(float dt);
    void updateCitizens(float dt);
    void onReachedWaypoint(engine::Node* citizen);

private:
    void addCitizens();
    engine::Vec2 waypointPosition(int index) const;

    engine::RefPtr<CityHud> _hud;
    engine::RefPtr<CityBg> _background;
    std::vector<engine::RefPtr<BuildingUnit>> _units;
    /// Building ID -> its row in the building table.
    JsonBox::Value _unitIndex = JsonBox::Object{};
    engine::Size _layoutSize;
    JsonBox::Value _waypoints = JsonBox::Array{};
    std::vector<engine::RefPtr<HierarchiesSprite>> _citizens;
    JsonBox::Value _citizenStates = JsonBox::Array{};
    int _stage = 0;
};
