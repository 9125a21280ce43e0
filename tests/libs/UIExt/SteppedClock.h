#pragma once

#include "Engine/Services/Clock.h"
#include "support/EngineTest.h"

/// An engine whose clock stands still except while frames run, as it does in journeys.
class SteppedClockTest : public EngineTest {
protected:
    SteppedClockTest() { engine::Clock::shared().fix(std::chrono::seconds(1'700'000'000)); }

    void wait(float seconds)
    {
        for (int frame = 0; frame < int(std::lround(seconds / kFrame)); ++frame) {
            engine::Clock::shared().advance(kFrame);
            runFrames(1);
        }
    }

    /// Draws a frame, as the host would, and waits for the drawing to be done.
    void drawFrame() { pixelAt({0, 0}); }

    /// A finger that goes down, moves there in steps over `seconds`, and stays down.
    void slide(engine::Vec2 from, engine::Vec2 to, float seconds, int steps = 10)
    {
        press(from);
        for (int step = 1; step <= steps; ++step) {
            wait(seconds / float(steps));
            moveTo(from + (to - from) * (float(step) / float(steps)));
        }
    }
};
