/*
 * Works out the prices, detail lines and card count that the bag shows, without changing any
 * state. CMBag passes in an item's template row and the player's record of it, and puts the
 * results into labels and questions. Template numbers may be stored as text or as numbers, which
 * intOf and floatOf even out.
 */
#include "Scenes/City/Layers/Menus/Bag/BagRules.h"

#include "Modules/DatModuleUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace bag {

namespace {

int intOf(const Value& text)
{
    return text.isString() ? std::atoi(text.getString().c_str()) : text.getInt();
}

float floatOf(const Value& text)
{
    return text.isString() ? std::strtof(text.getString().c_str(), nullptr) : text.getFloat();
}

} // namespace

SaleValue saleValue(const Value& itemTemplate, const Value& item)
{
    const double price = intOf(itemTemplate["sale"]["price"]);
    const double override = std::strtod(itemTemplate["sale"]["override"].getString().c_str(), nullptr);
    const double lv = item["lv"].getInt();
    // The unit is rounded up before it is multiplied: price 15, override 0.5 and level 1 give
    // 22.5, so 23, and a stack of 4 fetches 92, not 90.
    const int unit = int(std::ceil(price * (lv * override + 1)));
    return {unit, static_cast<long long>(item["num"].getInt()) * unit};
}

SlotPrice slotPrice(int slots)
{
    // The step lies between 30 and 31: at 30 slots the next one costs 64000 coin, at 31 it costs
    // 10 gold.
    if (slots > 30)
        return {true, static_cast<long long>(slots) * 10 - 300};
    return {false, static_cast<long long>(slots) * 4000 - 56000};
}

EquipLines equipLines(const Value& itemTemplate, const Value& item)
{
    struct Property {
        const char* field;
        const char* bonus;
        const char* nameId;
    };
    static constexpr std::array<Property, 4> kProperties = {
        {{"batk", "Ub1", "item_hint_034"}, {"bdef", "Ub1", "item_hint_033"}, {"bhp", "Ub1", "item_hint_032"},
         {"bspd", "Ub2", nullptr}}};
    const Value& equip = itemTemplate["equip"];
    const float lv = float(item["lv"].getInt());
    EquipLines lines;
    std::vector<std::string> values;
    for (const Property& property : kProperties) {
        // A base of 0 drops the property from both columns. Otherwise level 1 shows the bare base,
        // and the fraction is cut off: base 10, bonus 2.5 and level 4 give 17.5, shown as "+17".
        const float base = floatOf(equip[property.field]);
        if (base == 0)
            continue;
        // Every step in single precision, as the game has always shown it.
        const float grown = base + floatOf(equip[property.bonus]) * (lv - 1.0f);
        lines.names += (property.nameId ? DatModuleUtil::getString(property.nameId) : std::string("速度")) + "\n";
        values.push_back("+" + std::to_string(int(grown)));
    }
    const Value& evolution = item["evolution"];
    const bool evolved = evolution.isObject() && evolution["lv"].getInt() > 0;
    // The evolution's base follows the last value in brackets, in place of its line break: "+17",
    // then "+30(5)".
    for (std::size_t i = 0; i < values.size(); ++i) {
        lines.values += values[i];
        if (i + 1 == values.size() && evolved)
            lines.values += "(" + std::to_string(evolution["base"].getInt()) + ")";
        else
            lines.values += "\n";
    }
    if (evolved) {
        const int type = evolution["adv_type"].getInt();
        lines.bonusNameId = type == 1 ? "item_hint_234" : type == 2 ? "item_hint_233" : "item_hint_232";
        lines.bonus = "+" + std::to_string(evolution["adv"].getInt()) + "%";
    }
    return lines;
}

int allViewCards(int slots)
{
    // The extra card is the locked one that offers the next slot: 30 slots give 31 cards, while
    // 400 slots give 400 and no locked card.
    return std::min(slots + 1, 400);
}

} // namespace bag
