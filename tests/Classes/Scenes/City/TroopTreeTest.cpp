/*
 * Checks which scene file a troop's tree uses and which troops can be reached from the current
 * one, using ids and one hand-written row.
 */
#include "Scenes/City/Layers/Menus/Samuri/TroopTree.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

TEST(TroopTree, EachLineHasItsFileAndEveryOtherTroopTheFifth)
{
    // The cases fit a choice by the first character: 1, 2 and 4 pick their own file, while 7, a
    // letter or an empty id falls to the fifth.
    const std::pair<const char*, const char*> cases[] = {
        {"1002", "menu_trooper_item1.ccbi"}, {"2001", "menu_trooper_item2.ccbi"}, {"4", "menu_trooper_item4.ccbi"},
        {"7001", "menu_trooper_item5.ccbi"}, {"", "menu_trooper_item5.ccbi"},    {"a1", "menu_trooper_item5.ccbi"},
    };
    for (const auto& [troop, file] : cases)
        EXPECT_EQ(troop_tree::fileOf(troop), file) << troop;
}

TEST(TroopTree, TheRootsTheCurrentAndTheNextLieWithinReach)
{
    // A next id of "0" marks an unused branch, so "0" itself must not count as reachable.
    const Value row = Value::parse(R"({"ID": "1002", "nextid1": "1004", "nextid2": "0", "nextid3": "2005"})");
    for (const char* open : {"1001", "2001", "3001", "4001", "1002", "1004", "2005"})
        EXPECT_TRUE(troop_tree::withinReach(open, "1002", row)) << open;
    for (const char* closed : {"1003", "1005", "0", "2002"})
        EXPECT_FALSE(troop_tree::withinReach(closed, "1002", row)) << closed;
    // A troop without a row of the tree reaches only the roots.
    EXPECT_FALSE(troop_tree::withinReach("1004", "7001", Value()));
    EXPECT_TRUE(troop_tree::withinReach("3001", "7001", Value()));
}

} // namespace
