#pragma once

#include "Json/Value.h"
#include "server/Handlers.h"

#include <string>

// The server's side of the samurai rules: what the game shows, checked again and applied. Growth and
// equipment totals are the server's own, and agree with what the menus preview.
namespace server::samurai {

/// The package's tables that the rules read, once for each request.
struct Tables {
    explicit Tables(const TableReader& read);

    const JsonBox::Value& templateOf(const JsonBox::Value& record) const;
    const JsonBox::Value& item(const std::string& iid) const;
    /// The level that this much experience reaches, as the game's level curve gives it.
    int levelByExp(const std::string& templateId, std::int64_t exp) const;

    JsonBox::Value samurai, experience, items, promotion;
};

inline constexpr int kArmSlots = 5;
inline constexpr std::int64_t kMaxPromotion = 5;
inline constexpr int kAdvanceRarity = 5;

/// The record of a samurai the player owns, or null.
JsonBox::Value* owned(JsonBox::Value& state, const std::string& uid);
bool inCorps(const JsonBox::Value& state, const std::string& uid);
bool isVassal(const JsonBox::Value& state, const std::string& uid);
/// Out of the corps, idle, no vassal, and (unless `ignoreLock`) not locked.
bool isFree(const JsonBox::Value& state, const std::string& uid, bool ignoreLock = false);
int rarity(const JsonBox::Value& templateRow);

/// What an item adds while worn: its main value to attack, defence or hit points.
struct Bonus {
    std::int64_t atk = 0, def = 0, hp = 0;
};
Bonus bonusOf(const JsonBox::Value& item, const JsonBox::Value& itemRow);
/// Adds (`sign` 1) or takes away (-1) a bonus from a record.
void apply(JsonBox::Value& record, const Bonus& bonus, int sign);

/// Adds experience to the record; the levels it reaches bring their attack, defence and hit points.
void gainExperience(JsonBox::Value& record, std::int64_t gain, const Tables& tables);

/// Gives the record one more promotion star with its template's stat increase.
void promote(JsonBox::Value& record, const Tables& tables);

} // namespace server::samurai
