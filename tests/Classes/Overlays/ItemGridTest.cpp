/*
 * Checks the item cards of a grid row: what a filled card shows, which card a tap came from, and
 * how a list is walked while some rows are unbuilt. The fixture writes a row scene with four cards
 * and an item table, and an owner object receives the taps of every card button. Tests read a row
 * through that owner, fill cards by index and inspect the children by tag.
 */
#include "Overlays/Components/ItemGrid.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "OverlayTest.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using namespace engine;

namespace {

/// The owner of the rows, as the bag is: every card button calls it.
struct Owner : Ref, Bindable {
    // The name bound here has to match the selector in the row scene, where it follows "owner.".
    void bind(Binder& file) override { file.button("onButtonItemSelected", &Owner::onTap); }
    void onTap(Node* sender) { tapped = sender; }
    // A plain pointer that keeps nothing alive, so the row must still exist when a test reads it.
    Node* tapped = nullptr;
};

class ItemGridTest : public OverlayTest {
protected:
    ItemGridTest()
    {
        writeFile("ui/programmable.png", Image::filled(8, 8, {}).encodePng());
        writeFile("ui/programmable.plist", R"(<Sheet texture="programmable.png" scale="2">
  <Frame name="item___rare0.png" rect="0,0,4,4"/><Frame name="item___rare2.png" rect="4,0,4,4"/>
</Sheet>)");
        writeFile("download/item/sword.png", Image::filled(1, 1, {}).encodePng());
        std::string cards;
        // Cards are 130 wide and start every 140, at 0, 140, 280 and 420, so the last ends at 550
        // within the row's 560. The child tags are what the tests go by: 2 for the name, 3 for the
        // level, 5 for the button, 6 for the frame and 8 for the number.
        for (int i = 0; i < 4; ++i)
            cards += "<Node tag=\"" + std::to_string(i) + R"(" size="130,150" at=")" + std::to_string(140 * i) +
                     R"(,0"><Menu tag="4" size="100%,100%"><MenuItem tag="5" selector="owner.onButtonItemSelected" size="130,150" at="65,75"/></Menu>
<Sprite tag="1" visible="false"/><Label tag="2"/><Label tag="3"/><Sprite tag="6" visible="false"/><BitmapLabel tag="8"/></Node>)";
        writeScene("menu_bag_item.ccbi", "<Node size=\"560,150\">" + cards + "</Node>");
        owner = make<Owner>();
        std::string error;
        // The second item has a rarity for which the sheet holds no frame, and the third has "0"
        // in place of an icon file.
        DatModule::sharedDatModule()->_itemTable = JsonBox::Value::parse(R"({"base": {"base": [
  {"id": "2001", "name_sc": "太刀", "image": {"imageicon": "sword.png"}, "equip": {"rare": "2"}},
  {"id": "2002", "name_sc": "长枪", "image": {"imageicon": "sword.png"}, "equip": {"rare": "9"}},
  {"id": "3001", "name_sc": "饭团", "image": {"imageicon": "0"}, "equip": {"rare": "2"}}]}})",
                                                                             &error);
    }

    Node* readRow() { return itemgrid::readRow(owner.get()); }
    // Looks up the frame sprite of one card; its icon, if there is one, is a child of that sprite.
    Sprite* frameOf(Node& row, int index) { return itemgrid::card(row, index)->childByTag<Sprite>(6); }

    RefPtr<Owner> owner;
};

TEST_F(ItemGridTest, ACardShowsItsItemAndAnEveryTapReachesTheOwnerWithItsCard)
{
    // The row is put into no scene here, so this reference is what holds on to it for the length
    // of the test.
    const RefPtr<Node> row = readRow();
    ASSERT_TRUE(row);
    Node& first = *itemgrid::card(*row, 0);
    // The card keeps the first value as its id, while the name is looked up in the item table by
    // the second, "2001".
    itemgrid::fillItemCard(first, {"5aaaaaaaaaaaaaaaaaaaaaaa", "2001", 3, 2, 0});
    EXPECT_EQ(first.childByTag<Label>(2)->text(), "太刀");
    EXPECT_EQ(first.childByTag<Label>(3)->text(), "Lv.3");
    EXPECT_EQ(first.childByTag<Label>(8)->text(), "2");
    EXPECT_EQ(itemgrid::cardId(first), "5aaaaaaaaaaaaaaaaaaaaaaa");
    EXPECT_TRUE(frameOf(*row, 0)->isVisible());
    // The icon is the frame's one child, anchored at its lower left corner.
    ASSERT_EQ(frameOf(*row, 0)->children().size(), 1u);
    EXPECT_EQ(frameOf(*row, 0)->children()[0]->anchor(), Vec2(0, 0));

    // An empty card answers too; the owner learns which card it was.
    itemgrid::cardButton(*itemgrid::card(*row, 3))->activate();
    EXPECT_EQ(itemgrid::cardOfButton(owner->tapped), itemgrid::card(*row, 3));
    EXPECT_EQ(itemgrid::cardId(*itemgrid::card(*row, 3)), "");
}

TEST_F(ItemGridTest, AnUnknownRarityFallsBackAndAnIconOfZeroLeavesTheFrameEmpty)
{
    const RefPtr<Node> row = readRow();
    ASSERT_TRUE(row);
    itemgrid::fillItemCard(*itemgrid::card(*row, 0), {"a", "2002", 1, 1, 0});
    itemgrid::fillItemCard(*itemgrid::card(*row, 1), {"b", "3001", 1, 1, 0});
    // Rarity 9 has no frame of its own, so the one for rarity 0 is used.
    EXPECT_EQ(frameOf(*row, 0)->frame(), SpriteFrameCache::shared().find("item___rare0.png"));
    EXPECT_EQ(frameOf(*row, 0)->children().size(), 1u);
    // With the icon "0" the frame itself is still shown, but nothing is put inside it.
    EXPECT_TRUE(frameOf(*row, 1)->isVisible());
    EXPECT_TRUE(frameOf(*row, 1)->children().empty());
    // The index is the first card to hide: 2 and 3 vanish while 1 stays.
    itemgrid::hideCardsFrom(*row, 2);
    EXPECT_TRUE(itemgrid::card(*row, 1)->isVisible());
    EXPECT_FALSE(itemgrid::card(*row, 2)->isVisible());
    EXPECT_FALSE(itemgrid::card(*row, 3)->isVisible());
}

TEST_F(ItemGridTest, AWalkOverEveryCardSkipsListRowsNotBuiltYet)
{
    const RefPtr<YKVList> list = YKVList::create();
    // The list is as high as one row, so there is no room for the second.
    list->setContentSize({560, 150});
    auto* built = YKListNode::create();
    built->setContentSize({560, 150});
    // The creator makes the content when the row is first needed, not when it is set here.
    built->setCreator([this](YKListNode* node) { node->addChild(readRow(), 0, 0); });
    auto* later = YKListNode::create();
    later->setContentSize({560, 150});
    later->setCreator([this](YKListNode* node) { node->addChild(readRow(), 0, 0); });
    list->appendChild(built);
    list->appendChild(later);
    // Showing this row makes it build its four cards. The other has none yet, so the walk must
    // count 4, neither failing on the empty row nor building it to reach 8.
    built->setVisible(true);
    int cards = 0;
    itemgrid::forEachCard(*list, [&](Node&) { ++cards; });
    EXPECT_EQ(cards, 4);
}

} // namespace
