/*
 * Checks how lists of ids are sorted, laid out in rows and remembered between visits. Ids are
 * sorted first and then assigned to rows that were appended earlier; the pick grid builds on the
 * same rows with three ids in each. Sort settings travel through the shared Settings store under
 * the name of the list.
 */
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/SortedList.h"

#include "Engine/Services/Settings.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using SortedListTest = EngineTest;

// Level comes first and rarity second. The values make the two orders differ: b, c, a, d by level
// and c, d, a, b by rarity.
const std::map<std::string, std::pair<long, long>> kRecords = {
    {"a", {10, 3}}, {"b", {30, 1}}, {"c", {20, 99}}, {"d", {5, 9}}};

SortKeys keys()
{
    return {[](const std::string& id) { return kRecords.at(id).first; },
            [](const std::string& id) { return kRecords.at(id).second; }};
}

TEST_F(SortedListTest, SortsByLevelOrRarityHighestFirstAndHandsRowsTheirIds)
{
    const std::vector<std::string> ids = {"a", "b", "c", "d"};
    std::vector<std::string> byLevel = ids, byRarity = ids, byId = ids;
    sortIds(byLevel, SortOrder::Level, keys());
    sortIds(byRarity, SortOrder::Rarity, keys());
    sortIds(byId, SortOrder::Default, keys());
    EXPECT_EQ(byLevel, (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(byRarity, (std::vector<std::string>{"c", "d", "a", "b"}));
    EXPECT_EQ(byId, ids);

    YKVList* list = YKVList::create();
    list->setContentSize({100, 100});
    int built = 0;
    sorted_list::appendRows(*list, 4, {100, 40}, [&](YKListNode*) { ++built; });
    sorted_list::assignIds(*list, byRarity, false);
    std::vector<std::string> shown;
    for (engine::Node* row : sorted_list::rows(*list))
        shown.push_back(sorted_list::idOf(*row));
    EXPECT_EQ(shown, byRarity);
    // Rising shows the same order from its other end; no row is built before it comes into view.
    sorted_list::assignIds(*list, byRarity, true);
    // The rows now read b, a, d, c, so the neighbour before d is a, and c has none after it.
    EXPECT_EQ(sorted_list::idOf(*sorted_list::rows(*list).front()), "b");
    EXPECT_EQ(built, 0);
    EXPECT_EQ(sorted_list::neighbourOf(*list, "d", -1), "a");
    EXPECT_EQ(sorted_list::neighbourOf(*list, "c", +1), "");
    EXPECT_EQ(sorted_list::selectedRow(*list, 11), nullptr);
}

TEST_F(SortedListTest, SettingsComeBackAsTheyWereLeft)
{
    {
        SortSettings settings("testlist");
        EXPECT_FALSE(settings.ascending);
        EXPECT_EQ(settings.order, SortOrder::Rarity);
        settings.ascending = true;
        settings.order = SortOrder::Default;
        settings.save();
    }
    // A new object knows the values through the store alone, as the first one is gone by now.
    const SortSettings again("testlist");
    EXPECT_TRUE(again.ascending);
    EXPECT_EQ(again.order, SortOrder::Default);
    // 7 is no known order, so reading falls back to Rarity.
    engine::Settings::shared().setInt("testlist.order", 7);
    EXPECT_EQ(SortSettings("testlist").order, SortOrder::Rarity);
}

TEST_F(SortedListTest, APickGridHoldsThreeIdsARow)
{
    std::vector<std::string> ids;
    // Four ids of 24 characters, 23 zeros and a letter, fill one row and a third of the next.
    for (char c = 'a'; c <= 'd'; ++c)
        ids.push_back(std::string(23, '0') + c);
    YKVList* list = YKVList::create();
    pick_grid::fillRows(*list, ids, {90, 30}, [](YKListNode*) {});
    const std::vector<engine::Node*> rows = sorted_list::rows(*list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(pick_grid::slotId(*rows[0], 2), ids[2]);
    EXPECT_EQ(pick_grid::slotId(*rows[1], 0), ids[3]);
    // A slot past the last id answers with an empty string.
    EXPECT_EQ(pick_grid::slotId(*rows[1], 1), "");
    EXPECT_EQ(pick_grid::materials({"x", "y"}).toJson(), R"({"0":"x","1":"y"})");
}

} // namespace
