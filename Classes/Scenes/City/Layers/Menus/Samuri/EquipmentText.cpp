/*
 * Builds an item's main value line and its evolution line from the item's own record and its
 * template row.
 */
#include "Scenes/City/Layers/Menus/Samuri/EquipmentText.h"

#include "Modules/DatModuleUtil.h"

EquipmentText equipmentText(const JsonBox::Value& item, const JsonBox::Value& templateRow,
                            std::string (*text)(const std::string& id))
{
    const JsonBox::Value& equip = templateRow["equip"];
    const int attack = DatModuleUtil::intOf(equip["batk"]);
    const int defence = DatModuleUtil::intOf(equip["bdef"]);
    const int hp = DatModuleUtil::intOf(equip["bhp"]);
    // The same order of preference picks the label below, so an item with both attack and defence
    // shows attack alone.
    const int base = attack != 0 ? attack : defence != 0 ? defence : hp;
    const JsonBox::Value& evolution = item["evolution"];
    const auto bonus = float(evolution["base"].getInt64());
    const float growth = DatModuleUtil::floatOf(equip["Ub1"]);
    // With batk 100, Ub1 2.5, level 4 and an evolution base of 10, this is 100 + 7.5 + 10 = 117.5,
    // cut to 117; level 1 adds no growth.
    const auto value = std::to_string(int(float(base) + growth * float(item["lv"].getInt64() - 1) + bonus));

    EquipmentText lines;
    if (attack != 0)
        lines.main = text("item_hint_034") + " +" + value;
    else if (defence != 0)
        lines.main = text("item_hint_033") + " +" + value;
    else if (hp != 0)
        lines.main = "生命 +" + value;
    // The bonus is already inside the value, so "+117(10)" means 117 in total.
    if (evolution.isObject() && evolution["lv"].getInt64() > 0) {
        lines.main += "(" + std::to_string(evolution["base"].getInt64()) + ")";
        const std::int64_t kind = evolution["adv_type"].getInt64();
        const char* id = kind == 1 ? "item_hint_234" : kind == 2 ? "item_hint_233" : "item_hint_232";
        lines.evolution = text(id) + " +" + std::to_string(evolution["adv"].getInt64()) + "%";
    }
    return lines;
}
