/*
 * Turns rows of the item table into display text, with firstBonus picking the one "equip" field
 * that both awardProperty and itemDescription then print.
 */
#include "Scenes/Level/Layers/Menus/ItemTexts.h"

#include "Modules/DatModuleUtil.h"

#include <array>

using JsonBox::Value;

namespace {

struct Bonus {
    const char* field;
    /// How the draw's result names it, and how the stage's reward board does.
    const char* awardText;
    const char* boardText;
    const char* boardBreak;
};
// The order is the priority: an item with batk "0", bdef "5" and bhp "20" shows only its bdef.
constexpr std::array<Bonus, 3> kBonuses{{
    {"batk", "item_hint_034", "item_hint_034", ""},
    {"bdef", "item_hint_033", "item_hint_033", "\n"},
    {"bhp", "item_hint_097", "item_hint_032", "\n"},
}};

// Both an empty string and "0" count as no value, so a field or skill id holding either is left
// out of the text.
bool given(const std::string& text)
{
    return !text.empty() && text != "0";
}

const Bonus* firstBonus(const Value& equip)
{
    for (const Bonus& bonus : kBonuses)
        if (equip[bonus.field].getString() != "0" && !equip[bonus.field].getString().empty())
            return &bonus;
    return nullptr;
}

} // namespace

std::optional<engine::Color> rarityColour(int rarity)
{
    switch (rarity) {
    case 1:
        return engine::Color{0, 0, 0};
    case 2:
        return engine::Color{0, 255, 0};
    case 3:
        return engine::Color{0, 0, 255};
    case 4:
        return engine::Color{255, 0, 0};
    default:
        return std::nullopt;
    }
}

std::string awardProperty(const Value& equip)
{
    const Bonus* bonus = firstBonus(equip);
    return bonus ? DatModuleUtil::getString(bonus->awardText) + ": +" + equip[bonus->field].getString() : "";
}

// Each part is optional. With bdef "5" and no skill or own text, the result is a line break, the
// bonus name and "+5"; batk would start without the break.
std::string itemDescription(const Value& row, const Value& skills)
{
    const Value& equip = row["equip"];
    std::string text;
    if (const Bonus* bonus = firstBonus(equip))
        text = bonus->boardBreak + DatModuleUtil::getString(bonus->boardText) + "+" + equip[bonus->field].getString();
    if (const std::string& skill = equip["Skill"].getString(); given(skill))
        text += "\n\n" + DatModuleUtil::localized(DatModuleUtil::tableRow(skills, skill), "SkillDesc");
    if (const std::string& own = DatModuleUtil::localized(row, "itemdesc"); own != "0" && !own.empty())
        text += "\n\n" + own;
    return text;
}
