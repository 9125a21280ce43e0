/*
 * Drives buttons, menus and sliders with simulated fingers and checks what fires and what is
 * shown. ButtonTest runs the same tests on a menu item and on a control button, and hides the
 * difference behind addButton() and setEnabled(). The later fixtures look at what is special to
 * menus, to the states of a control button and to the slider. Controls hang in the test's scene,
 * which keeps them alive, so the raw pointers are good only while a node stays there.
 */
#include "Engine/Controls/ControlButton.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/Slider.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Text/Label.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Size kButtonSize{100, 40};
constexpr Vec2 kHere{200, 200};
// Far enough away that buttons at both places do not overlap: one spans 150 to 250, the other 350
// to 450.
constexpr Vec2 kElsewhere{400, 200};
constexpr Color kRed{255, 0, 0};

Node* box(Size size = kButtonSize)
{
    Node* node = Node::create();
    node->setContentSize(size);
    return node;
}

enum class Kind { MenuItem, ControlButton };

/// What holds for both kinds of button.
class ButtonTest : public EngineTest, public testing::WithParamInterface<Kind> {
protected:
    ButtonTest()
    {
        panel->setContentSize({960, 640});
        scene()->addChild(panel);
        listener = addButton([this](Node*) { ++taps; });
    }

    /// Returns the node that listens to touches.
    Node* addButton(MenuHandler handler)
    {
        Node* button = nullptr;
        Node* root = nullptr;
        if (GetParam() == Kind::MenuItem) {
            MenuItem* item = MenuItem::create(std::move(handler));
            button = item;
            root = Menu::create({item});
        } else {
            ControlButton* control = ControlButton::create();
            control->addHandler(ControlEvent::TouchUpInside, std::move(handler));
            button = root = control;
        }
        button->setContentSize(kButtonSize);
        button->setPosition(kHere);
        panel->addChild(root);
        // For a menu item this is the Menu round it, because the menu takes the touches for its
        // items. A control button takes its own.
        return root;
    }

    // Switches the whole menu off in one case and the control itself in the other, as listener is
    // a Menu or a Control depending on the parameter.
    void setEnabled(bool enabled)
    {
        if (auto* menu = dynamic_cast<Menu*>(listener))
            menu->setEnabled(enabled);
        else
            static_cast<Control*>(listener)->setEnabled(enabled);
    }

    Node* panel = Node::create();
    Node* listener = nullptr;
    int taps = 0;
};

INSTANTIATE_TEST_SUITE_P(Kinds, ButtonTest, testing::Values(Kind::MenuItem, Kind::ControlButton));

TEST_P(ButtonTest, FiresOnlyForATouchThatBeginsAndEndsOnIt)
{
    // The first pair begins on the button and ends outside; the second does the reverse.
    for (const auto& [from, to] : {std::pair{kHere, kElsewhere}, {kElsewhere, kHere}}) {
        press(from);
        moveTo(to);
        lift(to);
    }
    EXPECT_EQ(taps, 0);

    press(kHere);
    moveTo(kElsewhere);
    moveTo(kHere);
    // A second finger taps the button while the first still holds it, and must neither fire it nor
    // end the first press.
    press(kHere, 1);
    lift(kHere, 1);
    EXPECT_EQ(taps, 0);
    lift(kHere);
    EXPECT_EQ(taps, 1);
}

TEST_P(ButtonTest, TheLowerPrioritySwallowsTheTouch)
{
    int newerTaps = 0;
    addButton([&](Node*) { ++newerTaps; });
    tap(kHere);
    // With equal priorities the button added later gets the touch, and the older one beneath hears
    // nothing.
    EXPECT_EQ(std::pair(taps, newerTaps), std::pair(0, 1));
    listener->setTouchPriority(kMenuTouchPriority - 1);
    tap(kHere);
    EXPECT_EQ(std::pair(taps, newerTaps), std::pair(1, 1));
}

TEST_P(ButtonTest, IsDeafUnderAHiddenAncestorAndOutsideAClippingOne)
{
    panel->setVisible(false);
    tap(kHere);
    panel->setVisible(true);
    // The clip now ends at 200, through the middle of a button that spans 150 to 250. A tap at 210
    // hits the button but not the visible part; one at 190 hits both.
    panel->setContentSize({kHere.x, 640});
    panel->setClipping(true);
    tap(kHere + Vec2{10, 0});
    EXPECT_EQ(taps, 0);
    tap(kHere - Vec2{10, 0});
    EXPECT_EQ(taps, 1);
}

TEST_P(ButtonTest, AnInterruptedPressFiresNothingAndLeavesItUsable)
{
    struct Interruption {
        const char* name;
        std::function<void()> begin;
        // Does nothing by default, for an interruption that leaves nothing to restore.
        std::function<void()> end = [] {};
    };
    const Interruption interruptions[] = {
        {"cancelled", [] { TouchDispatcher::shared().cancelAll(); }},
        {"hidden", [&] { panel->setVisible(false); }, [&] { panel->setVisible(true); }},
        {"disabled", [&] { setEnabled(false); }, [&] { setEnabled(true); }},
        {"removed", [&] { panel->removeFromParent(); }, [&] { scene()->addChild(panel); }},
    };
    // Keeps the panel alive through the case that takes it out of the scene, which would otherwise
    // hold the only lasting reference.
    const RefPtr<Node> held = panel;
    for (const auto& interruption : interruptions) {
        taps = 0;
        press(kHere);
        interruption.begin();
        // The finger lifts before the button is restored, so the tap that follows starts without a
        // leftover press.
        lift(kHere);
        interruption.end();
        EXPECT_EQ(taps, 0) << interruption.name;
        tap(kHere);
        EXPECT_EQ(taps, 1) << interruption.name;
    }
}

TEST_P(ButtonTest, AHandlerMayRemoveItsButtonOrReplaceTheScene)
{
    const MenuHandler handlers[] = {
        [](Node* sender) { sender->removeFromParent(); },
        [this](Node*) { panel->removeAllChildren(); },
        [](Node*) { Director::shared().replaceScene(Scene::create()); },
    };
    for (const MenuHandler& handler : handlers) {
        // Watches the button without owning it, so that it can tell when the button is destroyed.
        WeakPtr<Node> button;
        addButton([&](Node* sender) {
            handler(sender);
            button = sender;
            // The handler has already removed the button, yet the sender must stay valid until the
            // call returns.
            EXPECT_EQ(sender->position(), kHere);
            ++taps;
        });
        runFrames(1);
        tap(kHere);
        runFrames(2);
        // After two frames nothing may hold the button any more, neither the menu nor the touch
        // that pressed it.
        EXPECT_EQ(button.get(), nullptr);
    }
    EXPECT_EQ(taps, 3);
}

class MenuTest : public EngineTest {
protected:
    MenuTest()
    {
        first->setPosition(kHere);
        second->setPosition(kElsewhere);
        scene()->addChild(Menu::create({first, second}));
    }

    /// The initials of the item's visible images.
    static std::string look(const MenuItemSprite* item)
    {
        // Gives an empty text for a hidden image and also for one the item does not have.
        const auto mark = [](const Node* image, const char* name) {
            return std::string(image && image->isVisible() ? name : "");
        };
        return mark(item->normalImage(), "n") + mark(item->selectedImage(), "s") +
               mark(item->disabledImage(), "d");
    }

    std::vector<Node*> senders;
    // Stands before the items because their initialisers copy it, and members are built in order
    // of declaration.
    MenuHandler record = [this](Node* sender) { senders.push_back(sender); };
    MenuItemSprite* first = MenuItemSprite::create(box(), box(), box(), record);
    MenuItemSprite* second = MenuItemSprite::create(box(), nullptr, nullptr, record);
};

TEST_F(MenuTest, ThePressFollowsTheFingerFromItemToItem)
{
    press(kHere);
    EXPECT_EQ(look(first), "s");
    moveTo(kElsewhere);
    EXPECT_EQ(look(first), "n");
    EXPECT_TRUE(second->isSelected());
    // The second item has no selected image, so it goes on showing the normal one while pressed.
    EXPECT_EQ(look(second), "n");
    lift(kElsewhere);
    // Only the item under the finger at the end fires, though the press began on the other.
    EXPECT_EQ(senders, std::vector<Node*>{second});
}

TEST_F(MenuTest, ADisabledItemLetsTheTouchThrough)
{
    first->setEnabled(false);
    second->setPosition(kHere);
    tap(kHere);
    EXPECT_EQ(look(first), "d");
    EXPECT_EQ(senders, std::vector<Node*>{second});
}

TEST_F(MenuTest, AnItemRemovedWhilePressedDoesNotFire)
{
    press(kHere);
    first->removeFromParent();
    runFrames(1);
    // The item may be destroyed by now, so nothing after its removal reads first.
    lift(kHere);
    EXPECT_TRUE(senders.empty());
}

TEST_F(MenuTest, AHandlerMayKeepItsItemSelectedAndReplaceItself)
{
    first->setHandler([this, held = std::make_shared<int>(7)](Node*) {
        // Replaces the function that is running at this moment. Its captures must outlive that, as
        // the next line reads held; the tag of 7 proves it.
        first->setHandler({});
        first->setTag(*held);
        first->select();
    });
    tap(kHere);
    // The selection made in the handler stays, so the menu has to end the press before it calls
    // the handler and not after.
    EXPECT_EQ(look(first), "s");
    EXPECT_EQ(first->tag(), 7);
}

TEST_F(MenuTest, ANewImageTakesTheOldOnesPlaceAndTheItemsTint)
{
    first->setColor(kRed);
    first->setEnabled(false);
    first->setNormalImage(box({60, 60}));
    // Still three children: the new image replaced the old one instead of joining it. The item
    // also takes the size of the new image, and the tint set earlier reaches it.
    EXPECT_EQ(first->children().size(), 3u);
    EXPECT_EQ(first->contentSize(), (Size{60, 60}));
    EXPECT_EQ(first->normalImage()->color(), kRed);
    EXPECT_EQ(first->disabledImage()->color(), kRed);
    EXPECT_EQ(look(first), "d");
}

TEST_F(MenuTest, ALabelItemGetsItsLookBack)
{
    Node* label = box();
    label->setColor(kRed);
    MenuItemLabel* item = MenuItemLabel::create(label);
    item->select();
    EXPECT_GT(label->scaleX(), 1);
    item->setEnabled(false);
    EXPECT_NE(label->color(), kRed);
    // Undone in the same order as done, not the opposite one, so neither change may save the look
    // that the other left behind.
    item->unselect();
    item->setEnabled(true);
    EXPECT_EQ(label->color(), kRed);
    EXPECT_EQ(label->boundingBox(), item->localBounds());
}

using ControlTest = EngineTest;

TEST_F(ControlTest, AButtonShowsWhatItsStateHasAndOtherwiseTheNormalLook)
{
    NineSlice* normal = NineSlice::create();
    NineSlice* pressed = NineSlice::create();
    ControlButton* button = ControlButton::create(Label::create("出征"), normal);
    button->setBackground(pressed, ControlState::Highlighted);
    button->setTitleColor(kRed, ControlState::Highlighted);
    button->setTitle("休整", ControlState::Disabled);
    // A width of 0 leaves the width to the title and its surroundings, while the height is fixed
    // at 70.
    button->setPreferredSize({0, 70});
    button->setPosition(kHere);
    scene()->addChild(button);
    const auto look = [&] {
        return std::tuple(button->titleLabel()->text(), button->titleLabel()->color(), normal->isVisible(),
                          pressed->isVisible());
    };

    EXPECT_GT(button->contentSize().width, button->titleLabel()->contentSize().width);
    // The pressed background is fitted to the button even while hidden, so it has the right size
    // when the state changes.
    EXPECT_EQ(pressed->boundingBox(), (Rect{{}, {button->contentSize().width, 70}}));
    press(kHere);
    // No title was set for the highlighted state, so the normal text stays with the red colour.
    EXPECT_EQ(look(), std::tuple("出征", kRed, false, true));
    moveTo(kElsewhere);
    EXPECT_EQ(look(), std::tuple("出征", kWhite, true, false));
    button->setEnabled(false);
    // Disabled has only a title of its own; colour and background fall back to the normal ones.
    EXPECT_EQ(look(), std::tuple("休整", kWhite, true, false));
}

TEST_F(ControlTest, AButtonTakesTouchesWithinItsMarginsAndNoFurther)
{
    ControlButton* button = ControlButton::create();
    button->setPreferredSize(kButtonSize);
    button->setPosition(kHere);
    // Only the lower edge moves, from 180 to 164. The cases try 164 and 163 for that edge, and
    // points just past the other three.
    button->setTouchMargins({.left = 0, .top = 0, .right = 0, .bottom = 16});
    scene()->addChild(button);
    int taps = 0;
    button->addHandler(ControlEvent::TouchUpInside, [&](Node*) { ++taps; });

    // The button spans 150 to 250 across and 180 to 220 up.
    const struct {
        Vec2 at;
        bool taken;
    } cases[] = {
        {{200, 170}, true},  {{151, 165}, true},  {{200, 164}, true},  {{200, 163}, false},
        {{149, 170}, false}, {{251, 170}, false}, {{200, 223}, false},
    };
    for (const auto& [at, taken] : cases) {
        press(at);
        EXPECT_EQ(button->isHighlighted(), taken) << at.x << "," << at.y;
        lift(at);
        // exchange() also resets the count for the next case.
        EXPECT_EQ(std::exchange(taps, 0), taken ? 1 : 0) << at.x << "," << at.y;
    }

    // A finger that slides from the seal down into the margin still lifts on the button.
    press(kHere);
    moveTo({200, 170});
    EXPECT_TRUE(button->isHighlighted());
    lift({200, 170});
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsRange)
{
    Node* progress = box({200, 10});
    Slider* slider = Slider::create(box({200, 10}), progress, box({40, 40}));
    slider->setPosition(kHere);
    slider->setMinimum(10);
    slider->setMaximum(50);
    scene()->addChild(slider);
    std::vector<float> values;
    slider->addHandler(ControlEvent::ValueChanged, [&](Node*) { values.push_back(slider->value()); });

    // 15 above the centre is off the track, which is only 10 high, but still on the slider. The
    // thumb comes to the finger's x and stays on the track.
    press(kHere + Vec2{0, 15});
    EXPECT_EQ(slider->thumb()->worldBounds().center(), kHere);
    // The progress bar is cut at the thumb: visible 5 to the left of it, hidden 5 to the right.
    EXPECT_FALSE(progress->isClippedAt(kHere - Vec2{5, 0}));
    EXPECT_TRUE(progress->isClippedAt(kHere + Vec2{5, 0}));
    // The track spans 100 to 300 for values from 10 to 50, so x = 150 gives 20. Both 0 and 10 lie
    // left of it and give 10, which is reported once, and 900 is held at 50. The height of 500
    // does not matter once the drag has begun.
    for (const float x : {150.0f, 0.0f, 10.0f, 900.0f})
        moveTo({x, 500});
    lift({900, 500});
    EXPECT_EQ(values, (std::vector<float>{30, 20, 10, 50}));

    slider->setEnabled(false);
    tap(kHere);
    EXPECT_EQ(slider->value(), 50);

    // Puts the maximum below the minimum of 10. The value follows the maximum down to 0 and is
    // reported, and the thumb goes to the start of the track although no range is left to divide
    // by.
    slider->setMaximum(0);
    EXPECT_EQ(values.back(), 0);
    EXPECT_EQ(slider->thumb()->position().x, 0);
    // A slider needs all its parts; without the progress node create() gives null.
    EXPECT_EQ(Slider::create(box(), nullptr, box()), nullptr);
}

} // namespace
