#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Scene/Node.h"

#include <functional>
#include <string>

class HierarchiesSprite;
class SamuriUnit;

/// States of one soldier's animation.
enum SoldierState {
    kSoldierIdle = 0,
    kSoldierAttack = 1,
    kSoldierHit = 2,
    kSoldierDie = 3,
    kSoldierFadeOut = 4,
    kSoldierHold = 5,
    kSoldierArrivalAgain = 6,
    kSoldierArrival = 7,
    kSoldierArrivalSettle = 8,
};

/// One soldier of a samurai's squad: the troop's hierarchical sprite with a small animation state machine.
class SoldierUnit : public engine::Node {
public:
    /// Null when the troop's files cannot be loaded.
    static SoldierUnit* create(const std::string& troopId);

    explicit SoldierUnit(std::string troopId) : _troopId(std::move(troopId)) {}
    bool init() override;

    /// A state equal to the current one changes nothing.
    void setState(int state);
    int state() const { return _state; }
    void setSamuriUnitRef(SamuriUnit* squad) { _squad = squad; }
    HierarchiesSprite* sprite() const { return _sprite.get(); }

private:
    /// Plays the animation once, then `then`; a sheet without it goes on at once.
    void playOnce(const std::string& animation, std::function<void()> then);
    void loop(const std::string& animation);
    void fadeIn(std::uint8_t from, bool added, int next);
    void finishAction();

    std::string _troopId;
    engine::RefPtr<HierarchiesSprite> _sprite;
    SamuriUnit* _squad = nullptr;
    int _state = kSoldierIdle;
};
