/*
 * Checks how a corps moves to another formation and which spots a formation row opens at a given
 * level. Both tests feed small JSON rows whose "b1", "b2" and so on name spots in the order in
 * which they open.
 */
#include "Scenes/City/Layers/Menus/HQ/FormationRules.h"

#include <gtest/gtest.h>

using JsonBox::Value;

TEST(FormationRules, AnotherFormationPutsTheLeaderFirstAndFillsItsOpenSpotsInSpotOrder)
{
    const Value saved = Value::parse(R"({"formation": "2001", "leader": "L", "1": "", "2": "A", "3": "", "4": "",
      "5": "L", "6": "", "7": "B", "8": "", "9": "C"})");
    const Value row = Value::parse(R"({"ID": "2002", "b1": "4", "b2": "1", "b3": "8"})");
    // At level 3 the row offers spots 4, 1 and 8. L leads and takes b1, spot 4; A and B then fill
    // 1 and 8 in ascending order, and C finds no room.
    const Value corps = formation::switchFormation(saved, saved, "2002", row, 3);
    EXPECT_EQ(corps["formation"].getString(), "2002");
    EXPECT_EQ(corps["leader"].getString(), "L");
    const char* expected[] = {"A", "", "", "L", "", "", "", "B", ""};
    for (int spot = 1; spot <= 9; ++spot)
        EXPECT_EQ(corps[std::to_string(spot)].getString(), expected[spot - 1]) << spot;
}

TEST(FormationRules, SpotsOpenByLevelAndLockedOnesTellTheTechniqueThatOpensThem)
{
    const Value row = Value::parse(R"({"b1": "5", "b2": "4", "b3": "6", "b4": "1"})");
    struct Case {
        int spot;
        bool open;
        const char* lock;
    };
    // Spot 1 is b4, so level 3 leaves it closed; spots 2 and 9 are not in the row and have no lock
    // text.
    const Case cases[] = {{5, true, "科技Lv.1"}, {4, true, "科技Lv.1"}, {6, true, "科技Lv.3"},
                          {1, false, "科技Lv.5"}, {2, false, ""},        {9, false, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(formation::isOpen(row, 3, c.spot), c.open) << c.spot;
        EXPECT_EQ(formation::lockText(row, c.spot), c.lock) << c.spot;
    }
    EXPECT_FALSE(formation::isOpen(row, 0, 5)) << "a formation the player lacks opens nothing";
}
