/*
 * Drives touches over two slots in a menu and checks where the carried crest ends up, which
 * listeners are told and which slot fires. A drag takes the crest out of its slot and onto the
 * scene; the lift puts it into the droppable under the finger, or back into its source if that one
 * refuses or there is none. A touch that carries the crest fires no press. Time is stepped by the
 * fixture, so slides and holds have set lengths.
 */
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Nodes/ColorLayer.h"
#include "SteppedClock.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKMenu.h"

using namespace engine;

namespace {

/// Two slots side by side in a menu, at (200, 200) and (400, 200); the first holds a crest.
class DragAndDropTest : public SteppedClockTest {
protected:
    void SetUp() override
    {
        menu = YKMenu::create();
        scene()->addChild(menu);
        for (const float x : {200.0f, 400.0f}) {
            auto* slot = YKDroppableMenuItemImage::create();
            slot->setContentSize({80, 80});
            slot->setPosition({x, 200});
            slot->setHandler([this, slot](Node*) { fired.push_back(slot); });
            slot->setListener([this](YKDroppable* droppable, Node* node) {
                told.push_back({droppable, node});
            });
            menu->addChild(slot);
            slots.push_back(slot);
        }
        crest = ColorLayer::create({200, 60, 50, 255}, {40, 40});
        crest->setPosition({20, 20});
        slots[0]->setDraggable(crest);
        // Tests count from here, whatever filling the slot has already told the listener.
        told.clear();
    }

    void carry(Vec2 from, Vec2 to)
    {
        // slide leaves the finger down, so tests that look at a drag midway call it without this
        // helper.
        slide(from, to, 0.2f, 4);
        lift(to);
    }

    YKMenu* menu = nullptr;
    std::vector<YKDroppableMenuItemImage*> slots;
    Node* crest = nullptr;
    std::vector<YKDroppableMenuItemImage*> fired;
    std::vector<std::pair<YKDroppable*, Node*>> told;
};

TEST_F(DragAndDropTest, CrestFollowsTheFingerAndLandsInTheOtherSlot)
{
    slide({200, 200}, {300, 260}, 0.2f, 4);
    ASSERT_EQ(menu->draggedNode(), crest);
    EXPECT_EQ(crest->parent(), scene());
    EXPECT_EQ(crest->zOrder(), YKMenu::kDragZOrder);
    EXPECT_EQ(crest->position(), (Vec2{300, 260}));
    EXPECT_EQ(slots[0]->getDraggable(), nullptr);
    // The slot reaches 40 points from its centre, so the finger need not be at (400, 200) to drop
    // into it.
    moveTo({400, 210});
    lift({400, 210});

    EXPECT_EQ(slots[1]->getDraggable(), crest);
    EXPECT_EQ(crest->parent(), slots[1]);
    EXPECT_EQ(crest->position(), (Vec2{20, 20})) << "where it lay in its source";
    // The first report is for the slot that was emptied, and it too names the crest rather than
    // null.
    const std::vector<std::pair<YKDroppable*, Node*>> expected{{slots[0], crest}, {slots[1], crest}};
    EXPECT_EQ(told, expected);
    EXPECT_TRUE(fired.empty());
}

TEST_F(DragAndDropTest, RefusedOrMissedDropsGoBackToTheSource)
{
    slots[1]->setFilter([&](YKDroppable* source, Node* node, YKDroppable* destination) {
        EXPECT_EQ(source, slots[0]);
        EXPECT_EQ(node, crest);
        EXPECT_EQ(destination, slots[1]);
        return false;
    });
    // The first end is over the slot that refuses, the second over empty space, the third over the
    // source itself.
    for (const Vec2 to : {Vec2{400, 200}, Vec2{700, 500}, Vec2{200, 200}}) {
        told.clear();
        // Going by way of (300, 300) makes this a drag even when the finger returns to where it
        // began; without that the last case would be a press and fire.
        slide({200, 200}, {300, 300}, 0.2f, 4);
        moveTo(to);
        lift(to);
        EXPECT_EQ(slots[0]->getDraggable(), crest) << to.x;
        EXPECT_EQ(crest->position(), (Vec2{20, 20}));
        const std::vector<std::pair<YKDroppable*, Node*>> emptiedThenFilled{{slots[0], crest},
                                                                            {slots[0], crest}};
        EXPECT_EQ(told, emptiedThenFilled);
    }
    EXPECT_TRUE(fired.empty());
}

TEST_F(DragAndDropTest, PressFiresWithinTheSlackAndAnEmptySlotOnlyLetsGo)
{
    // The slack is 20 points, with 20 itself still inside. At 21 the finger is well within the
    // slot, so it is the distance travelled and not the slot's edge that stops the press. The
    // filled slot fires at 20 as well, as its crest has not been picked up yet.
    const struct {
        int slot;
        float travel;
        bool fires;
    } cases[] = {{0, 20, true}, {1, 20, true}, {1, 21, false}, {1, 200, false}};
    for (const auto& [slot, travel, fires] : cases) {
        fired.clear();
        const Vec2 at = slots[std::size_t(slot)]->position();
        carry(at, at + Vec2{0, travel});
        EXPECT_EQ(fired.size(), fires ? 1u : 0u) << slot << " by " << travel;
        EXPECT_EQ(menu->draggedNode(), nullptr);
        EXPECT_FALSE(slots[std::size_t(slot)]->isSelected());
    }
    EXPECT_EQ(slots[0]->getDraggable(), crest);
}

TEST_F(DragAndDropTest, DelayedPressNeedsTheFingerToStay)
{
    menu->delayTouch = true;
    // The delay ends somewhere between 0.03 and 0.1 seconds; a finger lifted sooner neither
    // selects the slot nor fires it.
    const struct {
        float held;
        bool fires;
    } cases[] = {{0, false}, {0.03f, false}, {0.1f, true}};
    for (const auto& [held, fires] : cases) {
        fired.clear();
        press({400, 200});
        wait(held);
        EXPECT_EQ(slots[1]->isSelected(), fires);
        lift({400, 200});
        EXPECT_EQ(fired.size(), fires ? 1u : 0u) << held;
        EXPECT_FALSE(slots[1]->isSelected());
    }
    // A delayed press may still become a drag.
    carry({200, 200}, {400, 200});
    EXPECT_EQ(slots[1]->getDraggable(), crest);
}

TEST_F(DragAndDropTest, CancelledOrAbandonedDragsGiveTheCrestBack)
{
    slide({200, 200}, {300, 300}, 0.2f, 4);
    TouchDispatcher::shared().cancelled(std::array{TouchPoint{0, {300, 300}}});
    EXPECT_EQ(slots[0]->getDraggable(), crest);

    // The menu leaves mid-drag: the crest does not stay behind on the scene.
    const RefPtr<YKMenu> kept = menu;
    slide({200, 200}, {300, 300}, 0.2f, 4);
    menu->removeFromParent();
    // No frame has run since the removal, so leaving the scene has to return the crest by itself.
    // The menu lives on through kept and can be added again.
    EXPECT_EQ(crest->parent(), slots[0]);
    lift({300, 300});
    EXPECT_EQ(slots[0]->getDraggable(), crest);
    scene()->addChild(menu);

    // The source goes while the crest is carried, and nothing else holds the crest meanwhile.
    slide({200, 200}, {300, 300}, 0.2f, 4);
    // A strong pointer would keep the crest alive by itself and the check would prove nothing. The
    // first slot may be destroyed by the next line, so its pointer is not used after that.
    const WeakPtr<Node> watched = crest;
    slots[0]->removeFromParent();
    runFrames(2);
    ASSERT_TRUE(watched.get());
    moveTo({400, 200});
    lift({400, 200});
    EXPECT_EQ(slots[1]->getDraggable(), crest);
}

TEST_F(DragAndDropTest, DropFindsTheFirstDroppableInTreeOrder)
{
    auto* inner = Node::create();
    auto* other = YKMenu::create();
    auto* plain = MenuItem::create();
    // Large enough to cover (700, 300), and its menu comes before the third slot's in the tree.
    // The search therefore meets this item and the hidden one first and has to go on past both.
    plain->setContentSize({500, 500});
    plain->setPosition({600, 300});
    other->addChild(plain);
    auto* hidden = YKDroppableMenuItemImage::create();
    hidden->setContentSize({80, 80});
    hidden->setPosition({700, 300});
    hidden->setVisible(false);
    other->addChild(hidden);
    inner->addChild(other);
    scene()->addChild(inner);
    auto* third = YKDroppableMenuItemImage::create();
    third->setContentSize({80, 80});
    third->setPosition({700, 300});
    scene()->addChild(YKMenu::menuWithItems({third}));

    EXPECT_EQ(droppableAt(*scene(), {700, 300}), third) << "past a plain item and a hidden one";
    EXPECT_EQ(droppableAt(*scene(), {400, 200}), slots[1]);
    EXPECT_EQ(droppableAt(*scene(), {50, 50}), nullptr);
}

} // namespace
