/*
 * Covers the friend list's ordering and rank texts, and the fitting and drawing of player names.
 * The list rules run on plain values, while the name tests need the engine fixture because they
 * measure real labels. Expected positions and widths are taken from the labels themselves, so they
 * hold for whichever font is loaded.
 */
#include "Engine/Text/Label.h"
#include "Scenes/City/Layers/Menus/FriendList/FriendListRules.h"
#include "Scenes/City/Layers/Menus/FriendList/FriendNames.h"
#include "Scenes/City/Layers/Menus/FriendList/MFriendInfo.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

using JsonBox::Value;

TEST(FriendList, RequestsReceivedComeFirstThenFriendsThenRequestsSentAndOthersAreLeftOut)
{
    const Value reply = Value::parse(R"([{"uuid": "a", "status": 0}, {"uuid": "b", "status": 2},
        {"uuid": "c", "status": 1}, {"uuid": "d", "status": 2}, {"uuid": "e", "status": 5},
        {"uuid": "f"}])");
    std::string order;
    const Value list = friends::ordered(reply);
    for (const Value& entry : list.getArray())
        order += entry["uuid"].getString();
    // Status 2 leads (b, d), then 1 (c), then 0 (a). Within a status the reply's order stays; e
    // has another status and f has none, so both drop out.
    EXPECT_EQ(order, "bdca");
    EXPECT_TRUE(friends::ordered(Value()).getArray().empty());
}

TEST(FriendList, RankZeroIsNoneInTheRowButZeroOnTheCard)
{
    const struct {
        int rank;
        const char* row;
        const char* card;
    } cases[] = {{-1, "N/A", "N/A"}, {0, "N/A", "0"}, {1, "1", "1"}, {57, "57", "57"}};
    for (const auto& c : cases) {
        EXPECT_EQ(friends::rowRank(c.rank), c.row) << c.rank;
        EXPECT_EQ(friends::cardRank(c.rank), c.card) << c.rank;
    }
}

TEST(FriendList, OnlyANameWithAFourByteCharacterIsDrawnByCharacter)
{
    EXPECT_FALSE(friends::needsCharacterLabels("Tokugawa"));
    EXPECT_FALSE(friends::needsCharacterLabels("德川家康"));
    // The lead byte 0xF0 starts a four-byte UTF-8 sequence; the other Chinese characters here take
    // three bytes each and pass as ordinary text.
    EXPECT_TRUE(friends::needsCharacterLabels("德川\xF0\xA0\x80\x80"));
}

class PlayerCard : public EngineTest {};

TEST_F(PlayerCard, ANameThatNeedsOneShrinkEndsAStepBelowTheWorkingSize)
{
    const struct {
        float share;
        // Sizes fall in steps of 3. At a share of 0.8 the label ends at 18 while the working size
        // is 21; at 0.01 the label stops at 12 however little room there is. A name that fits
        // keeps 24 for both.
        float label, working;
    } cases[] = {{1.1f, 24, 24}, {0.8f, 18, 21}, {0.7f, 15, 18}, {0.01f, 12, 15}};
    for (const auto& c : cases) {
        auto* label = engine::Label::create("长宗我部元亲", "", 24);
        // The width is read before fitting, because fitNameSizes is handed the label itself and
        // may resize it.
        const float natural = label->contentSize().width;
        const auto [labelSize, working] = MFriendInfo::fitNameSizes(*label, natural * c.share);
        EXPECT_EQ(labelSize, c.label) << c.share;
        EXPECT_EQ(working, c.working) << c.share;
    }
}

TEST_F(PlayerCard, ANameDrawnByCharacterPutsEachWhereTheOneBeforeEnds)
{
    const engine::RefPtr<engine::Node> holder(engine::Node::create());
    friends::drawNameByCharacter(*holder, "德\xF0\xA0\x80\x80川", 18, {5, 7}, {0, 1});
    // Whether a font here draws the wide character does not matter to where the labels stand.
    takeWarnings();
    const auto& labels = holder->children();
    ASSERT_EQ(labels.size(), 3u);
    float x = 5;
    for (const auto& child : labels) {
        auto* label = dynamic_cast<engine::Label*>(child.get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->position().x, x);
        EXPECT_EQ(label->position().y, 7);
        EXPECT_EQ(label->anchor().y, 1);
        EXPECT_EQ(label->fontSize(), 18);
        // Widths are floored before they are added, so each label starts a whole number of units
        // after the one before; summing the raw widths would drift from the expected positions.
        x += std::floor(label->contentSize().width);
    }
    // The characters of the name's own font in ink; the wide one keeps the label's white.
    EXPECT_EQ(labels[0]->color(), (engine::Color{0, 0, 0}));
    EXPECT_NE(labels[1]->color(), (engine::Color{0, 0, 0}));
    EXPECT_EQ(labels[2]->color(), (engine::Color{0, 0, 0}));
}
