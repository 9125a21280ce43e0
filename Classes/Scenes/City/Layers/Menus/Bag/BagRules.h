#pragma once

#include "Json/Value.h"

#include <string>

// The bag's rules that do not depend on what shows: prices of a sale and of one more slot, and the lines
// of an equipment's detail.
namespace bag {

using JsonBox::Value;

/// What one piece and the whole stack fetch: ceil(price x (lv x override + 1)) in double precision.
struct SaleValue {
    int unit;
    long long value;
};
SaleValue saleValue(const Value& itemTemplate, const Value& item);

/// One more slot for a bag of `slots`: b x 10 - 300 gold past 30 slots, else b x 4000 - 56000 coin.
struct SlotPrice {
    bool gold;
    long long amount;
};
SlotPrice slotPrice(int slots);

/// The lines of an equipment's detail: base names and values, and the evolution's bonus.
struct EquipLines {
    std::string names;
    std::string values;
    std::string bonusNameId;
    std::string bonus;
};
EquipLines equipLines(const Value& itemTemplate, const Value& item);

/// Cards of the "all" view: one past the usable slots, at most 400.
int allViewCards(int slots);

} // namespace bag
