#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Json/Value.h"

#include <functional>
#include <string>
#include <vector>

class BattleCore;
namespace engine {
class Node;
}

/// States that the replay sets on a samurai; the squad's soldiers follow them.
enum BattleUnitState {
    kUnitStateIdle = 0,
    kUnitStateAttack = 1,
    kUnitStateHit = 2,
    kUnitStateDie = 3,
    kUnitStateFadeOut = 4,
    kUnitStateEffect = 5,
    kUnitStateArrivalStart = 7,
    kUnitStateArrivalEnd = 8,
};

/// One samurai on the field, as the replay sees it. The battle's units implement it; the replay only
/// reads and changes these, and hears back through `BattleCore::onPlaybackSubStepEnd`.
class BattleUnit {
public:
    virtual ~BattleUnit() = default;

    virtual engine::Node& unitNode() = 0;
    virtual int hp() const = 0;
    virtual int maxHp() const = 0;
    /// Stores the hit points; the replay refreshes the panel and squad itself.
    virtual void setHp(int hp) = 0;
    virtual const std::string& displayName() const = 0;
    /// Samurai template id and troop type id.
    virtual const std::string& templateId() const = 0;
    virtual const std::string& troopId() const = 0;
    /// Grid row and column of the unit's slot.
    virtual int gridX() const = 0;
    virtual int gridY() const = 0;
    virtual bool isFriendHelp() const = 0;
    virtual bool isBoss() const = 0;
    virtual const std::string& lenderName() const = 0;

    virtual void setActive(bool active) = 0;
    /// True when a completion notice follows: the attack and hit states give one when the first soldier
    /// finishes its animation, and give none when no soldier is shown.
    virtual bool setState(int state) = 0;
    /// Plays an effect row on the unit. True when it plays; its end gives a completion notice.
    virtual bool playEffects(int effectRow) = 0;
    /// Shows the hit points on the HUD and lets soldiers beyond them die; `revive` brings healed ones back.
    virtual void updateProperties(bool revive) = 0;
    /// Lets the soldiers beyond the hit points fall (`fade` false) or fade out.
    virtual void updateHp(bool fade) = 0;
};

/// One side of the field (a corps), as the replay sees it.
class BattleSide {
public:
    virtual ~BattleSide() = default;

    virtual engine::Node& sideNode() = 0;
    /// Its units in slot order.
    virtual std::vector<BattleUnit*> units() = 0;
    virtual void setSide(int side) = 0;
    /// Refreshes the side's panel from its units; `fade` lets surplus soldiers fade out.
    virtual void updateProperties(bool fade) = 0;
};

/// Makes a side from its corps and unit entries: side 0 stands on the left, 1 on the right. The node
/// is autoreleased; null when nothing can be made.
using BattleSideMaker = std::function<BattleSide*(BattleCore& core, int side, const JsonBox::Value& corp,
                                                  const JsonBox::Value& units)>;

/// What the replay shows beyond the units: the HUD, with the menu bar and the result view.
class BattleView {
public:
    virtual ~BattleView() = default;

    virtual engine::Node& viewNode() = 0;
    virtual void showSkillText(const std::string& name, const std::string& text, engine::Vec2 at,
                               float fadeSeconds) = 0;
    virtual void showHpText(const std::string& text, engine::Vec2 at, float seconds, engine::Color color) = 0;
    virtual void playAnimBattleStart() = 0;
    virtual void openResultView() = 0;
    /// The menu bar's queue: the picture of each step's first actor, empty for a general skill.
    virtual void setUnitQueue(const JsonBox::Array& pictures) = 0;
    virtual void selectNextUnit() = 0;
};
