/*
 * Checks that a name with a four-byte UTF-8 character is split into one child label for each
 * character, while other names stay in their own label.
 */
#include "Engine/Text/Label.h"
#include "Scenes/Info/Layers/Menus/Main/CMInfoMain.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

using InfoPageTest = EngineTest;

TEST_F(InfoPageTest, ANameWithACharacterOfFourBytesIsDrawnOneLabelACharacter)
{
    RefPtr<Label> plain = Label::create("织田信长", "Helvetica", 20);
    EXPECT_FALSE(drawNameApart(*plain, "织田信长", 20, "Helvetica"));
    EXPECT_EQ(plain->text(), "织田信长");
    EXPECT_TRUE(plain->children().empty());

    // The escaped bytes are one character, U+20000. A hex escape runs on through any hex digits
    // after it, so the text that follows must not begin with one.
    const std::string name = "武\xF0\xA0\x80\x80士";
    RefPtr<Label> apart = Label::create(name, "Helvetica", 20);
    apart->setColor({250, 200, 10});
    ASSERT_TRUE(drawNameApart(*apart, name, 17, "Helvetica"));
    // The parent's own text is emptied, or the name would be drawn twice.
    EXPECT_EQ(apart->text(), "");
    ASSERT_EQ(apart->children().size(), 3u);
    const auto part = [&](std::size_t at) { return dynamic_cast<Label*>(apart->children()[at].get()); };
    EXPECT_EQ(part(0)->text(), "武");
    EXPECT_EQ(part(0)->color(), (Color{0, 0, 0}));
    EXPECT_EQ(part(1)->color(), (Color{250, 200, 10})) << "the fallback's character keeps the name's colour";
    EXPECT_EQ(part(2)->color(), (Color{0, 0, 0}));
    // The size comes from the argument 17, not from the parent's 20.
    EXPECT_FLOAT_EQ(part(0)->fontSize(), 17);
    EXPECT_LT(part(0)->position().x, part(1)->position().x);
    EXPECT_LT(part(1)->position().x, part(2)->position().x);
    // No font of the machine may have the character; the name is laid out all the same.
    takeWarnings();
}
