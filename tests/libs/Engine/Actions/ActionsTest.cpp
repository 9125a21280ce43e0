/*
 * Runs the engine's actions on a node and compares its pose, or the letters written by call
 * actions, with what is expected at exact times. A table of one-second cases serves the tests of
 * running, copying, rerunning and reversing. The other tests build nested actions and look at
 * order, frame length, time scale, zero length and stopping from within. Time passes only when a
 * test ticks the Director, so binary fractions such as 0.25 and 0.5 allow checks for equality. The
 * last test samples the easing curves without a node.
 */
#include "Engine/Actions/Actions.h"

#include "Engine/Scene/Scheduler.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Easing kEasings[] = {Easing::Linear,   Easing::In,        Easing::Out,        Easing::InOut,
                               Easing::BounceIn, Easing::BounceOut, Easing::BounceInOut};

/// Everything about a node that the engine's actions change.
struct Pose {
    // These defaults are also the starting pose in each test, so a case names only the fields that
    // its action changes.
    Vec2 position{10, 20};
    Vec2 scale{2, 2};
    float rotation = 30;
    int opacity = 255;
    bool visible = true;

    bool operator==(const Pose&) const = default;
};

// GoogleTest finds this by its name and uses it to print a pose when a comparison fails.
void PrintTo(const Pose& pose, std::ostream* out)
{
    *out << "at " << pose.position.x << "," << pose.position.y << " scale " << pose.scale.x << ","
         << pose.scale.y << " angle " << pose.rotation << " opacity " << pose.opacity << " visible "
         << pose.visible;
}

/// An action of one second, and what it makes of the default pose.
struct Case {
    const char* name;
    RefPtr<TimedAction> action;
    // After 0.5 seconds. A move from 10 to 30 stands at 20, and a fade from 255 to 0 shows 127, as
    // the half is dropped.
    Pose halfway;
    Pose end;
    // False where no way back can be known beforehand: an absolute target, a scale by 0, or a
    // sequence with such a part. reverse() then gives null.
    bool reversible;
};

// The cases are built anew on each call, so tests do not share actions. Rotating to an angle takes
// the short way: from 30 to -350 the node counts as standing at -330, passes -340 and turns only
// 20 degrees. Rotating by 720 makes both full turns.
std::vector<Case> cases()
{
    // Moves 40 to the right whatever its length. Four laps of 0.25 seconds thus travel 160, from
    // 10 to 170, and reach 90 halfway.
    const auto right = [](float seconds) { return MoveBy::create(seconds, {40, 0}); };
    return {
        {"move to", MoveTo::create(1, {30, 0}), {.position{20, 10}}, {.position{30, 0}}, false},
        {"move by", right(1), {.position{30, 20}}, {.position{50, 20}}, true},
        {"scale to", ScaleTo::create(1, 4, -2), {.scale{3, 0}}, {.scale{4, -2}}, false},
        {"scale by", ScaleBy::create(1, 4), {.scale{5, 5}}, {.scale{8, 8}}, true},
        {"scale by 0", ScaleBy::create(1, 0), {.scale{1, 1}}, {.scale{0, 0}}, false},
        {"rotate to", RotateTo::create(1, -330 - 20), {.rotation = -340}, {.rotation = -350}, false},
        {"rotate by", RotateBy::create(1, 720), {.rotation = 390}, {.rotation = 750}, true},
        {"fade to", FadeTo::create(1, 55), {.opacity = 155}, {.opacity = 55}, false},
        {"fade out", FadeOut::create(1), {.opacity = 127}, {.opacity = 0}, true},
        {"ease", Ease::create(right(1), Easing::In), {.position{20, 20}}, {.position{50, 20}}, true},
        {"repeat", Repeat::create(right(0.25f), 4), {.position{90, 20}}, {.position{170, 20}}, true},
        {"sequence",
         Sequence::create(
             {right(0.25f), nullptr, RotateBy::create(0.5f, 20), Hide::create(), Delay::create(0.25f)}),
         {.position{50, 20}, .rotation = 40},
         {.position{50, 20}, .rotation = 50, .visible = false},
         true},
        {"parallel",
         Parallel::create({right(0.25f), FadeOut::create(1)}),
         {.position{50, 20}, .opacity = 127},
         {.position{50, 20}, .opacity = 0},
         true},
        {"one-way part",
         Sequence::create({right(0.5f), MoveTo::create(0.5f, {})}),
         {.position{50, 20}},
         {.position{0, 0}},
         false},
    };
}

class ActionsTest : public EngineTest {
protected:
    ActionsTest() { replaceNode(); }

    // Puts a fresh node in the starting pose. Opacity and visibility are left to the node's
    // defaults, which have to agree with Pose.
    void replaceNode()
    {
        const Pose initial;
        node = Node::create();
        node->setPosition(initial.position);
        node->setScale(initial.scale.x);
        node->setRotation(initial.rotation);
        scene()->addChild(node);
    }
    Pose pose() const
    {
        // The values must come in the order of Pose's fields.
        return {node->position(),
                {node->scaleX(), node->scaleY()},
                node->rotation(),
                node->opacity(),
                node->isVisible()};
    }
    static void tick(float dt) { Director::shared().tick(dt); }
    Call* note(char letter)
    {
        return Call::create([this, letter] { notes += letter; });
    }

    RefPtr<Node> node;
    std::string notes;
};

TEST_F(ActionsTest, ActionsTheirCopiesAndTheirRerunsTakeTheSameWay)
{
    for (const Case& test : cases()) {
        SCOPED_TRACE(test.name);
        // The list is complete before the loop starts, so the copy comes from an action that has
        // not run yet. The third entry is the first object again and tests a rerun.
        for (const auto& action : ActionList{test.action, test.action->copy(), test.action}) {
            replaceNode();
            node->runAction(action);
            tick(0.5f);
            EXPECT_EQ(pose(), test.halfway);
            tick(0.5f);
            EXPECT_EQ(pose(), test.end);
            // The action must leave the node in the same tick that finishes it.
            EXPECT_EQ(node->runningActionCount(), 0u);
        }
    }
}

TEST_F(ActionsTest, AReverseUndoesItsAction)
{
    for (const Case& test : cases()) {
        SCOPED_TRACE(test.name);
        TimedAction* reverse = test.action->reverse();
        ASSERT_EQ(reverse != nullptr, test.reversible);
        if (!reverse)
            continue;
        replaceNode();
        node->runAction(Sequence::create({test.action, reverse}));
        // One second forward and one back, with a little to spare for rounding over many frames.
        runFor(2.1f);
        EXPECT_EQ(pose(), Pose{});
    }
}

TEST_F(ActionsTest, ReversedPartsComeInTheOppositeOrder)
{
    const auto after = [this](float seconds, char letter) {
        return Sequence::create({note(letter), Delay::create(seconds)});
    };
    // Reversed, each part waits first and then writes its letter.
    node->runAction(
        Sequence::create({note('a'), note('b'), Parallel::create({after(0.25f, 'c'), after(1, 'c')})})
            ->reverse());
    tick(0.5f);
    // The shorter branch waits 0.25 seconds but must not write yet. Reversed, it ends together
    // with the longer one, so its wait starts at 0.75.
    EXPECT_EQ(notes, "");
    tick(0.5f);
    // Both branches write at one second, and then b and a follow in the same tick.
    EXPECT_EQ(notes, "ccba");
}

TEST_F(ActionsTest, EveryCallHappensOnceWhateverTheFrameLength)
{
    // The action lasts 0.6 seconds: three laps of 0.1 and a parallel part of 0.3. The shortest
    // frame cuts it into hundreds of ticks, while 100 seconds passes all of it in one. Bouncing
    // curves also run back at times, and a call passed twice must still happen once.
    for (const float frame : {0.001f, kFrame, 0.1f, 0.35f, 100.0f})
        for (const Easing easing : kEasings) {
            notes.clear();
            auto* lap = Sequence::create({note('b'), Delay::create(0.1f), note('c')});
            auto* both = Parallel::create(
                {note('d'), Sequence::create({Delay::create(0.2f), note('e')}), Delay::create(0.3f)});
            node->runAction(
                Ease::create(Sequence::create({note('a'), Repeat::create(lap, 3), both, note('f')}), easing));
            for (float time = 0; time < 1; time += frame)
                tick(frame);
            EXPECT_EQ(notes, "abcbcbcdef") << "frame " << frame << ", easing " << int(easing);
        }
}

TEST_F(ActionsTest, RepeatingForeverLosesNoTimeAndNoLap)
{
    // The copy is what runs, so this also shows that copying keeps the inner sequence.
    node->runAction(
        RepeatForever::create(Sequence::create({MoveBy::create(1, {100, 0}), note('x')}))->copy());
    tick(0.75f);
    // Crosses three lap ends in one tick. The total of 3.25 seconds gives three letters and a
    // position of 10 + 3 * 100 + 25 = 335.
    tick(2.5f);
    EXPECT_EQ(notes, "xxx");
    EXPECT_EQ(node->position().x, 335);
}

TEST_F(ActionsTest, TheTimeScaleSetsThePace)
{
    node->runAction(Sequence::create({MoveBy::create(2, {100, 0}), note('x')}));
    // Each tick lasts 0.5 seconds before scaling. Scale 2 moves 50, scale 0 nothing and scale 1
    // another 25; scale 4 offers two seconds where half a second is left, so the node stops at
    // 110.
    for (const auto& [scale, x] : {std::pair{2.0f, 60.0f}, {0.0f, 60.0f}, {1.0f, 85.0f}, {4.0f, 110.0f}}) {
        EXPECT_EQ(notes, "");
        Scheduler::shared().setTimeScale(scale);
        tick(0.5f);
        EXPECT_EQ(node->position().x, x);
    }
    EXPECT_EQ(notes, "x");
}

TEST_F(ActionsTest, ActionsOfNoLengthEndAtOnce)
{
    node->runAction(
        Sequence::create({MoveTo::create(0, {1, 2}), Delay::create(-1), Sequence::create({}),
                          Parallel::create({}), Repeat::create(note('a'), 2), Repeat::create(note('!'), 0),
                          Ease::create(note('b'), Easing::BounceOut), Call::create({})}));
    // An endless action without length must do one lap in a frame, or the tick would never return.
    node->runAction(RepeatForever::create(note('c')));
    runFrames(2);
    // The first frame writes a, a, b and c, the second only c. Repeating zero times writes
    // nothing.
    EXPECT_EQ(notes, "aabcc");
    EXPECT_EQ(node->position(), (Vec2{1, 2}));
    EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(ActionsTest, StoppingFromInsideStopsTheRest)
{
    const std::function<void(Node*)> stoppers[] = {[](Node* target) { target->stopAllActions(); },
                                                   [](Node* target) { target->removeFromParent(); }};
    // Each wrapper has its own loop or list to go on with after the inner action, and each has to
    // notice the stop. The exclamation marks are calls that must not happen.
    const std::function<Action*(TimedAction*)> wrappers[] = {
        [](TimedAction* inner) { return inner; },
        [](TimedAction* inner) { return Repeat::create(inner, 3); },
        [](TimedAction* inner) { return RepeatForever::create(inner); },
        [](TimedAction* inner) { return Ease::create(inner, Easing::Out); },
        [this](TimedAction* inner) {
            return Parallel::create({inner, note('!')});
        },
        [this](TimedAction* inner) {
            return Sequence::create({inner, note('!')});
        },
    };
    for (const auto& stopper : stoppers)
        for (const auto& wrap : wrappers) {
            notes.clear();
            // Only the scene and its engine own this node, so removing it from within its own
            // action may drop the last reference while the action is still on the stack.
            Node* unowned = Node::create();
            scene()->addChild(unowned);
            unowned->runAction(wrap(Sequence::create(
                {note('a'), Call::createWithTarget(stopper), note('!'), FadeOut::create(1)})));
            // Ten seconds would reach all that follows in one tick. The second tick catches an
            // action that stayed registered.
            tick(10);
            tick(10);
            EXPECT_EQ(notes, "a");
        }
}

TEST_F(ActionsTest, ASequenceMayRunItselfAnew)
{
    RefPtr<Sequence> sequence;
    auto* again = Call::create([&] {
        // Lets only the first pass restart. The notes hold one letter then and two on the second
        // pass, which runs on to b.
        if (notes.size() > 1)
            return;
        node->stopAllActions();
        node->runAction(sequence);
    });
    sequence = Sequence::create({Delay::create(1), note('a'), again, note('b')});
    node->runAction(sequence);
    tick(1);
    // The restarted sequence begins its delay afresh, and the pass that was stopped must not write
    // its b.
    EXPECT_EQ(notes, "a");
    tick(1);
    EXPECT_EQ(notes, "aab");
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST(EaseTest, CurvesAreUnbrokenAndStayInRange)
{
    constexpr int kSteps = 10'000;
    for (const Easing easing : kEasings) {
        float previous = 0;
        for (int step = 0; step <= kSteps; ++step) {
            const float value = ease(easing, float(step) / kSteps);
            // With steps of 1/10,000 a larger change would be a jump. As previous starts at 0, the
            // first sample also proves that the curve begins there.
            ASSERT_NEAR(value, previous, 0.02f) << "easing " << int(easing) << ", step " << step;
            ASSERT_TRUE(value >= 0 && value <= 1);
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
    // With the default rate of 2 this is the square root of 0.25. At rate 3 the next one gives 1 -
    // 0.5 * 0.5^3 = 0.9375.
    EXPECT_FLOAT_EQ(ease(Easing::Out, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(ease(Easing::InOut, 0.75f, 3), 0.9375f);
    // The bounce really falls back: the later time has the lower value.
    EXPECT_LT(ease(Easing::BounceOut, 0.55f), ease(Easing::BounceOut, 0.36f));
}

} // namespace
