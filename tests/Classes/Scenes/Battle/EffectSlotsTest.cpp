/*
 * Drives the pool of effect tags against a real layer node. take() hands out the lowest free tag,
 * and release() removes the layer's child under that tag and frees it, so the tests watch both the
 * returned tags and the children's parents.
 */
#include "Scenes/Battle/EffectSlots.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

using EffectSlotsTest = EngineTest;

constexpr int kFirst = EffectSlots::kFirstTag;

TEST_F(EffectSlotsTest, EverySlotPlaysOnceAndAFreedOneIsTakenAgain)
{
    Node* layer = Node::create();
    scene()->addChild(layer);
    EffectSlots slots(*layer);
    for (int slot = 0; slot < EffectSlots::kSlots; ++slot)
        ASSERT_EQ(slots.take(), kFirst + slot);
    EXPECT_EQ(slots.take(), EffectSlots::kNone) << "a full pool gives no tag";

    Node* effect = Node::create();
    layer->addChild(effect, kFirst + 7, kFirst + 7);
    // The other slots are still taken here, so the next take() can succeed only with this one.
    slots.release(kFirst + 7);
    EXPECT_EQ(effect->parent(), nullptr) << "the released effect leaves the layer";
    EXPECT_EQ(slots.take(), kFirst + 7);
}

TEST_F(EffectSlotsTest, OnlyATakenTagRemovesAnything)
{
    Node* layer = Node::create();
    scene()->addChild(layer);
    EffectSlots slots(*layer);
    const int taken = slots.take();
    // Children under tags the pool did not hand out stay, whatever the tag.
    std::vector<Node*> others;
    for (int tag : {EffectSlots::kNone, 5, kFirst - 1, kFirst + 1, kFirst + EffectSlots::kSlots}) {
        others.push_back(Node::create());
        layer->addChild(others.back(), 0, tag);
        slots.release(tag);
    }
    for (Node* other : others)
        EXPECT_EQ(other->parent(), layer);
    slots.release(taken);
    slots.release(taken);
    EXPECT_EQ(slots.take(), taken) << "a second release frees nothing more";
    // A child still bears this tag, yet the pool gives it out: it goes by its own record, not by
    // the layer's children.
    EXPECT_EQ(slots.take(), kFirst + 1);
}

} // namespace
