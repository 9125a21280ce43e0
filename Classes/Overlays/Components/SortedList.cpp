/*
 * Keeps a lazy list's order apart from its row nodes: ids are sorted highest first, then laid onto
 * the rows by tag, and the direction only changes the end they are read from. A row carries its id
 * as its user object, so the lookups by id walk the rows instead of a separate index. The
 * selection is likewise read from whichever highlight shows. Rows must be appended before ids can
 * be assigned to them.
 */
#include "Overlays/Components/SortedList.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/Settings.h"
#include "Modules/ItemId.h"
#include "Overlays/Components/Menus.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using namespace engine;

SortSettings::SortSettings(std::string prefix_) : prefix(std::move(prefix_))
{
    const Settings& settings = Settings::shared();
    ascending = settings.getBool(prefix + ".ascending", false);
    const int stored = settings.getInt(prefix + ".order", int(SortOrder::Rarity));
    // The stored number is checked before the cast: 2 is taken as Default, while 7 or -1 falls
    // back to Rarity.
    order = stored >= 0 && stored <= int(SortOrder::Default) ? SortOrder(stored) : SortOrder::Rarity;
}

void SortSettings::save() const
{
    Settings& settings = Settings::shared();
    settings.setBool(prefix + ".ascending", ascending);
    settings.setInt(prefix + ".order", int(order));
    settings.flush();
}

void sortIds(std::vector<std::string>& ids, SortOrder order, const SortKeys& keys)
{
    if (order == SortOrder::Default)
        return;
    const auto& key = order == SortOrder::Level ? keys.level : keys.rarity;
    // A list that supplies no function for the chosen key keeps its default order.
    if (!key)
        return;
    // Each key is read once: the rarity is a lookup in the template table.
    std::vector<std::pair<long, std::string>> keyed;
    keyed.reserve(ids.size());
    for (std::string& id : ids)
        keyed.emplace_back(key(id), std::move(id));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        ids[i] = std::move(keyed[i].second);
}

namespace sorted_list {

void appendRows(YKVList& list, std::size_t count, Size rowSize, const Creator& creator)
{
    for (std::size_t index = 0; index < count; ++index) {
        YKListNode* row = YKListNode::create();
        row->setContentSize(rowSize);
        row->setTag(int(index));
        row->setCreator(creator);
        list.appendChild(row);
    }
}

Node* readRowFile(const std::string& rowFile, Ref* owner)
{
    LoaderLibrary& library = LoaderLibrary::shared();
    MenuRegistry::shared().registerLoaders(library);
    Node* row = SceneFileHelper::readNodeGraphFromFile(rowFile, owner, library);
    if (!row)
        logWarning("{} cannot be read", rowFile);
    return row;
}

Size rowSizeOf(const std::string& rowFile, Ref* owner)
{
    Node* sample = readRowFile(rowFile, owner);
    // An unreadable file gives a zero size, not a failure.
    return sample ? sample->contentSize() : Size{};
}

void assignIds(YKVList& list, const std::vector<std::string>& ids, bool ascending)
{
    const std::size_t count = ids.size();
    for (Node* row : rows(list)) {
        const auto index = std::size_t(row->tag());
        // The tag's sign is tested by itself because a negative tag turns into a huge index in the
        // cast.
        if (row->tag() < 0 || index >= count)
            continue;
        // With three ids, row 0 takes ids[2] when ascending and ids[0] otherwise.
        row->setUserObject(make<ItemId>(ids[ascending ? count - 1 - index : index]));
        if (auto* lazy = dynamic_cast<YKListNode*>(row))
            lazy->invalidate();
    }
}

std::vector<Node*> rows(const YKVList& list)
{
    std::vector<Node*> found;
    if (Node* pane = list.getContentPane())
        for (const auto& child : pane->children())
            found.push_back(child.get());
    // The pane keeps its children in the order they were added, which is the tags' order.
    return found;
}

std::string idOf(const Node& row)
{
    const auto* id = dynamic_cast<const ItemId*>(row.userObject());
    return id ? id->text : std::string();
}

Node* contentOf(const Node& row)
{
    const auto* lazy = dynamic_cast<const YKListNode*>(&row);
    // A row not yet built has no content to look at, so it can't count as selected.
    if (lazy && !lazy->isBuilt())
        return nullptr;
    return row.childByTag(0);
}

Node* selectedRow(const YKVList& list, int highlightTag)
{
    for (Node* row : rows(list))
        if (Node* content = contentOf(*row))
            if (Node* highlight = content->childByTag(highlightTag); highlight && highlight->isVisible())
                return row;
    return nullptr;
}

Node* rowOf(const YKVList& list, const std::string& id)
{
    for (Node* row : rows(list))
        if (idOf(*row) == id)
            return row;
    return nullptr;
}

std::string neighbourOf(const YKVList& list, const std::string& id, int step)
{
    const std::vector<Node*> all = rows(list);
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (idOf(*all[index]) != id)
            continue;
        // The sum is signed so that a step of -1 from row 0 gives -1 and an empty id, with no
        // wrapping round to the last row. Neighbours follow the order on screen, direction
        // included.
        const long next = long(index) + step;
        return next >= 0 && next < long(all.size()) ? idOf(*all[std::size_t(next)]) : std::string();
    }
    return {};
}

} // namespace sorted_list
