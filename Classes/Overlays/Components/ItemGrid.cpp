/*
 * Reads rows of item cards, fills them and finds them again by child tag. A card keeps no record
 * of its own: its id travels as the user object of its button, so a tap handler goes from button
 * to card with cardOfButton and then to the id with cardId. Lookups that find no child yield null
 * or an empty id, and the setters then leave the card as it is.
 */
#include "Overlays/Components/ItemGrid.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/Menus.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;

namespace itemgrid {

namespace {

constexpr const char* kSheet = "ui/programmable.plist";

void setText(const Node& card, int tag, const std::string& text)
{
    if (auto* label = card.childByTag<Label>(tag)) {
        label->setText(text);
        label->setVisible(true);
    }
}

} // namespace

Node* readRow(Ref* owner)
{
    SpriteFrameCache::shared().addSheet(kSheet);
    Node* row = readMenuFile(kRowFile, owner);
    // The reader centres what it reads; a row stands where its list puts it.
    if (row)
        row->setPosition({});
    return row;
}

Node* card(const Node& row, int index)
{
    // The range check keeps other tags from returning a child of the row that is no card.
    return index >= 0 && index < kCardsPerRow ? row.childByTag(index) : nullptr;
}

MenuItem* cardButton(const Node& card)
{
    const Node* menu = card.childByTag(kTagMenu);
    return menu ? menu->childByTag<MenuItem>(kTagButton) : nullptr;
}

Node* cardOfButton(const Node* button)
{
    // The type check comes first because any other node also has a parent, which would be taken
    // for the menu.
    if (!button || !dynamic_cast<const MenuItem*>(button))
        return nullptr;
    Node* menu = button->parent();
    return menu ? menu->parent() : nullptr;
}

std::string cardId(const Node& card)
{
    const MenuItem* button = cardButton(card);
    const auto* id = button ? dynamic_cast<const ItemId*>(button->userObject()) : nullptr;
    return id ? id->text : std::string();
}

void setCardId(Node& card, const std::string& id, std::function<void(Node*)> onTap)
{
    MenuItem* button = cardButton(card);
    if (!button)
        return;
    // A new id object replaces the old one, so a card can be given another item later.
    button->setUserObject(make<ItemId>(id));
    // Without onTap the button keeps the handler it has, such as the one bound when the row file
    // was read.
    if (onTap)
        button->setHandler(kSelector, std::move(onTap));
}

bool isMarked(const Node& card)
{
    // A card without a marker counts as not marked.
    const Node* marker = card.childByTag(kTagMarker);
    return marker && marker->isVisible();
}

void setMarked(Node& card, bool marked)
{
    if (Node* marker = card.childByTag(kTagMarker))
        marker->setVisible(marked);
}

const Value& itemTemplate(const std::string& templateId)
{
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, templateId);
}

// Adds the picture and badge as children of the frame and removes none, so a second call on the
// same card lays new ones over the old.
void setItemPicture(Node& card, const Value& row, int evolutionLevel)
{
    auto* frame = card.childByTag<Sprite>(kTagFrame);
    if (!frame)
        return;
    frame->setVisible(true);
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSheet(kSheet);
    const std::string& icon = row["image"]["imageicon"].getString();
    // Returning here also skips the rarity frame and the evolution badge; the frame keeps the
    // image it had.
    if (icon.empty() || icon == "0")
        return;
    SpriteFrame* rarity = frames.find("item___rare" + row["equip"]["rare"].getString() + ".png");
    frame->setFrame(rarity ? rarity : frames.frame("item___rare0.png"));
    // The icon name goes through the id check, so a refused one gives an empty file name and no
    // picture, while the rarity frame still shows.
    const std::string file = fileNameForId("item/", icon);
    if (Sprite* picture = file.empty() ? nullptr : Sprite::create(getUpgradablePathFromRelativePath(file))) {
        // Anchored at its corner, as every card builds it, and placed so that it sits in the frame's middle.
        picture->setAnchor({0, 0});
        const Size room = frame->contentSize();
        const Size size = picture->contentSize();
        // With the anchor at the corner, half the spare room on each axis centres the picture: a
        // frame 100 wide and a picture 80 wide give x = 10. A picture larger than the frame gets a
        // negative offset and overhangs evenly.
        picture->setPosition({(room.width - size.width) / 2, (room.height - size.height) / 2});
        frame->addChild(picture);
    }
    if (evolutionLevel > 0)
        if (Sprite* badge =
                Sprite::createWithFrameName("ui_evolution_level_" + std::to_string(evolutionLevel) + ".png")) {
            badge->setPosition(frame->localBounds().center());
            frame->addChild(badge);
        }
}

// The count is written and shown whatever its value, 0 and 1 included, so a caller that wants no
// count hides the label afterwards.
void fillItemCard(Node& card, const ItemCard& item, std::function<void(Node*)> onTap)
{
    const Value& row = itemTemplate(item.templateId);
    setCardId(card, item.id, std::move(onTap));
    setItemPicture(card, row, item.evolutionLevel);
    setText(card, kTagName, DatModuleUtil::localized(row, "name"));
    setText(card, kTagLevel, "Lv." + std::to_string(item.level));
    setText(card, kTagCount, std::to_string(item.count));
}

void hideCardsFrom(Node& row, int first)
{
    // A negative start counts as 0. With first = 2, cards 2 and 3 are hidden; with 4 or more, none
    // is.
    for (int i = std::max(first, 0); i < kCardsPerRow; ++i)
        if (Node* found = card(row, i))
            found->setVisible(false);
}

void forEachCard(const YKVList& list, const std::function<void(Node& card)>& visit)
{
    const Node* pane = list.getContentPane();
    if (!pane)
        return;
    for (const RefPtr<Node>& child : pane->children()) {
        const Node* row = child.get();
        // A lazy row only wraps the real row, so the cards are looked up one level deeper, in its
        // child tagged 0. That child can be missing even in a built row, hence the null check that
        // follows.
        if (const auto* lazy = dynamic_cast<const YKListNode*>(row)) {
            if (!lazy->isBuilt())
                continue;
            row = lazy->childByTag(0);
        }
        if (!row)
            continue;
        for (int i = 0; i < kCardsPerRow; ++i)
            if (Node* found = card(*row, i))
                visit(*found);
    }
}

} // namespace itemgrid
