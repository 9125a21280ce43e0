#include "Overlays/Components/PickGrid.h"

#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Modules/ItemId.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using namespace engine;

namespace pick_grid {

void fillRows(YKVList& list, const std::vector<std::string>& ids, Size rowSize, const Creator& creator)
{
    list.clear();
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
    const std::size_t start = std::size_t(slot) * kIdLength;
    if (!ids || slot < 0 || ids->text.size() < start + kIdLength)
        return {};
    return ids->text.substr(start, kIdLength);
}

namespace {

std::string idOf(const Node* node)
{
    const auto* id = node ? dynamic_cast<const ItemId*>(node->userObject()) : nullptr;
    return id ? id->text : std::string();
}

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
    const Vec2 scrolled = pane ? pane->position() : Vec2{};
    strip.clear();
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
