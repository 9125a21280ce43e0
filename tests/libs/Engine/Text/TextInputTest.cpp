/*
 * Taps a one-line box and a wrapping text view, sends them text and keys through the one shared
 * keyboard, and checks the text, the caret and the drawn pixels. Typing goes to the field that has
 * the focus, so a tap comes before any text that is meant to count. The fixture is both the box's
 * delegate and the keyboard's host and notes their calls in one string, which fixes the order
 * between the two.
 */
#include "Engine/Text/EditBox.h"
#include "Engine/Text/TextView.h"
#include "TextTest.h"

using namespace engine;

namespace {

/// Writes down what the delegate and the host are told.
class TextInputTest : public TextTest, public EditBoxDelegate, public KeyboardHost {
protected:
    // The box spans 200 to 400 across, so a tap here lands past short text.
    static constexpr Vec2 kInBox{390, 300};

    TextInputTest()
    {
        keyboard.setHost(this);
        box->setFontSize(20);
        box->setFontColor(kWhite);
        box->setDelegate(this);
    }

    ~TextInputTest() override
    {
        // The keyboard is shared and outlives the fixture, so it must not keep a pointer to it.
        keyboard.setHost(nullptr);
        box->setDelegate(nullptr);
    }

    void onEditingBegan(EditBox&) override { events += "began "; }
    void onTextChanged(EditBox&) override { events += "changed "; }
    void onEditingEnded(EditBox&) override { events += "ended "; }
    void onReturn(EditBox&) override { events += "return "; }
    void startTextInput(const KeyboardTraits&) override { events += "start "; }
    void stopTextInput() override { events += "stop "; }
    void setCaretRect(const Rect& world) override { caret = world; }

    void pressKeys(std::initializer_list<EditKey> keys)
    {
        for (const EditKey key : keys)
            keyboard.press(key);
    }

    Keyboard& keyboard = Keyboard::shared();
    RefPtr<EditBox> box = place(EditBox::create({200, 40}), {300, 300});
    std::string events;
    Rect caret;
};

struct ClosingForm : Node, EditBoxDelegate {
    void onEditingEnded(EditBox&) override { removeFromParent(); }
};

} // namespace

TEST_F(TextInputTest, TapTypeAndReturn)
{
    box->setPlaceholder("姓名");
    keyboard.insertText("unheard");
    EXPECT_EQ(box->shownText(), "姓名");

    tap(kInBox);
    keyboard.insertText("织田x信长");
    // Two steps left put the caret after the x, which Backspace removes. At the start the next
    // Backspace has nothing to take and reports no change; Delete then takes 织.
    pressKeys({EditKey::Left, EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace,
               EditKey::Delete});
    EXPECT_EQ(box->text(), "田信长");
    // Text starts at 205 and a character is about 20 wide, so 247 is nearest the gap at 245,
    // between 信 and 长.
    tap({247, 300});
    keyboard.insertText("之");
    keyboard.press(EditKey::Return);
    EXPECT_EQ(box->shownText(), "田信之长");
    EXPECT_EQ(events, "start began changed changed changed changed stop ended return ");
    EXPECT_FALSE(keyboard.press(EditKey::Escape));
}

TEST_F(TextInputTest, CompositionShowsButCountsOnlyOnceCommitted)
{
    box->setMaxLength(3);
    tap(kInBox);
    keyboard.insertText("a");
    keyboard.setComposition("wushi");
    // While a composition is open, Backspace does not reach the committed a.
    keyboard.press(EditKey::Backspace);
    EXPECT_EQ(box->shownText(), "awushi");
    EXPECT_EQ(box->text(), "a");
    // Committing replaces the composition, drops the line break and cuts the result at three
    // characters.
    keyboard.insertText("武\r\n士道");
    EXPECT_EQ(box->shownText(), "a武士");
    EXPECT_NEAR(caret.minX(), 205 + Label::measure("a武士", 20).width, 1);
}

TEST_F(TextInputTest, APasswordLooksLikeAnyOtherOfItsLength)
{
    box->setPassword(true);
    box->setText("密码a");
    const Image first = drawFrame();
    box->setText("xyz");
    EXPECT_EQ(box->text(), "xyz");
    EXPECT_EQ(box->shownText(), "•••");
    // Two blank frames would be equal as well, so there has to be ink.
    EXPECT_FALSE(inkBounds().isEmpty());
    EXPECT_TRUE(drawFrame().pixels == first.pixels);
}

TEST_F(TextInputTest, ALongLineScrollsToItsCaretAndStaysInTheBox)
{
    tap(kInBox);
    keyboard.insertText("人间五十年，与天地长久相较，如梦又似幻");
    const Rect ink = inkBounds();
    EXPECT_EQ(ink.intersection(box->worldBounds()), ink);
    EXPECT_NEAR(caret.minX(), 395, 1);
    EXPECT_EQ(pixelAt(caret.center()), Rgba{});
    runFor(0.6f);
    EXPECT_NE(pixelAt(caret.center()), Rgba{});
}

TEST_F(TextInputTest, EditingEndsWhenThePlayerCanNoLongerMeanIt)
{
    Layer* dialog = place(Layer::create(), {});
    EditBox* other = place(EditBox::create({200, 40}), {300, 100});
    const struct {
        std::function<void()> act;
        const char* events;
    } cases[] = {
        {[&] {
             tap({700, 500});
         },
         "stop ended "},
        {[&] { tap(other->position()); }, "stop ended start "},
        {[&] { keyboard.press(EditKey::Escape); }, "stop ended "},
        {[&] { box->setVisible(false); }, "stop ended "},
        {[&] { dialog->setModal(true); }, "stop ended "},
        {[&] { box->removeFromParent(); }, "stop ended "},
    };
    for (const auto& [act, expected] : cases) {
        // Undoes what earlier cases did. Removing the box is not undone, so that case has to stay
        // last.
        box->setVisible(true);
        dialog->setModal(false);
        tap(kInBox);
        ASSERT_EQ(keyboard.focus(), box);
        events.clear();
        act();
        runFrames(1);
        EXPECT_EQ(events, expected);
    }
}

TEST_F(TextInputTest, TheDelegateMayCloseItsFormAndDie)
{
    // The scene keeps the form alive, not this pointer. Leaving the scene when editing ends
    // destroys the delegate before onReturn is due, so the box has to skip that call and go on
    // without a delegate.
    const WeakPtr<ClosingForm> form = place(make<ClosingForm>(), {});
    box->setDelegate(form.get());
    tap(kInBox);
    keyboard.press(EditKey::Return);
    runFrames(1);
    ASSERT_EQ(form.get(), nullptr);
    tap(kInBox);
    keyboard.insertText("a");
    EXPECT_EQ(box->text(), "a");
}

TEST_F(TextInputTest, TextViewWrapsAndScrolls)
{
    TextView* view = place(TextView::create({90, 58}), {600, 100});
    view->setFontSize(20);
    tap({650, 130});
    keyboard.insertText("一二三四五六");
    keyboard.press(EditKey::Return);
    keyboard.insertText("七");
    // With 5 points of margin, 80 remain for text, four characters a line. 七 is on the third line,
    // and the caret stands one character in: 605 + 20.
    EXPECT_EQ(caret.origin, (Vec2{625, 105}));
    keyboard.press(EditKey::Up);
    keyboard.insertText("八");
    EXPECT_EQ(view->text(), "一二三四五八六\n七");

    // Pulling the finger down brings the top of the text back into view, so the tap near the upper
    // left corner puts the caret before 一.
    press({650, 110});
    moveTo({650, 50});
    lift({650, 50});
    tap({606, 145});
    keyboard.press(EditKey::Delete);
    EXPECT_EQ(view->text(), "二三四五八六\n七");
}
