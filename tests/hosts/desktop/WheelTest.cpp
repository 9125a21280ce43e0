/*
 * Checks how the wheel turns notches into finger touches on the node under the pointer. Pad says
 * which gesture it wants and records the touches that reach it. A test turns the wheel, passes
 * frames to update() until the motion has ended, then reads Pad's record.
 */
#include "desktop/Wheel.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Vec2 kPointer{400, 300};

/// Covers the left half of the screen, and records what the fingers did.
struct Pad : Node {
    WheelGesture wheelGestureAt(Vec2 at) const override { return at.x < 480 ? gesture : WheelGesture::None; }
    void onTouchesBegan(std::span<const Touch> touches) override { begun += touches.size(); }
    void onTouchesMoved(std::span<const Touch> touches) override
    {
        // Replaces the former report, so moved ends up with the last place of each finger.
        moved.assign(touches.begin(), touches.end());
    }
    void onTouchesEnded(std::span<const Touch> touches) override { lifted += touches.size(); }
    void onTouchesCancelled(std::span<const Touch> touches) override { cancelled += touches.size(); }

    WheelGesture gesture = WheelGesture::None;
    std::vector<Touch> moved;
    std::size_t begun = 0, lifted = 0, cancelled = 0;
};

class WheelTest : public EngineTest {
protected:
    WheelTest()
    {
        pad->setTouchMode(TouchMode::Multi);
        scene()->addChild(pad);
    }

    void letRest()
    {
        for (int frame = 0; frame < 60; ++frame)
            wheel.update(kFrame);
    }

    Pad* pad = make<Pad>();
    desktop::Wheel wheel;
};

TEST_F(WheelTest, QuickTurnsMakeOneDragThatIsNeverATap)
{
    const std::pair<WheelGesture, Vec2> cases[] = {{WheelGesture::DragVertical, {0, 120}},
                                                   {WheelGesture::DragHorizontal, {-120, 0}}};
    for (const auto& [gesture, travel] : cases) {
        pad->gesture = gesture;
        pad->begun = pad->cancelled = 0;
        wheel.turn(kPointer, -1);
        wheel.update(kFrame);
        // This notch comes while the first is still being played out, so it must lengthen the same
        // drag: two notches carry the finger 120 units, 60 each.
        wheel.turn(kPointer, -1);
        letRest();

        ASSERT_EQ(pad->moved.size(), 1u);
        EXPECT_EQ(pad->moved[0].location, kPointer + travel);
        EXPECT_EQ(pad->begun, 1u);
        // The drag ends by cancelling its touch, because a lifted one could count as a tap.
        EXPECT_EQ(pad->cancelled, 1u);
        EXPECT_EQ(pad->lifted, 0u);
    }
}

TEST_F(WheelTest, PinchesAboutThePointerAndATurnBackUndoesIt)
{
    pad->gesture = WheelGesture::Pinch;
    const auto zoomOf = [&](float notches) {
        wheel.turn(kPointer, notches);
        letRest();
        const Touch &a = pad->moved.at(0), &b = pad->moved.at(1);
        EXPECT_NEAR(((a.location + b.location) / 2 - kPointer).length(), 0, 0.01);
        return (a.location - b.location).length() / (a.startLocation - b.startLocation).length();
    };

    const float in = zoomOf(3);
    EXPECT_GT(in, 1.2f);
    // The way back must be the inverse factor: after a zoom of 1.5, say, about 0.667.
    EXPECT_NEAR(in * zoomOf(-3), 1, 0.001);
    // Two gestures of two fingers each.
    EXPECT_EQ(pad->cancelled, 4u);
}

TEST_F(WheelTest, TouchesNothingWhereNoGestureIsWanted)
{
    pad->gesture = WheelGesture::DragVertical;
    wheel.turn(kPointer, 1);
    // 700 lies beyond Pad's edge at 480, where no gesture is wanted, so the open drag is cancelled
    // at once, before an update has moved it.
    wheel.turn({700, 300}, 1);
    EXPECT_EQ(pad->cancelled, 1u);

    letRest();
    EXPECT_EQ(pad->begun, 1u);
    EXPECT_TRUE(pad->moved.empty());
}

} // namespace
