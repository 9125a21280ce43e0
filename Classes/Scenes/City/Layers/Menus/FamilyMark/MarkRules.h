#pragma once

#include "Json/Value.h"
#include "Rules/MarkSmelt.h"

#include <cstdint>
#include <string>

// The rules of family marks that the list, the furnace, the detail sheet and the book share. They read
// the mark experience table, {"1": the experience at which level 1 ends, "2": ...}, as it stands at
// "base"."base"; a missing key reads as 0.
namespace familymark {

/// The highest level a mark reaches.
inline constexpr int kTopLevel = mark_smelt::kTopLevel;
/// A row of the list stands for at most this many identical marks.
inline constexpr std::size_t kMostInGroup = 100;

/// The experience at which level `level` ends.
std::int64_t levelEnd(const JsonBox::Value& ends, int level);
/// The experience at which it begins: 0 for level 1.
std::int64_t levelStart(const JsonBox::Value& ends, int level);
/// How far a mark is through its level, 0 to 100; a full bar where the level spans nothing.
float barPercent(const JsonBox::Value& ends, int level, std::int64_t exp);
/// "done/span" of the level, or "-/-" where it spans nothing.
std::string progressText(const JsonBox::Value& ends, int level, std::int64_t exp);

// The furnace, whose values, chances and prices the practice server shares (`mark_smelt`).

/// 30 below level 2; otherwise the experience at which the level begins.
std::int64_t getMarkExp(const JsonBox::Value& ends, int level);
/// The level that a total of experience reaches, at most `kTopLevel`.
int getMarkLevel(const JsonBox::Value& ends, std::int64_t exp);
using mark_smelt::materialValue;
/// The chance of a coin smelt from the current level to the predicted one, in percent.
inline float getSuccessCount(int current, int predicted)
{
    return mark_smelt::successPercent(current, predicted);
}
using SmeltPrice = mark_smelt::Price;
inline SmeltPrice smeltPrice(int predicted)
{
    return mark_smelt::priceFor(predicted);
}

/// The furnace's bar for a level and a running total: the span of the level and how much of it is done.
struct SmeltSpan {
    std::int64_t progress;
    std::int64_t span;
};
SmeltSpan smeltSpan(const JsonBox::Value& ends, int level, std::int64_t total);
/// The chance as the confirmation words it: "50.4%".
std::string chanceText(float percent);

// Rows.

/// Identical marks in one row each: a copy of the first record with "sid", the uuids it stands for, and
/// "using" on the worshipped mark's own row. Records come in the key order of "family". The worshipped
/// mark stands alone, or is left out with `leaveOutWorshipped`; `leaveOut` is never grouped.
JsonBox::Value groupMarks(const JsonBox::Value& family, const std::string& worshipped,
                          bool leaveOutWorshipped, const std::string& leaveOut = {});
/// Whether a row stands for the uuid.
bool groupHolds(const JsonBox::Value& group, const std::string& uuid);

/// The book's "collected/all(share%)"; an empty table shows "0/0(0%)".
std::string bookStatistics(int collected, int marks);

} // namespace familymark
