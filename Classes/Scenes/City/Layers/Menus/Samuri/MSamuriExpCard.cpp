/*
 * Lists the experience cards the player owns, marks the picked ones in the grid and the strip, and
 * sums the experience they would give. Rows, strip entries and the sum are read from the player
 * state and the item tables whenever they are built, and each button carries its item id as user
 * object. Both ways of using cards meet in send, which puts one request under the overlay and
 * leaves the reply to play the success or report the failure. On leaving, the menu opens the
 * chooser again in its former parent.
 */
#include "Scenes/City/Layers/Menus/Samuri/MSamuriExpCard.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Scenes/City/Layers/Menus/Vassal/MVassalList.h"
#include "UIExt/YKListNode.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;
using namespace pick_grid;

DECLARE_MENU(MSamuriExpCard);

namespace {

/// The item type of an experience card.
constexpr const char* kExpCardType = "7";
/// The strip entries over which a confirmed use plays its sparks.
constexpr std::size_t kConfirmEffects = 2;

// Two lookups: the owned item's id leads to its "iid", and that to the row in the item table,
// where type, picture, rarity and "exchange" are kept.
const Value& templateOfItem(const std::string& itemUid)
{
    return DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_itemTable["base"]["base"],
                                       playerState()["item"][itemUid]["iid"].getString());
}

/// The card's icon on the button and its rarity frame beside it.
void showCard(MenuItem* button, Node& holder, const Value& row)
{
    // The cast gives null for a null button as well as for another kind of button, so callers may
    // pass what they found unchecked; the rarity frame is set either way.
    if (auto* image = dynamic_cast<MenuItemImage*>(button)) {
        const std::string file = fileNameForId("item/", row["image"]["imageicon"].getString());
        Sprite* icon = file.empty() ? nullptr : Sprite::create(getUpgradablePathFromRelativePath(file));
        if (!icon)
            icon = Sprite::create("missing-texture.png");
        if (icon)
            image->setNormalImage(icon);
    }
    if (auto* frame = holder.childByTag<Sprite>(kTagRarity)) {
        // The sheet is added before the frame is named, since the name is looked up among the
        // loaded sheets.
        SpriteFrameCache::shared().addSheet(samuri::kListFrames);
        frame->setFrameName(samuri::listFrame(row["equip"]["rare"].getString(), DatModule::sharedDatModule()->getPostfix()));
        frame->setVisible(true);
    }
}

} // namespace

void MSamuriExpCard::bind(Binder& file)
{
    FeedMenu::bind(file);
    BIND_BUTTON(file, MSamuriExpCard, onButtonConfirm);
    BIND_BUTTON(file, MSamuriExpCard, onOneButton);
}

void MSamuriExpCard::onExit()
{
    Layer::onExit();
    Node* former = parent();
    if (isLeavingWithParent(*this) || !former)
        return;
    // Back to the chooser, still choosing for experience cards.
    if (auto* chooser = readMenu<MVassalList>(former)) {
        // The mode is attached before the chooser is shown, so that it is there by the time the
        // chooser enters.
        chooser->setUserObject(make<ItemId>(MVassalList::kExpCardMode));
        showMenu(former, chooser);
    }
}

std::vector<std::string> MSamuriExpCard::cards() const
{
    std::vector<std::string> ids;
    const Value& items = playerState()["item"];
    if (!items.isObject())
        return ids;
    // The type is compared as text: an item whose row says "7" is taken, one that says "2" is
    // passed over.
    for (const auto& [uid, item] : items.getObject())
        if (item.isObject() && templateOfItem(uid)["type"].getString() == kExpCardType)
            ids.push_back(uid);
    return ids;
}

void MSamuriExpCard::revalidateSamuriList()
{
    const Size rowSize = sorted_list::rowSizeOf(kRowFile, this);
    // Each row comes back through onListNodeCreate, which fills its slots from the ids the row
    // holds.
    pick_grid::fillRows(*m_pVListSamuri, cards(), rowSize, [this](YKListNode* row) { onListNodeCreate(row); });
}

void MSamuriExpCard::onListNodeCreate(YKListNode* row)
{
    Node* content = sorted_list::readRowFile(kRowFile, this);
    if (!content)
        return;
    row->addChild(content, 0, 0);
    // The picks are read anew for each row, so the marks survive a rebuild of the list.
    const std::vector<std::string> chosen = picked();
    for (int index = 0; index < pick_grid::kSlotsPerRow; ++index) {
        Node* slot = content->childByTag(index);
        if (!slot)
            continue;
        const std::string itemUid = pick_grid::slotId(*row, index);
        const Value& item = playerState()["item"][itemUid];
        // Hides the slots past the last card and those whose item has left the state. With three
        // slots to a row, seven cards fill two rows and leave two slots of the third hidden.
        slot->setVisible(!itemUid.empty() && item.isObject());
        if (!slot->isVisible())
            continue;
        MenuItem* button = slotButton(*slot);
        showCard(button, *slot, templateOfItem(itemUid));
        if (button) {
            button->setUserObject(make<ItemId>(itemUid));
            button->setHandler("onButtonSelected", [this](Node* sender) { onButtonSelected(sender); });
        }
        if (auto* count = slot->childByTag<Label>(kTagSlotLabel))
            count->setText(std::to_string(item["num"].getInt64()));
        if (Node* mark = pickedMark(*slot))
            mark->setVisible(std::ranges::count(chosen, itemUid) > 0);
    }
}

// Returns null if the entry's file can't be read. Pressing the entry takes its card out of the
// strip again.
Node* MSamuriExpCard::stripEntry(const std::string& itemUid)
{
    Node* entry = sorted_list::readRowFile(kEntryFile, this);
    if (!entry)
        return nullptr;
    if (auto* level = entry->childByTag<Label>(kTagEntryLevel))
        level->setText("Lv." + std::to_string(playerState()["item"][itemUid]["lv"].getInt64()));
    MenuItem* button = entryButton(*entry);
    showCard(button, *entry, templateOfItem(itemUid));
    if (button) {
        button->setUserObject(make<ItemId>(itemUid));
        button->setHandler("onButtonRemoved", [this](Node* pressed) { onButtonRemoved(pressed); });
    }
    return entry;
}

// Adds one "exchange" for each picked id, whatever number of that item is owned: picks worth 100
// and 500 show 600, and no picks show 0.
void MSamuriExpCard::revalidateMergingResult()
{
    long sum = 0;
    for (const std::string& itemUid : picked())
        sum += DatModuleUtil::intOf(templateOfItem(itemUid)["exchange"]);
    showGain(sum);
}

void MSamuriExpCard::onButtonConfirm()
{
    if (const std::vector<std::string> chosen = picked(); !chosen.empty())
        send(chosen, false);
}

// Ignores the picks and sends every experience card owned; with none owned, no request goes out.
void MSamuriExpCard::onOneButton()
{
    const std::vector<std::string> owned = cards();
    if (!owned.empty())
        send(owned, true);
}

// The request has the same form for both buttons; the flag merely chooses which handler gets the
// reply.
void MSamuriExpCard::send(const std::vector<std::string>& chosen, bool all)
{
    sendUnderOverlay({{"backpack.use_expcard", {pick_grid::materials(chosen), Value(_uid)},
                       [this, all](const Reply& reply) {
                           all ? onOneSamuraiExpCardHttpComplete(reply) : onSamuraiExpCardHttpComplete(reply);
                       },
                       ownOverlay()}});
}

void MSamuriExpCard::onSamuraiExpCardHttpComplete(const Reply& reply)
{
    // The state has taken the reply already.
    reply.succeeded() ? playSuccess(false, kConfirmEffects, runAt()) : failed(reply);
}

Vec2 MSamuriExpCard::runAt() const
{
    // The position is relative to the background's own parent, so that parent goes along for the
    // conversion into the effects view.
    return pick_grid::inEffects(*_effects, m_pSpriteRareBg->parent(), m_pSpriteRareBg->position());
}

// Differs from the handler of picked cards in the flag given to playSuccess.
void MSamuriExpCard::onOneSamuraiExpCardHttpComplete(const Reply& reply)
{
    reply.succeeded() ? playSuccess(true, kConfirmEffects, runAt()) : failed(reply);
}
