/*
 * Checks the text box in two stages: how a string is cut into tokens, and where the labels made
 * from those tokens land. Expected positions are measured with labels of the same font and size,
 * so they hold whatever the font's real widths are. Lines grow downwards from y 0, which makes the
 * y of later lines negative.
 */
#include "Overlays/Components/NUITextBox.h"

#include "Engine/Text/Label.h"
#include "Engine/Text/Words.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using engine::Label;
using engine::Words;
using testing::ElementsAreArray;

namespace {

struct TokenCase {
    const char* text;
    std::vector<std::string> tokens;
};

class TokenizeTest : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenizeTest, SplitsIntoWordsCharactersAndMarkers)
{
    EXPECT_THAT(NUITextBox::tokenize(GetParam().text), ElementsAreArray(GetParam().tokens));
}

// A space closes the Latin word before it and stays with it, while a second space becomes a token
// of its own. A leading tab is dropped, but a tab inside a word stays. A space inside a marker
// breaks it into plain text, as "##C(1, 2,3)##" shows.
INSTANTIATE_TEST_SUITE_P(
    Texts, TokenizeTest,
    testing::Values(TokenCase{"Hello world", {"Hello ", "world"}},
                    TokenCase{"abc\ndef", {"abc", "\n", "def"}},
                    TokenCase{"你好，世界", {"你", "好", "，", "世", "界"}},
                    TokenCase{"##C(255,0,0)##危险##C(255,255,255)##!",
                              {"##C(255,0,0)##", "危", "险", "##C(255,255,255)##", "!"}},
                    TokenCase{"gold##I(coin.png)##x", {"gold", "##I(coin.png)##", "x"}},
                    TokenCase{"\tat\tonce  \n", {"at\tonce ", " ", "\n"}},
                    TokenCase{"##C(1, 2,3)##", {"##C(1, ", "2,3)##"}}, TokenCase{"ab十", {"ab", "十"}},
                    // Nothing follows the last "##", so it is text.
                    TokenCase{"abc##", {"abc##"}}, TokenCase{"##", {"##"}},
                    // A stray continuation byte stands alone rather than swallowing what follows.
                    TokenCase{"\x80z", {"\x80", "z"}}, TokenCase{"", {}}));

/// Where each text of a laid-out box went.
struct Placed {
    std::string text;
    engine::Vec2 at;
    engine::Color color;
};

class TextBoxTest : public EngineTest {
protected:
    static constexpr float kFontSize = 24;

    static float widthOf(const char* text) { return Label::create(text, "", kFontSize)->contentSize().width; }
    static float lineHeight() { return Label::create("你", "", kFontSize)->contentSize().height; }

    std::vector<Placed> lay(const std::string& text, float width)
    {
        // Replaces the box of an earlier call; the list returned holds copies, so older results
        // stay valid.
        box = NUITextBox::create(text, "", kFontSize, {width, 0});
        std::vector<Placed> placed;
        // Children that are not labels are passed over.
        for (const auto& child : box->children())
            if (auto* label = dynamic_cast<Label*>(child.get()))
                placed.push_back({label->text(), label->position(), label->color()});
        return placed;
    }

    engine::RefPtr<NUITextBox> box;
};

TEST_F(TextBoxTest, WrapsChineseBetweenCharactersAndKeepsClosingMarksOnTheLine)
{
    const auto placed = lay("你好，世界", widthOf("你好"));
    ASSERT_EQ(placed.size(), 5u);
    const float down = -std::trunc(lineHeight());
    EXPECT_EQ(placed[2].text, "，");
    EXPECT_EQ(placed[2].at.y, 0) << "the comma stays after 好 even though it overflows";
    EXPECT_EQ(placed[3].at, (engine::Vec2{0, down}));
    EXPECT_EQ(placed[4].at.y, down);
    // The height is one full line plus one truncated step: with a line height of 28.5 the step is
    // 28 and the box is 56.5 high.
    EXPECT_EQ(box->contentSize(), (engine::Size{widthOf("你好"), lineHeight() - down}));
}

TEST_F(TextBoxTest, AKnownWordMovesToTheNextLineWhole)
{
    // The word list is shared and must be filled before the layout. It is cleared ahead of the
    // first assertion, so a failure can't leave the word behind for other tests.
    Words::shared().load("主公");
    const auto placed = lay("为主公带来", widthOf("为主"));
    Words::shared().clear();
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[1].text, "主公");
    EXPECT_EQ(placed[1].at, (engine::Vec2{0, -std::trunc(lineHeight())}));
}

TEST_F(TextBoxTest, BreaksLatinBetweenWordsCountingTheTrailingSpace)
{
    // Wide enough for "Hello" but not for "Hello " with its space, and then "world".
    const auto placed = lay("Hello world", widthOf("Hello world") - 1);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1].at.x, 0);
    EXPECT_LT(placed[1].at.y, 0);
}

TEST_F(TextBoxTest, LineFeedsAndOverwideFirstTokensStartNewLines)
{
    const auto fed = lay("abc\ndef", 400);
    ASSERT_EQ(fed.size(), 2u);
    // A line feed steps down by the font size, 24, and not by the label's height as wrapping does.
    EXPECT_EQ(fed[1].at, (engine::Vec2{0, -std::trunc(kFontSize)}));

    const auto wide = lay("Samurai", widthOf("Sam"));
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0].at.y, -std::trunc(lineHeight())) << "the first line stays empty";
}

TEST_F(TextBoxTest, ColourMarkersColourWhatFollowsAndOtherMarkersShowNothing)
{
    const engine::Color white{255, 255, 255}, red{255, 0, 0};
    const auto placed = lay("##C(255,0,0)##危险##C(255,255,255)##!##Q(x)##", 400);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].color, red);
    EXPECT_EQ(placed[1].color, red);
    EXPECT_EQ(placed[2].color, white);
    // The one number given replaces red; green and blue stay at 255.
    EXPECT_EQ(lay("##C(0)##黑", 400)[0].color, (engine::Color{0, 255, 255}))
        << "a missing comma keeps the rest";
    // A new box starts in white, whatever colour the previous one ended with.
    EXPECT_EQ(lay("白", 400)[0].color, white);
}

} // namespace
