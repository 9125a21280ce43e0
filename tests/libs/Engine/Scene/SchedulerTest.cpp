/*
 * Checks timers and posted tasks by running frames and comparing counts, sums or the order of
 * calls.
 */
#include "Engine/Scene/Scheduler.h"
#include "support/EngineTest.h"

#include <thread>

using namespace engine;
using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, TimersFollowTheTimeScaleAndThePause)
{
    int beats = 0;
    float total = 0;
    scene()->schedule("beat", 1, [&](float) { ++beats; });
    scene()->schedule("frame", 0, [&](float dt) { total += dt; });
    runFor(3);
    EXPECT_EQ(beats, 3);

    Scheduler::shared().setTimeScale(2);
    runFor(1);
    Director::shared().pause();
    runFor(5);
    // Three beats at normal speed, two from one second at double speed, none from the paused five.
    EXPECT_EQ(beats, 5);
    EXPECT_NEAR(total, 5, 0.001);
}

TEST_F(SchedulerTest, CallbacksMayChangeTimersAndRemoveTheirNode)
{
    std::string order;
    Node* node = Node::create();
    scene()->addChild(node);
    node->scheduleOnce("a", 0, [&] {
        order += "a";
        node->unschedule("b");
        // The name "a" is free again inside its own callback, and the new timer waits for a later
        // frame.
        node->scheduleOnce("a", 0, [&] {
            node->removeFromParent();
            order += node->isRunning() ? "?" : "c";
        });
    });
    node->schedule("b", 0, [&](float) { order += "b"; });
    runFrames(1);
    EXPECT_EQ(order, "a");
    runFrames(3);
    EXPECT_EQ(order, "ac");
}

TEST_F(SchedulerTest, TimersWaitOutsideTheSceneAndEndWithCleanUp)
{
    int calls = 0;
    const RefPtr<Node> node = Node::create();
    node->schedule("frame", 0, [&](float) { ++calls; });
    for (const bool cleanUp : {false, true, false}) {
        runFrames(2);
        scene()->addChild(node);
        runFrames(1);
        node->removeFromParent(cleanUp);
    }
    // The first removal keeps the timer, so it fires again on the second round. Removal with
    // clean-up ends it, and the third round adds nothing.
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, PostedTaskRunsOnceOnTheMainThread)
{
    std::vector<std::thread::id> ranOn;
    Scheduler& scheduler = Scheduler::shared();
    // Joining first makes sure the task is posted before the frames run.
    std::thread([&] { scheduler.post([&] { ranOn.push_back(std::this_thread::get_id()); }); }).join();
    runFrames(2);
    EXPECT_EQ(ranOn, std::vector{std::this_thread::get_id()});
}
