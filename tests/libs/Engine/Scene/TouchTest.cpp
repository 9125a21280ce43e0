/*
 * Checks who hears a touch, in which order, and what cuts a touch short. The listener helper adds
 * a probe with a given mode, priority and drawing order, and the journal then shows the sequence
 * of calls. Several tests change the tree or a touch mode between a touch's beginning and its end.
 */
#include "Engine/Input/TouchDispatcher.h"
#include "Probe.h"

using namespace engine;

namespace {

class TouchTest : public ProbeTest {
protected:
    Probe* listener(const char* name, TouchMode mode, int priority = 0, Node* parent = nullptr, int z = 0)
    {
        Probe* node = probe(name);
        node->setTouchMode(mode);
        node->setTouchPriority(priority);
        (parent ? parent : scene())->addChild(node, z);
        return node;
    }

    std::string journalOfTap()
    {
        // Drops the enter and ready notes left by adding listeners.
        takeJournal();
        tap({100, 100});
        return takeJournal();
    }
};

TEST_F(TouchTest, GoesByPriorityThenNewestUntilSwallowed)
{
    listener("map", TouchMode::Multi, -500);
    Probe* form = listener("form", TouchMode::Swallowing);
    listener("old", TouchMode::Targeted, -128);
    listener("new", TouchMode::Targeted, -128);
    // Targeted listeners go first, the lower priority ahead and the newer ahead among equals. The
    // map's -500 does not help it, as Multi listeners come after them and the form has swallowed
    // the touch.
    EXPECT_EQ(journalOfTap(), "new:began old:began form:began new:ended old:ended form:ended");

    form->setTouchPriority(-129);
    EXPECT_EQ(journalOfTap(), "form:began form:ended");

    form->removeFromParent();
    EXPECT_EQ(journalOfTap(), "new:began old:began map:began1 new:ended old:ended map:ended1");
}

TEST_F(TouchTest, FingersReachMultiListenersTogether)
{
    listener("map", TouchMode::Multi);
    takeJournal();
    const TouchPoint fingers[] = {{1, {10, 10}}, {2, {90, 90}}};
    TouchDispatcher::shared().began(fingers);
    lift({10, 10}, 1);
    // Finger 1 is already up, so a second lift is not reported.
    lift({10, 10}, 1);
    EXPECT_EQ(takeJournal(), "map:began2 map:ended1");
}

TEST_F(TouchTest, ModalShieldsWhatIsDrawnBeneathWhateverItsPriority)
{
    listener("map", TouchMode::Multi);
    listener("under", TouchMode::Targeted, -1000);
    Node* holder = Node::create();
    scene()->addChild(holder, 1);
    Probe* alert = listener("alert", TouchMode::None, 0, holder);
    alert->setModal(true);
    listener("own", TouchMode::Targeted, 1, alert, -1);
    listener("over", TouchMode::Targeted, 2, scene(), 2);
    // "under" is shielded despite its -1000. "own" is drawn behind the alert but is its child, so
    // it still hears.
    EXPECT_EQ(journalOfTap(), "own:began over:began own:ended over:ended");

    TouchDispatcher::shared().pressBack();
    // Back goes from the topmost drawn node down, since each probe declines it, and stops at the
    // modal's subtree.
    EXPECT_EQ(takeJournal(), "over:back alert:back own:back");

    holder->setVisible(false);
    // A modal inside a hidden parent shields nothing.
    EXPECT_TRUE(journalOfTap().starts_with("under:began"));
}

TEST_F(TouchTest, ModalOpenedByATouchStopsItButLetsItsClaimerFinish)
{
    listener("under", TouchMode::Targeted, 1);
    listener("opener", TouchMode::Targeted)->on["began"] = [&] {
        Node* alert = Node::create();
        alert->setModal(true);
        scene()->addChild(alert);
    };
    EXPECT_EQ(journalOfTap(), "opener:began opener:ended");
}

TEST_F(TouchTest, NodesRemovedInAHandlerHearNoMoreAndLastTheFrame)
{
    const WeakPtr<Probe> second = listener("second", TouchMode::Targeted, 1);
    const WeakPtr<Probe> first = listener("first", TouchMode::Targeted);
    first->on["ended"] = [&] { scene()->removeAllChildren(); };
    runFrames(1);

    EXPECT_EQ(journalOfTap(), "first:began second:began first:ended second:exit first:exit");
    // Removed nodes stay alive until the frame ends, so a handler can finish on its own node.
    EXPECT_TRUE(first && second);
    runFrames(1);
    EXPECT_FALSE(first || second);
}

TEST_F(TouchTest, BackgroundAndALostEndCancelTheTouch)
{
    listener("button", TouchMode::Swallowing);
    takeJournal();
    press({1, 1});
    // The same finger pressed again without a lift means that its end was lost: the old touch is
    // cancelled before the new one begins.
    press({2, 2});
    Director::shared().enterBackground();
    lift({2, 2});
    EXPECT_EQ(takeJournal(), "button:began button:cancelled button:began button:cancelled");
}

TEST_F(TouchTest, NodeThatStopsListeningIsNotLeftPressed)
{
    Probe* button = listener("button", TouchMode::Swallowing);
    takeJournal();
    press({1, 1});
    button->setTouchMode(TouchMode::None);
    lift({1, 1});
    EXPECT_EQ(takeJournal(), "button:began button:cancelled");
}

} // namespace
