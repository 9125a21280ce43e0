#include "Scenes/City/Layers/Menus/Samuri/SamuraiPicks.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/SortedList.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

namespace samurai_picks {
namespace {

constexpr int kTagSelected = 2, kTagBusy = 3, kTagSlotMenu = 4, kTagSlotButton = 5, kTagSlotLevel = 6, kTagRarity = 26;
constexpr int kTagEntryMenu = 1, kTagEntryButton = 2, kTagEntryLevel = 3;

MenuItem* slotButton(Node& slot)
{
    Node* menu = slot.childByTag(kTagSlotMenu);
    return menu ? menu->childByTag<MenuItem>(kTagSlotButton) : nullptr;
}

/// A head icon on a button's normal image, or the stand-in picture when there is none.
void showHead(MenuItem* button, const std::string& templateId)
{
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
    if (auto* frame = holder.childByTag<Sprite>(kTagRarity); frame && samuri::templateRow(templateId).isObject()) {
        frame->setFrameName(samuri::listFrame(samuri::rarityOf(templateId), DatModule::sharedDatModule()->getPostfix()));
        frame->setVisible(true);
    }
}

} // namespace

MenuItem* entryButton(Node& entry)
{
    Node* menu = entry.childByTag(kTagEntryMenu);
    return menu ? menu->childByTag<MenuItem>(kTagEntryButton) : nullptr;
}

std::string idOf(const Node* button)
{
    const auto* id = button ? dynamic_cast<const ItemId*>(button->userObject()) : nullptr;
    return id ? id->text : std::string();
}

void fillRow(YKListNode& row, Ref* owner, const std::vector<std::string>& picked, const Tapped& onSelected)
{
    Node* content = sorted_list::readRowFile(kRowFile, owner);
    if (!content)
        return;
    row.addChild(content, 0, 0);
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
        if (button && busy)
            button->setEnabled(false);
        if (Node* mark = slot->childByTag(kTagSelected))
            mark->setVisible(std::ranges::count(picked, uid) > 0);
        if (auto* level = slot->childByTag<Label>(kTagSlotLevel))
            level->setText("Lv." + std::to_string(entry["lv"].getInt64()));
        showRarity(*slot, templateId);
    }
}

Node* slotOf(Node* button)
{
    return button && button->parent() ? button->parent()->parent() : nullptr;
}

Node* pickedMark(Node& slot)
{
    return slot.childByTag(kTagSelected);
}

void addToStrip(YKHList& strip, const std::string& uid, Ref* owner, const Tapped& onRemoved)
{
    Node* entry = sorted_list::readRowFile(kEntryFile, owner);
    if (!entry)
        return;
    const Value& record = samuri::record(uid);
    if (auto* level = entry->childByTag<Label>(kTagEntryLevel))
        level->setText("Lv." + std::to_string(record["lv"].getInt64()));
    if (MenuItem* button = entryButton(*entry)) {
        showHead(button, record["sid"].getString());
        button->setUserObject(make<ItemId>(uid));
        button->setHandler("onButtonRemoved", onRemoved);
    }
    showRarity(*entry, record["sid"].getString());
    pick_grid::pushFront(strip, entry);
}

void unpick(YKHList& strip, YKVList& grid, const std::string& uid)
{
    pick_grid::removeFromStrip(strip, uid, entryButton);
    for (Node* row : sorted_list::rows(grid)) {
        Node* content = sorted_list::contentOf(*row);
        for (int index = 0; content && index < pick_grid::kSlotsPerRow; ++index) {
            if (pick_grid::slotId(*row, index) != uid)
                continue;
            Node* slot = content->childByTag(index);
            if (MenuItem* button = slot ? slotButton(*slot) : nullptr)
                button->setEnabled(true);
            if (Node* mark = slot ? pickedMark(*slot) : nullptr)
                mark->setVisible(false);
        }
    }
}

std::vector<std::string> picked(const YKHList& strip)
{
    return pick_grid::stripIds(strip, entryButton);
}

bool stripHasEntries(const YKHList& strip)
{
    return strip.getContentPane() && !strip.getContentPane()->children().empty();
}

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

void playStripEffects(NUIEffectsView& effects, const YKHList& strip, std::size_t count)
{
    Node* pane = strip.getContentPane();
    if (!pane)
        return;
    const Vec2 at = strip.position();
    const Size size = strip.contentSize();
    for (std::size_t position = 0; position < count && position < pane->children().size(); ++position) {
        const float width = pane->children()[position]->contentSize().width;
        effects.playSwfAnim(kEffect, {at.x + (float(position) + 0.5f) * width, at.y + size.height / 2},
                            NUIEffectsView::kBlendLighten, "fx" + std::to_string(position + 1), false, 1.0f, false, 0);
    }
}

void forget(const Value& materials)
{
    Value gone;
    for (const auto& [key, uid] : materials.getObject())
        if (uid.isString())
            gone.member("samuri").member(uid.getString()) = Value();
    if (!gone.isNull())
        DatModule::updateUserDataServer(DatModule::sharedDatModule()->_userDataServer, gone);
}

} // namespace samurai_picks
