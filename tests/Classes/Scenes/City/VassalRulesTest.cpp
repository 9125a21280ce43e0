/*
 * Checks the rules of the vassal window: which positions are open, which neighbours link, how a
 * bonus names its source and when the refresh effects play. Links are held as one flag for each
 * pair of neighbours around the ring. The timeline takes the flags before and after a refresh and
 * derives from them the start of each effect and the moment the button works again.
 */
#include "Scenes/City/Layers/Menus/Vassal/VassalRules.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

TEST(VassalRules, PositionsOpenWithTheHeadquarters)
{
    const struct {
        long hq;
        int open;
    } cases[] = {{4, 0}, {5, 1}, {14, 1}, {15, 2}, {29, 2}, {30, 3}, {54, 4}, {55, 5}};
    // A level opens the first positions in order, so the count alone decides: at level 15 the
    // indexes 0 and 1 are open and 2 is not.
    for (const auto& [hq, open] : cases)
        for (int index = 0; index < vassal::kPositions; ++index)
            EXPECT_EQ(vassal::isOpen(index, hq), index < open) << "level " << hq << " position " << index + 1;
    EXPECT_FALSE(vassal::isOpen(-1, 55));
    EXPECT_FALSE(vassal::isOpen(5, 55));
}

TEST(VassalRules, NeighboursOfTopGradesLinkAroundTheRing)
{
    // Positions 5 and 1 link across the ring's end; 1008 beside 1005 links nothing; a missing or null
    // record counts as no attribute.
    const Value positions = Value::parse(R"({"1": {"id": 1004}, "2": {"id": 1008}, "3": {"id": 1005},
                                             "4": null, "5": {"id": 1012}})");
    // Flag i joins index i with the next one, and flag 4 joins the last with the first. So 1004
    // beside 1008 sets flag 0, and 1012 beside 1004 sets flag 4.
    const vassal::Links links = vassal::linksOf(positions);
    EXPECT_EQ(links, (vassal::Links{true, false, false, false, true}));
    EXPECT_TRUE(vassal::isLinked(links, 0));
    // A position is linked by the flag on either side: index 1 has flag 1 off but flag 0 on.
    EXPECT_TRUE(vassal::isLinked(links, 1));
    EXPECT_FALSE(vassal::isLinked(links, 2));
    EXPECT_TRUE(vassal::isLinked(links, 4));
    EXPECT_EQ(vassal::linksOf(Value()), vassal::Links{});
}

TEST(VassalRules, SourceNamesTheShareInTheStreamsForm)
{
    // The share comes in tenths of a percent, so 125 reads 12.5%, and a whole number such as 30
    // reads 3% without a decimal.
    EXPECT_EQ(vassal::sourceText("2", 125, "_sc"), "(由周身防御12.5%转化)");
    EXPECT_EQ(vassal::sourceText("1", 25, "_sc"), "(由周身攻击2.5%转化)");
    EXPECT_EQ(vassal::sourceText("3", 30, "_sc"), "(由周身血量3%转化)");
    EXPECT_EQ(vassal::sourceText("2", 110, "_jp"), "(由周身防禦11%转化)");
    EXPECT_STREQ(vassal::effectNameId("1"), "effect_atk");
    EXPECT_STREQ(vassal::effectNameId("2"), "effect_def");
    EXPECT_STREQ(vassal::effectNameId("9"), "effect_hp");
}

TEST(VassalRules, RefreshEffectsFollowOneAnother)
{
    const vassal::Links none{};
    // One link formed, none broken, the skill shown.
    vassal::RefreshTimeline one = vassal::refreshTimeline(none, {true, false, false, false, false}, true);
    EXPECT_TRUE(one.broken.empty());
    ASSERT_EQ(one.formed.size(), 1u);
    EXPECT_EQ(one.formed[0], (std::pair{0, 0.0f}));
    EXPECT_FLOAT_EQ(one.circle, 1.0f);
    EXPECT_FLOAT_EQ(one.achieved, 2.5f);
    EXPECT_FLOAT_EQ(one.enableAt, 3.0f);

    // One broken and two formed: the connections wait for the break.
    const vassal::RefreshTimeline two =
        vassal::refreshTimeline({false, false, true, false, false}, {true, false, false, true, false}, false);
    EXPECT_EQ(two.broken, std::vector<int>{2});
    ASSERT_EQ(two.formed.size(), 2u);
    // The break takes 0.5 and each connection 1.0, so they start at 0.5 and 1.5 and end at 2.5. A
    // negative circle time means it is not played; with the skill, 2.0 more gives 4.5.
    EXPECT_EQ(two.formed[0], (std::pair{0, 0.5f}));
    EXPECT_EQ(two.formed[1], (std::pair{3, 1.5f}));
    EXPECT_FLOAT_EQ(two.enableAt, 2.5f);
    EXPECT_LT(two.circle, 0);
    EXPECT_FLOAT_EQ(vassal::refreshTimeline({false, false, true, false, false}, {true, false, false, true, false}, true)
                        .enableAt,
                    4.5f);
    // Nothing changed and no skill: the button comes back at once.
    EXPECT_FLOAT_EQ(vassal::refreshTimeline(none, none, false).enableAt, 0.0f);
}

} // namespace
