/*
 * Checks text from bytes to pixels: decoding, line breaking, known words, layout, the glyph atlas
 * and font files. Layout tests compare line ranges or sizes, while rendering tests draw frames and
 * look at the pixels or at where the ink lies. Fonts, words and atlas are shared by all labels, so
 * a test that loads words clears them again.
 */
#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Text/Words.h"
#include "TextTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using LabelTest = TextTest;

TEST(Utf8Test, KeepsCharactersAndReplacesWhatIsMalformed)
{
    EXPECT_EQ(decodeUtf8("aé武𠮷"), U"aé武𠮷");
    EXPECT_EQ(encodeUtf8(U"aé武𠮷"), "aé武𠮷");
    // In order: a sequence cut short, a stray continuation byte, an overlong slash, a surrogate, a
    // value above U+10FFFF and a byte that UTF-8 never uses. Each becomes one replacement
    // character, and the "x" behind it survives.
    for (const std::string broken :
         {"\xE6\xAD", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"})
        EXPECT_EQ(decodeUtf8(broken + "x"), U"\uFFFDx");
}

TEST_F(LabelTest, BreaksLinesByTheRulesOfChineseAndLatin)
{
    // The line width is that of the second text, so the cases do not depend on font metrics. A
    // comma may not start a line, so 四 moves down with it; an opening bracket may not end one;
    // 12,500 stays whole. Only a word wider than the line is cut, and a line takes at least one
    // character even if that is too wide. A final line break opens an empty line.
    const struct {
        const char* text;
        const char* widest;
        const char* lines;
    } cases[] = {
        {"一二三四五六七八九", "一二三四", "一二三四|五六七八|九|"},
        {"一二三四，五六", "一二三四", "一二三|四，五六|"},
        {"一二三「四」五", "一二三四", "一二三|「四」五|"},
        {"获得金12,500两", "获得金12,5", "获得金|12,500两|"},
        {"hold the gate", "hold the", "hold the |gate|"},
        {"mmmmmmm", "mmm", "mmm|mmm|m|"},
        {"一\n\n二\n", "一二", "一||二||"},
        {"一二", "i", "一|二|"},
    };
    for (const auto& [text, widest, expected] : cases) {
        const TextLayout layout(decodeUtf8(text), 20, Label::measure(widest, 20).width);
        std::string lines;
        for (const TextLayout::Line& line : layout.lines())
            lines += encodeUtf8(layout.characters().substr(line.begin, line.end - line.begin)) + "|";
        EXPECT_EQ(lines, expected);
    }
}

TEST(WordsTest, ReadsOneWordALineAndFindsTheGapsInsideThem)
{
    Words words;
    // Blanks and the carriage return around a word are dropped, and so are empty lines and
    // comments.
    words.load("# words of the town\n\n  可能 \r\n字\n主公\n城下町");
    // The index names the gap before that character. Gap 2 lies inside 可能, gap 1 in front of it.
    EXPECT_TRUE(words.joins(U"不可能", 2));
    EXPECT_FALSE(words.joins(U"不可能", 1));
    EXPECT_TRUE(words.joins(U"城下町", 1));
    EXPECT_TRUE(words.joins(U"城下町", 2));
    EXPECT_FALSE(words.joins(U"字母", 1)) << "a single character is no word";
    // The start and the end of a text are no gaps between characters.
    EXPECT_FALSE(words.joins(U"主公", 0));
    EXPECT_FALSE(words.joins(U"主公", 2));
    EXPECT_FALSE(words.joins(U"# words", 1)) << "a comment is no word";
}

TEST_F(LabelTest, ChineseLinesBreakBetweenKnownWords)
{
    Words::shared().load("主公\n本丸\n可能\n城下町");
    // With room for three characters, 一二主公三 would break inside 主公, so the line ends before it. In
    // 不可能，吧 the comma must not start a line and 可能 must not be split, which leaves 不 alone.
    const struct {
        const char* text;
        const char* widest;
        const char* lines;
    } cases[] = {
        {"一二主公三", "一二三", "一二|主公三|"},
        {"主公主公主公", "一二三", "主公|主公|主公|"},
        {"这座城下町", "一二三四", "这座|城下町|"},
        {"不可能，吧", "一二三", "不|可能，|吧|"},
        // A word wider than the line still breaks, where it must.
        {"本丸", "一", "本|丸|"},
        {"hold the gate", "hold the", "hold the |gate|"},
    };
    for (const auto& [text, widest, expected] : cases) {
        const TextLayout layout(decodeUtf8(text), 20, Label::measure(widest, 20).width);
        std::string lines;
        for (const TextLayout::Line& line : layout.lines())
            lines += encodeUtf8(layout.characters().substr(line.begin, line.end - line.begin)) + "|";
        EXPECT_EQ(lines, expected) << text;
    }
    // The words are shared, and would change the breaks in later tests.
    Words::shared().clear();
}

TEST_F(LabelTest, WrappedChineseFillsTheSizeThatItReports)
{
    Label* label = place(Label::create("", "Helvetica", 20, {100, 0}), {300, 300});
    label->setText("风林火山，其疾如风其徐如林");
    // Five characters of 20 fill the width of 100, so thirteen need three lines of 24 each, 72 in
    // all.
    EXPECT_EQ(label->contentSize(), (Size{100, 72}));

    const Rect ink = inkBounds();
    // The intersection equals the ink only if no ink lies outside the label.
    EXPECT_EQ(ink.intersection(label->worldBounds()), ink);
    EXPECT_GT(ink.size.width, 92);
    EXPECT_GT(ink.size.height, 62);
}

TEST_F(LabelTest, AlignsWithinItsDimensions)
{
    Label* label = place(Label::create("国", "", 40, {300, 200}), {400, 300});
    const struct {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        Vec2 centre;
    } cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, {270, 376}},
        {HorizontalAlignment::Center, VerticalAlignment::Center, {400, 300}},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, {530, 224}},
    };
    for (const auto& [horizontal, vertical, centre] : cases) {
        label->setHorizontalAlignment(horizontal);
        label->setVerticalAlignment(vertical);
        EXPECT_LT((inkBounds().center() - centre).length(), 2);
    }
}

TEST_F(LabelTest, RendersEachGlyphOnceAndDrawsAllLabelsTogether)
{
    Label* first = place(Label::create("武士武士"), {100, 100});
    Label* second = place(Label::create("士武"), {100, 200});
    drawFrame();
    first->setText("武士武士");
    second->setText("武");
    second->setColor({255, 0, 0});
    second->setScale(1.1f);
    drawFrame();
    // Two characters make up all the texts. Neither a new text, a colour nor the slight scaling
    // may render them again or split the single draw call.
    EXPECT_EQ(GlyphAtlas::shared().glyphsRendered(), 2u);
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);
}

TEST_F(LabelTest, AfterAResizeIsAsSharpAsTextOfThatSize)
{
    Director& director = Director::shared();
    director.setDesignSize({480, 320});
    director.setFrameSize({480, 320});
    Label* label = place(Label::create("天下布武", "", 20), {200, 100});
    drawFrame();
    director.setFrameSize({960, 640});
    const Image enlarged = drawFrame();
    // The size stays in design units, four times 20 by 24, although each unit now covers two
    // pixels.
    EXPECT_EQ(label->contentSize(), (Size{80, 24}));

    director.setDesignSize({960, 640});
    label->setFontSize(40);
    label->setPosition({400, 200});
    // Two blank frames would be equal as well, so there must be something to see.
    EXPECT_FALSE(inkBounds().isEmpty());
    EXPECT_TRUE(drawFrame().pixels == enlarged.pixels);
}

TEST_F(LabelTest, AFullAtlasStartsAfreshAndLabelsSurviveIt)
{
    place(Label::create("城"), {100, 100});
    const Image before = drawFrame();
    // Huge glyphs, each a new character, fill the atlas page by page.
    for (char32_t character = U'一'; GlyphAtlas::shared().pageCount() < 20; ++character)
        GlyphAtlas::shared().glyph(character, 700, 0);
    // The label's glyph has to be rendered anew, since drawing starts the atlas over with a single
    // page.
    EXPECT_TRUE(drawFrame().pixels == before.pixels);
    EXPECT_EQ(GlyphAtlas::shared().pageCount(), 1u);
}

TEST_F(LabelTest, BadFontsAreReportedOnce)
{
    writeFile("broken.ttf", "not a font");
    Fonts::shared().setFiles({folder() / "absent.ttf", folder() / "broken.ttf"});
    // Two texts look for glyphs, yet each bad file is named once.
    place(Label::create("武士"), {100, 100})->setText("足轻");
    EXPECT_TRUE(inkBounds().isEmpty());
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("absent.ttf"), HasSubstr("broken.ttf")));
}

TEST_F(LabelTest, OnlyACharacterThatNoFontHasIsReported)
{
    Label* label = place(Label::create("Ա"), {100, 100});
    EXPECT_FALSE(inkBounds().isEmpty());
    // U+10FFFD is for private use, so fonts normally lack it. It occurs twice and gives one
    // warning.
    label->setText("\U0010FFFD\U0010FFFD");
    drawFrame();
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("U+10FFFD")));
}

TEST_F(LabelTest, BitmapLabelTakesItsLookFromItsFile)
{
    writeFile("title.fnt", "size=60 color=#FFFF00\noutline=3 outlineColor=#0000FF\n");
    BitmapLabel* label = place(BitmapLabel::create("胜利", "title.fnt"), {200, 200});
    // Two characters at size 60, as the file says.
    EXPECT_EQ(label->contentSize().width, 120);
    EXPECT_TRUE(shows({255, 255, 0}));
    EXPECT_TRUE(shows({0, 0, 255}));
    // The label's colour multiplies the file's: yellow times magenta leaves red.
    label->setColor({255, 0, 255});
    EXPECT_TRUE(shows({255, 0, 0}));

    writeFile("broken.fnt", "size=big");
    // Returning to a bad file does not repeat its warning.
    for (const char* name : {"broken.fnt", "absent.fnt", "broken.fnt"})
        label->setFontFile(name);
    EXPECT_EQ(label->fontSize(), kDefaultFontSize);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("broken.fnt"), HasSubstr("absent.fnt")));
}
