/*
 * Checks the fades, the counting label and the removals by running them on small node trees and
 * reading the nodes afterwards. Fades and removals run through the scene's frames; the counter is
 * stepped by hand to a chosen progress, with no frames at all.
 */
#include "Engine/Actions/Actions.h"
#include "Engine/Text/Label.h"
#include "others/Actions/LabelCountTo.h"
#include "others/Actions/NodeFades.h"
#include "others/Actions/Removals.h"
#include "support/EngineTest.h"

using namespace engine;
using CustomActionsTest = EngineTest;

TEST_F(CustomActionsTest, FadesReachEveryDescendant)
{
    Node *card = Node::create(), *holder = Node::create(), *leaf = Node::create();
    scene()->addChild(card);
    card->addChild(holder);
    holder->addChild(leaf);

    card->runAction(NodeFadeIn::actionWithDuration(1)->reverse());
    // A quarter of the way down from 255 is 191.25, which is cut to 191.
    runFor(0.25f);
    EXPECT_EQ(leaf->opacity(), 191);
    runFor(1);

    bool wentOn = false;
    // The fade doesn't hold the sequence up: the call after it runs within two frames, while the
    // leaf has barely left 0.
    card->runAction(
        Sequence::create({NodeFadeTo::actionWithDuration(1, 200), Call::create([&] { wentOn = true; })}));
    runFrames(2);
    EXPECT_TRUE(wentOn);
    EXPECT_LT(leaf->opacity(), 20);
    runFor(1.1f);
    EXPECT_EQ(leaf->opacity(), 200);
    EXPECT_EQ(card->opacity(), 200);
}

TEST_F(CustomActionsTest, CounterRollsFromWhatTheLabelShows)
{
    // A text that is no number counts from 0. Values are cut, not rounded: 10 to 0 at 0.55 is 4.5
    // and shows 4. The last case needs more digits than a float holds.
    const struct {
        const char* text;
        int to;
        float progress;
        const char* shown;
    } cases[] = {{"1200", 1500, 0.5f, "1350"},
                 {"金", 10, 0.5f, "5"},
                 {"10", 0, 0.55f, "4"},
                 {"0", 123456789, 1, "123456789"}};
    for (const auto& [text, to, progress, shown] : cases) {
        Label* label = Label::create(text);
        label->runAction(LabelCountTo::actionWithDuration(1, to))->step(progress);
        EXPECT_EQ(label->text(), shown);
    }
}

TEST_F(CustomActionsTest, RemovalsTakeAwayTheRightNodes)
{
    // This reference keeps the effect alive for the checks after it has left the scene.
    const RefPtr<Node> effect = Node::create();
    Node* shadow = Node::create();
    effect->addChild(Node::create());
    scene()->addChild(effect);
    scene()->addChild(shadow);
    // Everything before the delay happens in the first frame. The second removal of `shadow` finds
    // it already gone and must do nothing, so that the effect still gets to remove itself.
    effect->runAction(
        Sequence::create({RemoveNode::actionWithNode(shadow), RemoveChildAndHide::action(),
                          Delay::create(0.1f), RemoveNode::actionWithNode(shadow), RemoveAction::action()}));
    runFrames(1);
    EXPECT_EQ(scene()->children(), std::vector{effect});
    EXPECT_TRUE(effect->children().empty() && !effect->isVisible());
    runFor(0.2f);
    EXPECT_TRUE(scene()->children().empty());
}
