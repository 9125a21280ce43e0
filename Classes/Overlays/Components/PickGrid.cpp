/*
 * Turns a flat list of candidate ids into lazy grid rows and keeps a strip of picked entries
 * beside it. An id travels as text: fillRows packs up to three into a row's user object, slotId
 * cuts one back out, and buttons carry it as an ItemId that idOf reads. No separate list of picks
 * is kept here, so stripIds reads them back from the strip's entries and unpick matches by id in
 * both places. Changes to the strip rebuild it from a copied list of its entries.
 */
#include "Overlays/Components/PickGrid.h"

#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Modules/ItemId.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/SortedList.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using namespace engine;

namespace pick_grid {

void fillRows(YKVList& list, const std::vector<std::string>& ids, Size rowSize, const Creator& creator)
{
    list.clear();
    // Seven ids give three rows, holding 3, 3 and 1. Nothing separates them in the joined text, so
    // an id that isn't kIdLength long would shift those after it in its row.
    for (std::size_t first = 0; first < ids.size(); first += kSlotsPerRow) {
        std::string joined;
        for (std::size_t index = first; index < ids.size() && index < first + kSlotsPerRow; ++index)
            joined += ids[index];
        YKListNode* row = YKListNode::create();
        row->setContentSize(rowSize);
        row->setCreator(creator);
        row->setUserObject(make<ItemId>(std::move(joined)));
        list.appendChild(row);
    }
}

std::string slotId(const Node& row, int slot)
{
    const auto* ids = dynamic_cast<const ItemId*>(row.userObject());
    // Slot 2 starts at character 48 and needs a text of at least 72, so a row that joins two ids
    // (48) gives an empty id for it.
    const std::size_t start = std::size_t(slot) * kIdLength;
    if (!ids || slot < 0 || ids->text.size() < start + kIdLength)
        return {};
    return ids->text.substr(start, kIdLength);
}

MenuItem* slotButton(Node& slot)
{
    Node* menu = slot.childByTag(kTagSlotMenu);
    return menu ? menu->childByTag<MenuItem>(kTagSlotButton) : nullptr;
}

MenuItem* entryButton(Node& entry)
{
    Node* menu = entry.childByTag(kTagEntryMenu);
    return menu ? menu->childByTag<MenuItem>(kTagEntryButton) : nullptr;
}

Node* slotOf(Node* button)
{
    return button && button->parent() ? button->parent()->parent() : nullptr;
}

Node* pickedMark(Node& slot)
{
    return slot.childByTag(kTagPicked);
}

std::string idOf(const Node* button)
{
    const auto* id = button ? dynamic_cast<const ItemId*>(button->userObject()) : nullptr;
    return id ? id->text : std::string();
}

namespace {

// The copies hold references, so that the entries outlive the strip.clear() that callers do before
// appending them again.
std::vector<RefPtr<Node>> entries(const YKHList& strip)
{
    std::vector<RefPtr<Node>> found;
    if (Node* pane = strip.getContentPane())
        for (const auto& child : pane->children())
            found.emplace_back(child.get());
    return found;
}

} // namespace

std::vector<std::string> stripIds(const YKHList& strip, const ButtonOf& buttonOf)
{
    std::vector<std::string> ids;
    for (const RefPtr<Node>& entry : entries(strip))
        if (const std::string id = idOf(buttonOf(*entry)); !id.empty())
            ids.push_back(id);
    return ids;
}

void pushFront(YKHList& strip, Node* entry)
{
    const std::vector<RefPtr<Node>> before = entries(strip);
    strip.clear();
    strip.appendChild(entry);
    for (const RefPtr<Node>& old : before) {
        old->setPosition({0, 0});
        strip.appendChild(old.get());
    }
}

void removeFromStrip(YKHList& strip, const std::string& id, const ButtonOf& buttonOf)
{
    const std::vector<RefPtr<Node>> before = entries(strip);
    Node* pane = strip.getContentPane();
    // Read before the strip is cleared and put back after the last append, so that the rebuild
    // doesn't lose the scroll.
    const Vec2 scrolled = pane ? pane->position() : Vec2{};
    strip.clear();
    // An entry without a button or id reads as empty, so it stays unless the id sought is empty
    // too.
    for (const RefPtr<Node>& entry : before)
        if (idOf(buttonOf(*entry)) != id) {
            entry->setPosition({0, 0});
            strip.appendChild(entry.get());
        }
    if (pane)
        pane->setPosition(scrolled);
}

void rewindStrip(YKHList& strip)
{
    if (Node* pane = strip.getContentPane())
        pane->runAction(MoveTo::create(0.33f, {0, 0}));
}

void unpick(YKHList& strip, YKVList& grid, const std::string& id)
{
    removeFromStrip(strip, id, entryButton);
    for (Node* row : sorted_list::rows(grid)) {
        Node* content = sorted_list::contentOf(*row);
        // Rows without content are passed over. The search goes on after a match, so each built
        // slot with that id is enabled again and loses its mark.
        for (int index = 0; content && index < kSlotsPerRow; ++index) {
            Node* slot = slotId(*row, index) == id ? content->childByTag(index) : nullptr;
            if (MenuItem* button = slot ? slotButton(*slot) : nullptr)
                button->setEnabled(true);
            if (Node* mark = slot ? pickedMark(*slot) : nullptr)
                mark->setVisible(false);
        }
    }
}

void playStripEffects(NUIEffectsView& effects, const YKHList& strip, std::size_t count)
{
    Node* pane = strip.getContentPane();
    if (!pane)
        return;
    const Vec2 at = strip.position();
    const Size size = strip.contentSize();
    for (std::size_t position = 0; position < count && position < pane->children().size(); ++position) {
        // The sum takes the entries to be equally wide: with the strip at x 10 and entries 80
        // wide, the third effect is centred at 10 + 2.5 * 80 = 210.
        const float width = pane->children()[position]->contentSize().width;
        // The strip stands in the menu's window; the sparks play over the menu.
        const Vec2 over = inEffects(effects, strip.parent(),
                                    {at.x + (float(position) + 0.5f) * width, at.y + size.height / 2});
        effects.playSwfAnim(kEffect, over, NUIEffectsView::kBlendLighten, "fx" + std::to_string(position + 1),
                            false, 1.0f, false, 0);
    }
}

Vec2 inEffects(const NUIEffectsView& effects, const Node* from, Vec2 local)
{
    return from ? effects.convertToNode(from->convertToWorld(local)) : local;
}

JsonBox::Value materials(const std::vector<std::string>& ids)
{
    JsonBox::Value object;
    object.makeObject();
    for (std::size_t index = 0; index < ids.size(); ++index)
        object.member(std::to_string(index)) = ids[index];
    return object;
}

void afterSuccess(Node& menu, std::function<void()> then)
{
    menu.scheduleOnce("pick_grid.success", kSuccessSeconds, std::move(then));
}

} // namespace pick_grid
