/*
 * Checks how nodes enter, leave, sort, convert points and outlive callbacks. Most tests hang
 * probes under the running scene, empty the journal of set-up notes, then act once and compare.
 * Handlers in a probe's map change the tree in the middle of an exit.
 */
#include "Probe.h"

using namespace engine;
using NodeTest = ProbeTest;

TEST_F(NodeTest, EntersInsideAddChildAndKnowsWhyItLeaves)
{
    Probe* menu = probe("menu");
    Probe* row = probe("row");
    menu->addChild(row);
    EXPECT_EQ(takeJournal(), "");

    scene()->addChild(menu);
    // A probe notes its entry after the base call and its exit before it, so the child comes first
    // here and last on leaving.
    EXPECT_EQ(takeJournal(), "row:enter menu:enter row:ready menu:ready");

    menu->on["exit"] = [&] { EXPECT_EQ(menu->parent(), scene()); };
    menu->removeFromParent();
    EXPECT_EQ(takeJournal(), "menu:exit row:exit-along");
    EXPECT_EQ(menu->parent(), nullptr);
}

TEST_F(NodeTest, MayAddSiblingsAndRemoveChildrenWhileLeaving)
{
    Probe* popup = probe("popup");
    popup->addChild(probe("row"));
    popup->on["exit"] = [&] {
        popup->removeAllChildren();
        popup->parent()->addChild(probe("next"));
        popup->removeFromParent();
    };
    scene()->addChild(popup);
    takeJournal();

    scene()->removeAllChildren();
    EXPECT_EQ(takeJournal(), "popup:exit row:exit-along next:enter next:ready");
    // Only "next" stays: the popup's removal of itself while already leaving causes no second
    // exit.
    EXPECT_EQ(scene()->children().size(), 1u);
}

TEST_F(NodeTest, SiblingAddedWhileTheParentLeavesNeverEnters)
{
    Node* hud = Node::create();
    Probe* popup = probe("popup");
    popup->on["exit-along"] = [&] { hud->addChild(probe("next")); };
    hud->addChild(popup);
    scene()->addChild(hud);
    takeJournal();

    hud->removeFromParent();
    EXPECT_EQ(takeJournal(), "popup:exit-along");
}

TEST_F(NodeTest, TagFindsTheFirstAddedWhateverTheDrawingOrder)
{
    Node *first = Node::create(), *second = Node::create(), *third = Node::create();
    scene()->addChild(first, 5, 1000);
    scene()->addChild(second, 1, 1000);
    scene()->addChild(third, 5);
    EXPECT_EQ(scene()->children(), (std::vector<RefPtr<Node>>{second, first, third}));

    // Setting the same order again still moves the node behind its equals.
    first->setZOrder(5);
    EXPECT_EQ(scene()->children(), (std::vector<RefPtr<Node>>{second, third, first}));
    EXPECT_EQ(scene()->childByTag(1000), first);
}

TEST_F(NodeTest, ConvertsThroughAnchorsRotationAndNegativeScales)
{
    Layer* layer = Layer::create();
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->convertToWorld({0, 0}), (Vec2{10, 20}));
    layer->setScale(2);
    // Scaling is about the layer's middle, so 480,320 only gains the position.
    EXPECT_EQ(layer->convertToWorld({480, 320}), (Vec2{490, 340}));

    Node* unit = Node::create();
    unit->setContentSize({100, 40});
    unit->setAnchor({0.5f, 0.5f});
    unit->setPosition({480, 320});
    unit->setScaleX(-1);
    unit->setRotation(90);
    layer->addChild(unit);
    // The point lies 50 right of the anchor. Mirrored and turned it lies 50 above, at 480,370; the
    // layer's scale and position make that 490,440.
    EXPECT_LT((unit->convertToWorld({100, 20}) - Vec2{490, 440}).length(), 0.01f);
    EXPECT_LT((unit->convertToNode({490, 440}) - Vec2{100, 20}).length(), 0.01f);

    unit->setScale(0);
    EXPECT_FALSE(unit->isHitBy({490, 340}));
}

TEST_F(NodeTest, CallbackIsDroppedOnceItsTargetHasDied)
{
    int calls = 0;
    const auto count = whileAlive(Node::create(), [&] { ++calls; });
    // The unowned node lives until the frame ends, so this first call counts.
    count();
    runFrames(1);
    count();
    EXPECT_EQ(calls, 1);
}
