#pragma once

#include "Json/Value.h"

#include <string>

// How a formation's spots open and how the corps fills another formation.
namespace formation {

inline constexpr int kSpots = 9;
inline constexpr int kOrderedSpots = 7;
/// The formation shown when no row of the list is chosen.
inline constexpr const char* kDefaultFormation = "2001";

/// Spot `spot` is among the first `level` spots ("b1" to "b" + level) of the formation's row.
bool isOpen(const JsonBox::Value& row, int level, int spot);
/// The lock text of a spot that the formation has but does not open yet, such as "科技Lv.5"; empty for a
/// spot that the formation lacks.
std::string lockText(const JsonBox::Value& row, int spot);

/// The corps after choosing another formation: the leader takes its first spot, the samurai of the saved
/// corps fill the open spots after it in spot order, and the rest drop out.
JsonBox::Value switchFormation(const JsonBox::Value& copy, const JsonBox::Value& saved, const std::string& id,
                               const JsonBox::Value& row, int level);

/// An empty spot holds "" or "0".
bool isEmptySpot(const std::string& key);

} // namespace formation
