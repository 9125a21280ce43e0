/*
 * Turns one record entry into a samurai on its grid cell, with a squad of soldier children whose
 * index is also their tag. States set from outside go to the soldiers still shown; the first
 * soldier to finish an attack or hit comes back through onActionEnd, and an effect's end comes
 * back through onPlayEffectsEnd, and both pass the news to the BattleCore. Hit points are stored
 * first and take effect later, when updateHp lets soldiers fall or updateProperties refreshes the
 * HUD and revives them. Both work from the squad size that init fixes.
 */
#include "Scenes/Battle/Units/SamuriUnit.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Base/Log.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Input/Touch.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/Battle/BattleCore.h"
#include "Scenes/Battle/BattleRecord.h"
#include "Scenes/Battle/Layers/BattleHud.h"
#include "Scenes/Battle/Units/BattlePaths.h"
#include "Scenes/Battle/Units/CorpUnit.h"
#include "Scenes/Battle/Units/SoldierUnit.h"
#include "Scenes/Battle/Units/UnitLayout.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

#include <algorithm>
#include <array>

using JsonBox::Value;
using namespace engine;
using namespace BattleRecord;

namespace {

/// Soldiers further back are drawn first.
constexpr std::array kSoldierZ{30, 20, 10, 40, 50};
constexpr float kSoldierScale = 2;
constexpr Size kTouchBox{120, 100};
constexpr const char* kEffectAnimation = "atk";
constexpr const char* kRingSheet = "ui/programmable_battle.plist";
constexpr const char* kRingPlayer = "ui__battle__ring_player.png";
constexpr const char* kRingOpponent = "ui__battle__ring_foe.png";
/// The ring lies on the ground under the squad's ranks, beneath its soldiers.
constexpr Vec2 kRingAt{0, -14};
constexpr int kRingZ = 0;

int soldierZ(int index)
{
    // Indexes 0 to 4 take the table, so 0 gets 30 and 2 gets 10; beyond it the order goes on
    // upwards, with 60 for index 5.
    return index < int(kSoldierZ.size()) ? kSoldierZ[index] : 10 * (index + 1);
}

std::string displayNameOf(const Value& entry, const Value& templateRow, const std::string& postfix)
{
    // A name in the entry itself wins over the template's; the postfix is added to either key.
    if (entry.contains("name"))
        return entry["name" + postfix].getString();
    return templateRow["Name" + postfix].getString();
}

} // namespace

SamuriUnit* SamuriUnit::create(const Value& entry, CorpUnit* corps)
{
    return make<SamuriUnit>(entry, corps);
}

// The order matters: loadEntry finds out whether this is a boss, which sets the squad's size, and
// makeSquad must have added the soldiers before placeOnGrid can mirror them.
bool SamuriUnit::init()
{
    DatModule& store = *DatModule::sharedDatModule();
    setAnchor({0.5f, 0.5f});
    _sid = templateIdOf(_entry);
    _tid = troopIdOf(_entry);
    const Value& templateRow = rowById(store._samuriTable, _sid);
    _displayName = displayNameOf(_entry, templateRow, store.getPostfix());
    loadEntry(templateRow);

    const Value& troop = rowById(store._soldierTable, _tid);
    _speed = decimalOf(troop["BSpd"]);
    _baseAttack = decimalOf(troop["BAtk"]);
    _baseDefence = decimalOf(troop["BDef"]);

    const Value& squad = store._unitFormationTable["base"]["base"][1]["param"];
    // A boss stands alone whatever the table says, and a negative number in the table counts as no
    // soldiers.
    _soldiersMax = _boss ? 1 : std::max(0, squad["num"].getInt());
    _soldiersAlive = _soldiersShown = _soldiersMax;
    const float scale = squad["scale"].getFloat();
    _unitScale = scale > 0 ? scale : 1.0f;
    makeSquad();

    placeOnGrid(_entry["x"].getInt(), _entry["y"].getInt(), _entry["side"].getInt() != 0);
    setScale(_unitScale);
    setTouchPriority(0);
    setTouchMode(TouchMode::Swallowing);
    return true;
}

void SamuriUnit::loadEntry(const Value& templateRow)
{
    _maxHp = decimalOf(templateRow["HP"]);
    _leadership = decimalOf(templateRow["Leadership"]);
    _rarity = decimalOf(templateRow["Rare"]);
    _hpBonus = decimalOf(templateRow["HpAdd"]);
    _nameLink = decimalOf(templateRow["NameLink"]);
    _hp = entryHp(_entry, templateRow);
    // Entries in stage form skip this block, so their level, attack, defence and experience stay
    // 0.
    if (!isStageForm(_entry)) {
        _level = _entry["lv"].getInt();
        _attack = _entry["atk"].getInt();
        _defence = _entry["def"].getInt();
        _experience = _entry["exp"].getInt();
    }
    // The maximum is raised rather than the hit points cut: an entry with 1000 on a template of
    // 800 starts at 1000 of 1000. Later changes go the other way and are capped at _maxHp.
    if (_hp > _maxHp) {
        _maxHp = _hp;
        logInfo("----------------- HP init overflow...");
    }
    _friendHelp = _entry["is_friend_help"].getInt() != 0;
    if (_friendHelp)
        _lenderName = _entry["user_name"].getString();
    _boss = _entry["is_boss_unit"].getBoolean();
}

void SamuriUnit::makeSquad()
{
    const Value& offsets = DatModule::sharedDatModule()->_unitFormationTable["base"]["base"][1]["data"];
    const float s = Director::shared().contentScale();
    for (int i = 0; i < _soldiersMax; ++i) {
        SoldierUnit* soldier = SoldierUnit::create(_tid);
        // A soldier that cannot be made leaves a gap at its index, which is why the users of
        // soldier(i) test for null.
        if (!soldier)
            continue;
        soldier->setPosition(
            {float(offsets[i]["x"].getInt()) * 2 / s, float(offsets[i]["y"].getInt()) * 2 / s});
        soldier->setScale(kSoldierScale / s);
        soldier->setSamuriUnitRef(this);
        // The index serves as the tag by which soldier() finds the child again; kTagEffect and
        // kTagRing lie far above these numbers.
        addChild(soldier, soldierZ(i), i);
    }
}

SoldierUnit* SamuriUnit::soldier(int index) const
{
    return childByTag<SoldierUnit>(index);
}

// Stores the cell, mirrors the squad for its side and moves the unit. It can be repeated for
// either side, since nothing here builds on the previous facing.
void SamuriUnit::placeOnGrid(int x, int y, bool rightSide)
{
    DatModule& store = *DatModule::sharedDatModule();
    const UnitLayout::Grid grid = UnitLayout::gridOf(store._unitFormationTable, 0);
    _gridX = x;
    _gridY = y;
    _screen = UnitLayout::cellPosition(grid, Director::shared().windowSize(), x, y, rightSide);
    const float s = Director::shared().contentScale();
    const Value& offsets = store._unitFormationTable["base"]["base"][1]["data"];
    for (int i = 0; i < _soldiersMax; ++i) {
        SoldierUnit* one = soldier(i);
        if (!one)
            continue;
        // The offset is read from the table again instead of negating the present position, which
        // would flip the squad back on a second call for the same side. The height is the same on
        // both sides and is kept.
        const float offsetX = float(offsets[i]["x"].getInt()) * 2 / s;
        one->setScaleX((rightSide ? -kSoldierScale : kSoldierScale) / s);
        one->setPosition({rightSide ? -offsetX : offsetX, one->position().y});
    }
    setPosition(_screen);
}

void SamuriUnit::setLeftGridPosition(int x, int y)
{
    // Each coordinate is judged by itself, so (-1, 2) keeps the row and changes only the column.
    placeOnGrid(x < 0 ? _gridX : x, y < 0 ? _gridY : y, false);
}

void SamuriUnit::setRightGridPosition(int x, int y)
{
    placeOnGrid(x < 0 ? _gridX : x, y < 0 ? _gridY : y, true);
}

// The ring is made on the first activation and then only shown or hidden. Its colour is chosen at
// that moment, so the corps must know its side by then.
void SamuriUnit::setActive(bool active)
{
    _active = active;
    Node* ring = childByTag(kTagRing);
    if (!ring && active) {
        SpriteFrameCache::shared().addSheet(kRingSheet);
        ring = Sprite::createWithFrameName(_corps && _corps->side() == 1 ? kRingOpponent : kRingPlayer);
        if (!ring)
            return;
        ring->setPosition(
            {kRingAt.x / Director::shared().contentScale(), kRingAt.y / Director::shared().contentScale()});
        addChild(ring, kRingZ, kTagRing);
    }
    if (ring)
        ring->setVisible(active);
}

// Returns true when an onPlaybackSubStepEnd is to follow for a unit with a corps. With no soldier
// left to act, an attack or hit returns false, because nobody would report its end.
bool SamuriUnit::setState(int state)
{
    _state = state;
    // Allows one notice for this state change: when five soldiers finish a hit, onActionEnd runs
    // five times but the core hears of it once.
    _actionPending = true;
    bool notices = false;
    const auto eachShown = [this](int soldierState) {
        bool any = false;
        for (int i = 0; i < _soldiersShown; ++i)
            if (SoldierUnit* one = soldier(i)) {
                one->setState(soldierState);
                any = true;
            }
        return any;
    };
    switch (state) {
    case kUnitStateIdle:
    case kUnitStateAttack:
    case kUnitStateHit:
    case kUnitStateDie:
    case kUnitStateFadeOut:
        // The unit's number is passed on as a soldier state, so these five states must keep the
        // same values in both enums.
        notices = eachShown(state) && (state == kUnitStateAttack || state == kUnitStateHit);
        break;
    case kUnitStateEffect:
        notices = playEffects(0);
        break;
    case kUnitStateArrivalStart:
        // Start and end of the arrival use two soldier states with the same fade, because
        // SoldierUnit ignores a state equal to its current one and the second fade would not
        // start.
        eachShown(kSoldierArrivalAgain);
        break;
    case kUnitStateArrivalEnd:
        eachShown(kSoldierArrival);
        break;
    default:
        break;
    }
    return notices;
}

void SamuriUnit::onActionEnd()
{
    if (!_actionPending)
        return;
    // Cleared before the core is called, so that a state set from within that call keeps its own
    // pending notice.
    _actionPending = false;
    if (BattleCore* core = _corps ? _corps->getBattleRef() : nullptr)
        core->onPlaybackSubStepEnd();
}

// Plays one effect at a time. False means that nothing was started and no end will be reported, be
// it for a running effect, an empty sheet path or an animation that could not be made.
bool SamuriUnit::playEffects(int effectRow)
{
    logInfo("SamuriUnit::playEffects");
    if (_effectPlaying) {
        logInfo("SamuriUnit::playEffects: one plays already");
        return false;
    }
    const Value& row = DatModule::sharedDatModule()->_effectsTable["base"]["base"][effectRow];
    const std::string sheet = getUpdatedOrPackagedPath(row["spr"].getString());
    HierarchiesSprite* effect =
        sheet.empty() ? nullptr
                      : HierarchiesSprite::create(sheet, getUpdatedOrPackagedPath(row["ani"].getString()),
                                                  nullptr, battleImageFolder(sheet));
    HierarchiesAnimate* play =
        effect ? HierarchiesAnimate::create(kEffectAnimation, effect->getAnimation()) : nullptr;
    if (!play)
        return false;
    _effectPlaying = kTagEffect;
    effect->setScale(1 / Director::shared().contentScale());
    addChild(effect, kTagEffect, kTagEffect);
    effect->runAction(Sequence::create({play, Call::create([this] { onPlayEffectsEnd(); })}));
    return true;
}

void SamuriUnit::onPlayEffectsEnd()
{
    logInfo("SamuriUnit::onPlayEffectsEnd");
    if (Node* effect = childByTag(kTagEffect)) {
        effect->stopAllActions();
        removeChild(effect, true);
    }
    // Released before the core is told, so the next effect can start from within that call.
    _effectPlaying = 0;
    if (BattleCore* core = _corps ? _corps->getBattleRef() : nullptr)
        core->onPlaybackSubStepEnd();
}

// Lets the surplus soldiers fall, highest index first to go. With 5 soldiers and 450 of 1000 hit
// points, 2.25 rounds up to 3, so soldiers 3 and 4 drop out. With fade they vanish directly,
// otherwise they play their death first.
void SamuriUnit::updateHp(bool fade)
{
    _hp = std::min(_hp, _maxHp);
    _soldiersAlive = UnitLayout::soldiersAlive(_hp, _maxHp, _soldiersMax);
    for (int i = _soldiersAlive; i < _soldiersShown; ++i)
        if (SoldierUnit* one = soldier(i))
            one->setState(fade ? kSoldierFadeOut : kSoldierDie);
    _soldiersShown = _soldiersAlive;
}

// The "sid" and "tid" fields carry the names to display, not the ids.
Value SamuriUnit::panelData() const
{
    DatModule& store = *DatModule::sharedDatModule();
    const std::string& picture = rowById(store._samuriTable, _sid)["Samurai_Ani2"].getString();
    return JsonBox::Object{
        {"side", _corps ? _corps->side() : 0},
        {"hp", _hp},
        {"hpmax", _maxHp},
        {"atk", _attack},
        {"def", _defence},
        {"atkBase", _baseAttack},
        {"defBase", _baseDefence},
        {"sid", _displayName},
        {"tid", rowById(store._soldierTable, _tid)["Name" + store.getPostfix()].getString()},
        {"img", picture.empty() ? std::string() : getUpdatedOrPackagedPath("char/" + picture)},
    };
}

void SamuriUnit::updateProperties(bool revive)
{
    _hp = std::min(_hp, _maxHp);
    _soldiersAlive = UnitLayout::soldiersAlive(_hp, _maxHp, _soldiersMax);
    if (BattleHud* hud = _corps ? _corps->hud() : nullptr)
        hud->updateSamuriUnitInfo(panelData());
    if (_corps)
        _corps->updateProperties(false);
    // Without revive the soldiers on screen stay as they are, and _soldiersShown keeps the old
    // count, which updateHp needs to find those that must fall.
    if (!revive)
        return;
    for (int i = 0; i < _soldiersAlive; ++i)
        if (SoldierUnit* one = soldier(i)) {
            one->setState(kSoldierIdle);
            // Idle restores opacity and blending but not visibility, which the end of the fade-out
            // has switched off.
            one->setVisible(true);
        }
    _soldiersShown = std::max(_soldiersShown, _soldiersAlive);
}

bool SamuriUnit::onTouchBegan(const Touch& touch)
{
    const float s = Director::shared().contentScale();
    const Vec2 at = parent() ? parent()->convertToNode(touch.location) : touch.location;
    // The box is centred on the cell, not on the node's current position, so it stays put while
    // the unit moves. At a content scale of 2 it reaches 30 to each side and 25 up and down.
    return std::abs(at.x - _screen.x) <= kTouchBox.width / s / 2 &&
           std::abs(at.y - _screen.y) <= kTouchBox.height / s / 2;
}
