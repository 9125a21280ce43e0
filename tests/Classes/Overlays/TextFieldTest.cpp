/*
 * Drives text fields with taps and keyboard input, and checks the form that moves up to make room
 * for the keyboard. The fixture is the delegate of its own field: attach and detach calls go on to
 * a KeyboardShift and into a log string, so a test can compare the order of events. Movement takes
 * time, so the tests let frames run before they look at a form's position.
 */
#include "UIExt/YKNativeTextField.h"

#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Keyboard.h"
#include "Engine/Text/Label.h"
#include "Overlays/Components/TextFields.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;

class TextFieldTest : public EngineTest, public YKNativeTextFieldDelegate {
protected:
    // Lies 100 right of and 20 above the field's position, which is half of the field's 200 by 40
    // size.
    static constexpr Vec2 kInField{400, 320};

    TextFieldTest()
    {
        field->setPosition({300, 300});
        field->setDelegate(this);
        scene()->addChild(field);
    }
    // The scene holds the field as well, so the field may outlive this fixture and must not keep a
    // pointer to it.
    ~TextFieldTest() override { field->setDelegate(nullptr); }

    void onTextFieldAttachWithIME(YKNativeTextField*) override { shift.attach(), events += "attach "; }
    void onTextFieldDetachWithIME(YKNativeTextField*) override { shift.detach(), events += "detach "; }
    void onTextFieldReturn(YKNativeTextField*) override { events += "return "; }

    engine::RefPtr<YKNativeTextField> field =
        YKNativeTextField::nativeTextFieldWithPlaceHolder("请输入名字", {200, 40}, "", 20);
    KeyboardShift shift;
    std::string events;
};

TEST_F(TextFieldTest, APresetHintGoesAtTheFirstTapAndWhatIsTypedStays)
{
    field->setString("主公之名");
    EXPECT_EQ(field->getString(), "主公之名");

    tap(kInField);
    // Text set before the first tap counts as a hint and vanishes when editing starts. Typed text
    // survives the next tap, so the second round appends to it.
    EXPECT_EQ(field->getString(), "");
    engine::Keyboard::shared().insertText("真田幸村");
    // A tap outside the field ends the editing, which logs the detach.
    tap({50, 50});
    EXPECT_EQ(events, "attach detach ");

    tap(kInField);
    engine::Keyboard::shared().insertText("丸");
    EXPECT_EQ(field->getString(), "真田幸村丸");
    engine::Keyboard::shared().press(engine::EditKey::Return);
    EXPECT_EQ(events, "attach detach attach detach ") << "the return key tells nobody";
}

TEST_F(TextFieldTest, AFieldInsideAMenuIsAskedBeforeTheMenu)
{
    int taps = 0;
    auto* menu = engine::Menu::create();
    auto* item = engine::MenuItem::create([&](engine::Node*) { ++taps; });
    item->setContentSize({400, 200});
    item->setPosition({400, 320});
    menu->addChild(item);
    // The menu lies above the field and its item covers the tapped point, yet the field gets the
    // tap.
    scene()->addChild(menu, 1);

    tap(kInField);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(taps, 0);
}

TEST_F(TextFieldTest, SecureEntryCanBeTurnedOffAgain)
{
    field->setSecureTextEntry(true);
    field->setString("bushido");
    EXPECT_EQ(field->shownText().find("bushido"), std::string::npos);
    field->setSecureTextEntry(false);
    EXPECT_FALSE(field->isPassword());
    EXPECT_EQ(field->shownText(), "bushido");
}

TEST_F(TextFieldTest, TheMenuMovesOnceForTwoFieldsAndReturnsWhenBothLetGo)
{
    auto* form = engine::Node::create();
    scene()->addChild(form);
    shift.add(form, KeyboardShift::kFormShare);
    // The form share amounts to a fifth of the window: 128 for a window 640 high.
    const float up = engine::Director::shared().windowSize().height / 5;

    shift.attach();
    // The second attach is merely counted. If it moved the form too, the form would end at twice
    // the height.
    shift.attach();
    runFor(0.2f);
    EXPECT_FLOAT_EQ(form->position().y, up);
    shift.detach();
    runFor(0.2f);
    EXPECT_FLOAT_EQ(form->position().y, up) << "the other field still holds the keyboard";
    shift.detach();
    runFor(0.2f);
    EXPECT_FLOAT_EQ(form->position().y, 0);
}

TEST_F(TextFieldTest, GoingFromFieldToFieldNeverLeavesTheMenuHigherThanOneShift)
{
    auto* form = engine::Node::create();
    // A start other than 0 shows that the form returns to its own place and not to the origin.
    form->setPosition({0, 40});
    scene()->addChild(form);
    shift.add(form, KeyboardShift::kFormShare);
    const float up = engine::Director::shared().windowSize().height / 5;

    // The first field lets go just before the next one takes the keyboard, many times over.
    shift.attach();
    for (int field = 0; field < 5; ++field) {
        runFor(0.2f);
        shift.detach();
        // Too short for the way down to finish, so the next attach meets the form in between.
        // Adding a full shift to that halfway position would push the form higher with each round.
        runFor(0.04f);
        shift.attach();
    }
    runFor(0.2f);
    EXPECT_FLOAT_EQ(form->position().y, 40 + up);
    shift.detach();
    runFor(0.2f);
    EXPECT_FLOAT_EQ(form->position().y, 40);
}

/// A host that types on keys of its own, as a desktop does.
class OwnKeys : public engine::KeyboardHost {
public:
    OwnKeys() { engine::Keyboard::shared().setHost(this); }
    ~OwnKeys() override { engine::Keyboard::shared().setHost(nullptr); }

private:
    void startTextInput(const engine::KeyboardTraits&) override {}
    void stopTextInput() override {}
    void setCaretRect(const engine::Rect&) override {}
    // This answer keeps the form in place, although the delegate still calls attach and detach on
    // the shift.
    bool keyboardCoversWindow() const override { return false; }
};

TEST_F(TextFieldTest, WithKeysOfItsOwnTheFormStaysSoTheNextClickFindsTheNextField)
{
    // Has to live until the end of the test, since its destructor takes the host away again.
    const OwnKeys keys;
    auto* form = engine::Node::create();
    scene()->addChild(form);
    shift.add(form, KeyboardShift::kFormShare);
    // The fixture's own reference keeps the field alive between the two parents.
    field->removeFromParent();
    form->addChild(field);
    // The password field lies a fifth of the window below the name: where the name would be after a shift.
    auto* password = YKNativeTextField::nativeTextFieldWithPlaceHolder("", {200, 40}, "", 20);
    password->setPosition({300, 300 - engine::Director::shared().windowSize().height / 5});
    password->setDelegate(this);
    form->addChild(password);
    // Where the player saw it before clicking the name, and where the pointer goes next.
    const Vec2 passwordAt = password->worldBounds().center();

    tap(kInField);
    engine::Keyboard::shared().insertText("ronin");
    runFor(0.2f);
    EXPECT_EQ(form->position(), (Vec2{0, 0}));
    tap(passwordAt);
    EXPECT_TRUE(password->isEditing());
    EXPECT_EQ(field->getString(), "ronin");
    password->endEditing();
    runFor(0.2f);
    EXPECT_EQ(form->position(), (Vec2{0, 0}));
    EXPECT_EQ(events, "attach detach attach detach ");
    // The fixture's destructor clears the delegate of its own field but not of this one.
    password->setDelegate(nullptr);
}

TEST_F(TextFieldTest, AFieldTakesThePlaceOfItsTemplateLabel)
{
    auto* holder = engine::Node::create();
    auto* label = engine::Label::create("", "", 22, {240, 36});
    label->setPosition({120, 80});
    label->setAnchor({0, 0.5f});
    label->setColor({31, 58, 95});
    // The label needs its parent before the call, because the new field goes into that same
    // parent.
    holder->addChild(label);
    YKNativeTextField* made = fieldFromTemplate(*label, this, true);
    EXPECT_EQ(made->parent(), holder);
    EXPECT_EQ(made->position(), label->position());
    EXPECT_EQ(made->anchor(), label->anchor());
    EXPECT_EQ(made->contentSize(), (engine::Size{240, 36}));
    EXPECT_TRUE(made->isPassword());
}

TEST_F(TextFieldTest, AFieldFromATemplateTakesNoMoreThanAnAddressOrAPassword)
{
    auto* holder = engine::Node::create();
    scene()->addChild(holder);
    for (const auto& [secure, longest] : {std::pair{false, 254u}, {true, 64u}}) {
        auto* label = engine::Label::create();
        label->setDimensions({240, 36});
        label->setPosition({400, 200});
        holder->addChild(label);
        YKNativeTextField* made = fieldFromTemplate(*label, this, secure);
        made->beginEditing();
        // One insert far over the limit is cut to the first 254 or 64 characters and not refused
        // as a whole.
        engine::Keyboard::shared().insertText(std::string(12000, 'a'));
        EXPECT_EQ(made->getString().size(), longest) << secure;
        made->endEditing();
        made->removeFromParent();
    }
}

} // namespace
