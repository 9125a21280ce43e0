/*
 * Checks the experience preview for merging and the lines that describe a piece of equipment. Both
 * work on table values that arrive as text, and both must cut or round fractions exactly as
 * expected here, since the results are shown to the player.
 */
#include "Scenes/City/Layers/Menus/Samuri/EquipmentText.h"
#include "Scenes/City/Layers/Menus/Samuri/MergePreview.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

TEST(MergePreview, GainsByRarityAndLevel)
{
    struct Case {
        const char* target;
        const char* material;
        long level;
        int gain;
    };
    // With rarity 3 on both sides, levels 1 and 2 give 200 and 360. Steps of 160 would make 680 at
    // level 4 and 3240 at level 20, yet 681 and 3241 are expected, so whole-number arithmetic
    // cannot replace the rounding of fractions.
    const Case cases[] = {
        {"3", "3", 1, 200}, {"2", "3", 1, 280}, {"1", "4", 1, 441}, {"5", "1", 1, 40},
        {"3", "3", 2, 360}, {"3", "3", 20, 3241}, {"3", "2", 2, 289}, {"3", "3", 4, 681},
        // The special rarities count as 5.
        {"99", "2", 3, 208}, {"9", "5", 1, 200}, {"5", "99", 1, 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mergeGain(c.target, c.material, c.level), c.gain) << c.target << " " << c.material << " " << c.level;
    // Each gain is added to the running total in double precision and cut back.
    EXPECT_EQ(addGain(addGain(0, "3", "2", 2), "3", "3", 4), 289 + 681);
}

// Stands in for the string table and wraps the id, so the expected lines show which id was asked
// for. The health caption appears without brackets because it is not looked up.
std::string text(const std::string& id)
{
    return "<" + id + ">";
}

TEST(EquipmentText, MainValueAndEvolution)
{
    struct Case {
        const char* row;
        const char* item;
        const char* main;
        const char* evolution;
    };
    // In the first case defence wins over health: 10 + 2.5 * 3 levels gained is 17.5, cut to 17,
    // and the evolution base 3 makes 20. At evolution level 0 the base is still added, 60 + 4 =
    // 64, but neither the bracket nor the second line appears. With no attack, defence or health,
    // both lines are empty.
    const Case cases[] = {
        {R"({"equip": {"batk": "0", "bdef": "10", "bhp": "50", "Ub1": "2.5"}})",
         R"({"lv": 4, "evolution": {"base": 3, "lv": 1, "adv_type": 2, "adv": 5}})", "<item_hint_033> +20(3)",
         "<item_hint_233> +5%"},
        {R"({"equip": {"batk": "10", "bdef": "0", "bhp": "0", "Ub1": "2.5"}})",
         R"({"lv": 4, "evolution": {"base": 3, "lv": 1, "adv_type": 1, "adv": 4}})", "<item_hint_034> +20(3)",
         "<item_hint_234> +4%"},
        {R"({"equip": {"batk": "70", "bdef": "0", "bhp": "0", "Ub1": "3.5"}})", R"({"lv": 3})", "<item_hint_034> +77",
         ""},
        {R"({"equip": {"batk": "0", "bdef": "0", "bhp": "60", "Ub1": "6.0"}})",
         R"({"lv": 1, "evolution": {"base": 4, "lv": 0, "adv_type": 1, "adv": 9}})", "生命 +64", ""},
        {R"({"equip": {"batk": "0", "bdef": "0", "bhp": "0", "Ub1": "1.0"}})", R"({"lv": 5})", "", ""},
        {R"({"equip": {"batk": "5", "bdef": "0", "bhp": "0", "Ub1": "0"}})",
         R"({"lv": 1, "evolution": {"base": 2, "lv": 3, "adv_type": 7, "adv": 12}})", "<item_hint_034> +7(2)",
         "<item_hint_232> +12%"},
    };
    for (const Case& c : cases) {
        const EquipmentText lines = equipmentText(Value::parse(c.item), Value::parse(c.row), text);
        EXPECT_EQ(lines.main, c.main) << c.row;
        EXPECT_EQ(lines.evolution, c.evolution) << c.row;
    }
}

} // namespace
