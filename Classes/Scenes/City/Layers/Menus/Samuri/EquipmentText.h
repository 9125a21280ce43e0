#pragma once

#include "Json/Value.h"

#include <string>

/// The two lines of the detail sheet's item panel: the main value with its evolution bonus, and the
/// evolution's own line. `text` looks up a string id.
struct EquipmentText {
    std::string main;
    std::string evolution;
};

/// v = b + Ub1 x (lv - 1) + the evolution's base, in single precision and cut towards zero, where b is
/// the first of attack, defence and hit points that is not 0.
EquipmentText equipmentText(const JsonBox::Value& item, const JsonBox::Value& templateRow,
                            std::string (*text)(const std::string& id));
