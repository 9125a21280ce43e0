/*
 * Covers small helpers for overlays: filling text templates, the UTC+8 clock, fitting names into a
 * width, a bobbing pointer, a clipped ticker and a list filled row by row. The template cases run
 * from a parameter table, while the rest share an engine fixture. Fitting is judged by the drawn
 * width, and the moving helpers by advancing time with runFor() and looking at the state in
 * between.
 */
#include "Overlays/Components/MarqueeLayer.h"
#include "Overlays/Components/PointerBob.h"
#include "Overlays/Components/StagedFill.h"
#include "Overlays/Components/TableText.h"
#include "Overlays/Components/Utc8Clock.h"

#include "Engine/Text/Label.h"
#include "support/EngineTest.h"

namespace {

// One template, the values to put into it in order, and the text expected from them.
struct FillCase {
    const char* text;
    std::vector<std::string> values;
    const char* filled;
};

class FillTextTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillTextTest, PutsValuesInOrderAndNeverReadsTheTextAsAFormat)
{
    EXPECT_EQ(fillText(GetParam().text, GetParam().values), GetParam().filled);
}

// A value is inserted as the text it is, so "7" in %02d stays 7 and isn't padded to 07. "%%"
// becomes one percent sign, a placeholder without a value stays as written, and so do %n and %x.
// The last case shows that an inserted "%s%d" isn't filled in its turn.
INSTANTIATE_TEST_SUITE_P(Texts, FillTextTest,
                         testing::Values(FillCase{"获得%s金币", {"30"}, "获得30金币"},
                                         FillCase{"%s的%d级兵营", {"信长", "3"}, "信长的3级兵营"},
                                         FillCase{"折扣%d%%", {"20"}, "折扣20%"},
                                         FillCase{"还需%02d秒", {"7"}, "还需7秒"},
                                         FillCase{"%s与%s", {"甲"}, "甲与%s"},
                                         FillCase{"%n%x%", {"危"}, "%n%x%"},
                                         FillCase{"名为%s", {"%s%d"}, "名为%s%d"}));

class ClockTest : public EngineTest {};

TEST_F(ClockTest, ReadsAndWritesTheWallClockOfUtcPlusEight)
{
    const std::tm start = utc8::calendar(0);
    // tm_year counts from 1900, so 70 is 1970. Time 0 is midnight in UTC and therefore 8 o'clock
    // here.
    EXPECT_EQ(start.tm_year, 70);
    EXPECT_EQ(start.tm_hour, 8);
    EXPECT_EQ(utc8::parse("1970-01-01 08:00:00"), 0);
    // 20:00 at UTC+8 is 12:00 UTC on the same day, which is the number expected.
    EXPECT_EQ(utc8::parse("2024/05/01 20:00:00", "%Y/%m/%d %H:%M:%S"), 1714564800);
    EXPECT_FALSE(utc8::parse("明日"));
}

TEST_F(ClockTest, ANameIsNarrowedToItsRoomAndAShortOneIsNot)
{
    auto* label = engine::Label::create("", "", 24);
    fitName(*label, "长宗我部元亲", 72);
    // Scaling leaves contentSize alone, so the drawn width is the product of the two.
    EXPECT_NEAR(label->contentSize().width * label->scaleX(), 72, 0.01);
    // The label is still narrowed from the first name, so fitName has to put the scale back to 1
    // for a short one.
    fitName(*label, "信", 72);
    EXPECT_EQ(label->scaleX(), 1);
}

TEST_F(ClockTest, ANameStopsNarrowingAtAReadableSizeAndIsCutShortInstead)
{
    auto* label = engine::Label::create("", "", 24);
    fitName(*label, "长宗我部元亲", 120, kReadableNameScale);
    EXPECT_EQ(label->text(), "长宗我部元亲");
    EXPECT_NEAR(label->contentSize().width * label->scaleX(), 120, 0.01);

    // Narrowing alone was enough for 120. For 72 it would go below kReadableNameScale, so
    // characters are dropped and the mark is appended.
    fitName(*label, "长宗我部元亲", 72, kReadableNameScale);
    EXPECT_GE(label->scaleX(), kReadableNameScale);
    EXPECT_LE(label->contentSize().width * label->scaleX(), 72.01);
    // size() counts bytes and not characters, so the ending is compared over the byte length of
    // the mark.
    EXPECT_EQ(label->text().substr(label->text().size() - std::string("…").size()), "…");
    EXPECT_LT(label->text().size(), std::string("长宗我部元亲…").size());
}

TEST_F(ClockTest, APointerBobsAndComesBackToWhereItStood)
{
    auto* pointer = engine::Node::create();
    pointer->setPosition({100, 100});
    scene()->addChild(pointer);
    // 0.4 seconds is the time for one way: 12 up to y = 112, then as long again back to 100.
    startBob(*pointer, 12, 0.4f);
    runFor(0.4f);
    EXPECT_NEAR(pointer->position().y, 112, 0.5);
    runFor(0.4f);
    EXPECT_NEAR(pointer->position().y, 100, 0.5);
}

TEST_F(ClockTest, AMarqueeShowsOnlyWhatLiesWithinIt)
{
    MarqueeLayer* ticker = MarqueeLayer::createWithContentSize({200, 30});
    ticker->setPosition({100, 100});
    scene()->addChild(ticker);
    // The ticker spans x from 100 to 300 and y from 100 to 130, so x = 350 lies outside and x =
    // 150 within.
    EXPECT_TRUE(ticker->isClippedAt({350, 110}));
    EXPECT_FALSE(ticker->isClippedAt({150, 110}));
}

} // namespace

TEST_F(ClockTest, AFontShrinksByItsStepButNotBelowAReadableSize)
{
    auto* label = engine::Label::create("长宗我部元亲", "", 24);
    const float natural = label->contentSize().width;
    EXPECT_EQ(shrinkFontToFit(*label, natural + 1, 3), 24);
    // Nine tenths of 24 is 21.6, and the first step of 3 below that gives 21.
    EXPECT_EQ(shrinkFontToFit(*label, natural * 0.9f, 3), 21);
    // However narrow the room, the name stays readable.
    EXPECT_EQ(shrinkFontToFit(*label, 1, 3), 12);
    // Without a minimum it still keeps a size of one step, never none at all.
    auto* tiny = engine::Label::create("信", "", 13);
    // From 13 the steps lead to 10, 7 and 4. One more would leave 1, less than a step, so it stops
    // at 4.
    EXPECT_EQ(shrinkFontToFit(*tiny, 1, 3, 0), 4);
}

TEST_F(ClockTest, AStagedFillFillsOneRowATenthOfASecondAndStopsWhenRestarted)
{
    auto* owner = engine::Node::create();
    scene()->addChild(owner);
    StagedFill fill;
    std::vector<int> filled;
    bool done = false;
    // start() itself fills nothing; the first row comes about 0.1 seconds later, so after 0.15
    // seconds just row 0 is there.
    fill.start(*owner, 3, [&](int row) { filled.push_back(row); }, [&] { done = true; });
    EXPECT_TRUE(filled.empty());
    runFor(0.15f);
    EXPECT_EQ(filled, (std::vector<int>{0}));
    runFor(0.3f);
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
    runFor(0.1f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(fill.running());

    // A reload starts again from row 0; the old fill does not go on beneath it.
    filled.clear();
    fill.start(*owner, 5, [&](int row) { filled.push_back(row); });
    runFor(0.15f);
    // Adding 10 marks the rows of the second fill. Half a second would be enough for rows 1 to 4
    // of the first to show up, had it gone on.
    fill.start(*owner, 1, [&](int row) { filled.push_back(10 + row); });
    runFor(0.5f);
    EXPECT_EQ(filled, (std::vector<int>{0, 10}));
}
