/*
 * Fills the pick grid's slots and the strip's entries for samurai, and holds the rules of a
 * one-button pick and of dropping samurai from the player state. fillRow and stripEntry both read
 * a row file, look up the samurai's record by uid and share showHead and showRarity for its
 * picture and frame. Each button carries its uid as an ItemId, so a handler can tell from the
 * sender alone which samurai was tapped. The pick itself stays with the caller, who passes it in.
 */
#include "Scenes/City/Layers/Menus/Samuri/SamuraiPicks.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/SortedList.h"
#include "UIExt/YKListNode.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

namespace samurai_picks {

using namespace pick_grid;

namespace {

/// A head icon on a button's normal image, or the stand-in picture when there is none.
void showHead(MenuItem* button, const std::string& templateId)
{
    // The cast also yields null for a null button, so callers need not check theirs first.
    auto* image = dynamic_cast<MenuItemImage*>(button);
    if (!image)
        return;
    Sprite* head = portraitSprite(templateId, PortraitSize::Head);
    if (!head)
        head = Sprite::create("missing-texture.png");
    if (head)
        image->setNormalImage(head);
}

void showRarity(Node& holder, const std::string& templateId)
{
    // An unknown template leaves the frame exactly as the row file set it.
    if (auto* frame = holder.childByTag<Sprite>(kTagRarity); frame && samuri::templateRow(templateId).isObject()) {
        frame->setFrameName(samuri::listFrame(samuri::rarityOf(templateId), DatModule::sharedDatModule()->getPostfix()));
        frame->setVisible(true);
    }
}

} // namespace

void fillRow(YKListNode& row, Ref* owner, const std::vector<std::string>& picked, const Tapped& onSelected)
{
    Node* content = sorted_list::readRowFile(pick_grid::kRowFile, owner);
    if (!content)
        return;
    row.addChild(content, 0, 0);
    // The sheet has to be there before showRarity picks a frame from it by name.
    SpriteFrameCache::shared().addSheet(samuri::kListFrames);
    for (int index = 0; index < pick_grid::kSlotsPerRow; ++index) {
        Node* slot = content->childByTag(index);
        if (!slot)
            continue;
        const std::string uid = pick_grid::slotId(row, index);
        // A samurai given up a moment ago leaves its slot empty until the grid is built again.
        const Value& entry = samuri::record(uid);
        slot->setVisible(entry.isObject());
        if (!entry.isObject())
            continue;
        const std::string& templateId = entry["sid"].getString();
        MenuItem* button = slotButton(*slot);
        if (button) {
            showHead(button, templateId);
            button->setUserObject(make<ItemId>(uid));
            button->setHandler("onButtonSelected", onSelected);
        }
        const bool busy = !entry["duty"].getString().empty();
        if (Node* mark = slot->childByTag(kTagBusy))
            mark->setVisible(busy);
        // Only a busy samurai is locked; a picked one stays tappable.
        if (button && busy)
            button->setEnabled(false);
        // The mark shows the pick as it was when the row was built; fillRow does not follow later
        // changes.
        if (Node* mark = pickedMark(*slot))
            mark->setVisible(std::ranges::count(picked, uid) > 0);
        if (auto* level = slot->childByTag<Label>(kTagSlotLabel))
            level->setText("Lv." + std::to_string(entry["lv"].getInt64()));
        showRarity(*slot, templateId);
    }
}

Node* stripEntry(const std::string& uid, Ref* owner, const Tapped& onRemoved)
{
    Node* entry = sorted_list::readRowFile(pick_grid::kEntryFile, owner);
    if (!entry)
        return nullptr;
    const Value& record = samuri::record(uid);
    if (auto* level = entry->childByTag<Label>(kTagEntryLevel))
        level->setText("Lv." + std::to_string(record["lv"].getInt64()));
    if (MenuItem* button = entryButton(*entry)) {
        showHead(button, record["sid"].getString());
        button->setUserObject(make<ItemId>(uid));
        button->setHandler("onButtonRemoved", onRemoved);
    }
    showRarity(*entry, record["sid"].getString());
    return entry;
}

// With candidates a, b and c of rarity 2, 4 and 5 and only c picked, the result is a and c. A
// picked uid that is not among the candidates is left out.
std::vector<std::string> oneButtonPick(const std::vector<std::string>& candidates, const std::vector<std::string>& picked)
{
    std::vector<std::string> chosen;
    for (const std::string& uid : candidates) {
        const int rarity = samuri::rarityRank(samuri::rarityOf(samuri::record(uid)["sid"].getString()));
        if (rarity <= kOneButtonRarity || std::ranges::count(picked, uid) > 0)
            chosen.push_back(uid);
    }
    return chosen;
}

void forget(const Value& materials)
{
    Value gone;
    // Materials {"0": "17", "1": "23"} become the patch {"samuri": {"17": null, "23": null}};
    // values that are not text are skipped.
    for (const auto& [key, uid] : materials.getObject())
        if (uid.isString())
            gone.member("samuri").member(uid.getString()) = Value();
    // With no uid found the patch is still null, and the player state is not touched.
    if (!gone.isNull())
        DatModule::updateUserDataServer(DatModule::sharedDatModule()->_userDataServer, gone);
}

} // namespace samurai_picks
