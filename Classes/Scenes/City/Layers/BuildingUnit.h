#pragma once

#include "Scenes/City/Layers/CityGeometry.h"
#include "others/Models/AnimModel.h"
#include "Json/Value.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class CityCore;
class HierarchiesSprite;
class NUIEffectsView;

/// One building of the town: its picture, its name and level, its badges, and the tap that opens its menu.
class BuildingUnit : public AnimModel {
public:
    /// Null when the layout entry's animation cannot be loaded.
    static BuildingUnit* create(const JsonBox::Value* layoutEntry);
    explicit BuildingUnit(JsonBox::Value layoutEntry) : _layout(std::move(layoutEntry)) {}
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    using Action = void (BuildingUnit::*)();

    /// What a tap does: the unit's `openMenu`.
    virtual Action getAction() const { return &BuildingUnit::openMenu; }
    virtual BuildingUnit* getTarget() const { return const_cast<BuildingUnit*>(this); }
    virtual const std::string& getUnitKey() const { return _unitKey; }
    virtual void setUnitKey(std::string key) { _unitKey = std::move(key); }
    virtual const std::string& getUnitName() const { return _unitName; }
    virtual void setUnitName(std::string name) { _unitName = std::move(name); }
    virtual const std::string& getMenuEntry() const { return _menuEntry; }
    virtual void setMenuEntry(std::string file) { _menuEntry = std::move(file); }
    virtual CityCore* getCityRef() const { return _city; }
    virtual void setCityRef(CityCore* city) { _city = city; }
    virtual bool getIsActive() const { return _active; }
    virtual void setIsActive(bool active) { _active = active; }
    /// A copy of the building's player state as it was laid out.
    virtual JsonBox::Value getProperties() const { return _properties; }
    virtual void setProperties(JsonBox::Value properties) { _properties = std::move(properties); }

    void invoke() { (getTarget()->*getAction())(); }
    /// Opens the building's menu on the HUD, centred on the tap, unless a building's menu shows already.
    void openMenu();

    void playIdleAnimation();
    void playSelectedAnimation();
    /// The building has just been built: it fades in and then takes touches.
    void playConstructionAnimation();
    void playUpgradeAnimation();

    /// The picture's rectangle, in the unit's space.
    engine::Rect getUnitRect() const;
    bool containsTouch(const engine::Touch& touch) const;

    void showBadgeCoin(bool shown);
    void showBadgeTroop(bool shown);
    void showBadgeUpdate(bool shown);
    bool hasBadgeCoin() const { return _badgeCoin; }
    bool hasBadgeTroop() const { return _badgeTroop; }
    bool hasBadgeUpdate() const { return _badgeUpdate; }

    /// Badges, caption and sizes follow the player state and the zoom, every frame.
    void onUpdate(float dt);

    int getState() const { return _state; }
    void setState(int state) { _state = state; }
    /// Where the last tap ended, in window points.
    engine::Vec2 touchPoint() const { return _touchPoint; }

private:
    void addCaption();
    void playAnimation(const char* name);
    void showBadge(bool& flag, const char* effect, bool shown);
    void updateBadges();
    void keepSizeOnScreen();
    city::MapMoment mapMoment() const;
    void onConstructionEnded();

    JsonBox::Value _layout;
    std::string _unitKey;
    std::string _unitName;
    std::string _menuEntry;
    engine::WeakPtr<CityCore> _city;
    JsonBox::Value _properties;
    bool _active = true;
    bool _selected = false;
    bool _badgeCoin = false;
    bool _badgeTroop = false;
    bool _badgeUpdate = false;
    int _state = 0;
    city::MapMoment _touchStart;
    engine::Vec2 _touchPoint;

    engine::RefPtr<HierarchiesSprite> _animation;
    engine::RefPtr<engine::Sprite> _picture;
    engine::RefPtr<engine::Label> _label;
    engine::RefPtr<engine::Label> _labelShadow;
    engine::RefPtr<NUIEffectsView> _unitEffects;
    engine::RefPtr<NUIEffectsView> _pictureEffects;
};
