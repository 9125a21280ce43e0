#pragma once

#include "Json/Value.h"

#include <functional>
#include <string>
#include <vector>

// What every menu that shows samurai agrees on: the record and its neighbours in the player state, the
// free rule, the rarity codes and their pictures, the level curve and the family mark's bonus.
//
// The functions that take a state read only the value given, so that tests and the server's twin of a
// rule can pass their own; the others read the data store's player state and tables.
namespace samuri {

using JsonBox::Value;

inline constexpr int kCorpsSpots = 9;
inline constexpr int kArmSlots = 5;
inline constexpr int kVassalPositions = 5;
/// The rarities above 5 are "9" and "99"; a menu that compares rarities reads the code as a number.
inline constexpr int kHighestPlainRarity = 5;

/// The equipment slots "1" to "5" in order.
enum class ArmSlot { Weapon = 1, Armour, Accessory, Feet, Horse };

/// An empty text, "0" and a missing value all mean an empty slot (of the corps or of the equipment).
bool isEmptySlot(const Value& slot);

// The player state's view of one samurai. A missing or null record answers false everywhere.

bool inCorps(const Value& state, const std::string& uid);
bool isLeader(const Value& state, const std::string& uid);
bool holdsVassalPosition(const Value& state, const std::string& uid);
/// May be fed to another samurai or given up: a record, out of the corps, no duty, no vassal position,
/// not locked.
bool isFree(const Value& state, const std::string& uid);
/// Merge and sacrifice; merge also leaves out its target.
bool isMergeMaterial(const Value& state, const std::string& uid, const std::string& target);
/// Advancement: the target's template, not the target, free but for the lock, and no more stars.
bool isAdvancementMaterial(const Value& state, const std::string& uid, const std::string& target);
/// Setting a vassal: out of the corps, idle or already a vassal by duty, holding no position.
bool canBecomeVassal(const Value& state, const std::string& uid);
/// The garrison and the dojo: out of the corps, idle or already on this building's duty.
bool canTakeDuty(const Value& state, const std::string& uid, const std::string& duty);

/// The ids of the records that are not null, in the object's order (ascending bytes of the ids).
std::vector<std::string> ownedIds(const Value& state);

// Rarity. Codes are "1" to "5", "9" and "99".

/// The code as a number, for comparing; 0 for a text that is no number.
int rarityRank(const std::string& code);
/// The list row's frame, in "ui/programmable.plist".
std::string listFrame(const std::string& code, const std::string& postfix);
/// The detail sheet's background and badge, in "ui/programmable_info.plist".
std::string sheetBackgroundFrame(const std::string& code);
std::string sheetBadgeFrame(const std::string& code, const std::string& postfix);
/// Promotion stars on a list row's head icon and on a sheet's picture.
std::string smallStarFrame(int stars);
std::string bigStarFrame(int stars);

inline constexpr const char* kListFrames = "ui/programmable.plist";
inline constexpr const char* kSheetFrames = "ui/programmable_info.plist";

// The level curve.

/// N(L): the experience that level L starts from before the template's factor; 0 below level 2.
using NeedExp = std::function<int(int level)>;
/// The share of the way from level `lv` to the next, in single precision; 0 where the two thresholds
/// are equal (the last level, or a table without rows).
float levelProgress(int lv, int exp, float factor, const NeedExp& need);

// The family mark in use. It adds the same to every samurai.

struct MarkBonus {
    int hp = 0;
    int atk = 0;
    int def = 0;
};
/// Reads a level file of the marks ("json/" + link + ".json"); null when there is none.
using MarkFileReader = std::function<Value(const std::string& link)>;
MarkBonus familyMarkBonus(const Value& state, const Value& markTable, const MarkFileReader& read);

// The same, over the data store.

const Value& playerState();
const Value& record(const std::string& uid);
const Value& templateRow(const std::string& templateId);
const Value& troopRow(const std::string& troopId);
const Value& skillRow(const std::string& skillId);
/// The template's "Rare".
const std::string& rarityOf(const std::string& templateId);
float expFactor(const std::string& templateId);
/// The progress bar of a record, 0 to 1 (or beyond for experience past the curve).
float levelProgress(const Value& record);
MarkBonus familyMarkBonus();
/// "mhp" with the family mark's bonus: the maximum that the bars and labels show.
int shownMaxHp(const Value& record, const MarkBonus& bonus);

} // namespace samuri
