#pragma once

#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIHud.h"
#include "Json/Value.h"

#include <array>

class LayerPanZoom;
class NUIEffectsView;

/// The map of one campaign level: its picture in a pan-zoom layer, a marker for every stage opened,
/// drifting clouds, and the HUD on top.
class LevelLayer : public NUIHud {
public:
    // Children by tag.
    static constexpr int kTagEffects = 0;
    static constexpr int kTagHud = 1;
    static constexpr int kTagPanZoom = 2;
    /// The menus that the HUD opens lie over the map at this z order and tag.
    static constexpr int kZMenu = kPlaceMenu.z;
    static constexpr int kTagMenu = kPlaceMenu.tag;

    /// Null when the level's map cannot be built.
    static LevelLayer* createWithID(int level);

    virtual bool initWithID(int level);
    virtual int getID() const { return _id; }
    void revalidate() override;
    void onButtonStart(engine::Node* sender);

    const JsonBox::Value& levelData() const { return _levelData; }
    LayerPanZoom* panZoom() const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    struct Cloud {
        float x = 0;
        float y = 0;
        float speed = 0;
        int effectTag = 0;
    };

    void addStages(engine::Node* ground, engine::Node* menu, float groundHeight);
    engine::Node* stageItem(int index, const JsonBox::Value& stage, const JsonBox::Value& opened,
                            engine::Node* ground, float groundHeight);
    void placeView(LayerPanZoom* map, engine::Vec2 lastStage);
    void addHud();
    void startClouds();
    void driftClouds();

    int _id = 1;
    JsonBox::Value _levelData;
    std::array<Cloud, 20> _clouds{};
    engine::RefPtr<NUIEffectsView> _effects;
    engine::WeakPtr<engine::Node> _mist;
};
