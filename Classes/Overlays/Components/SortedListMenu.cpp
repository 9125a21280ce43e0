/*
 * Ties the sort buttons, the stored settings and the rows of a list menu together. Loading appends
 * empty rows; revalidate then shows the marks, sorts the ids and hands them to the rows, and a
 * change of order or direction goes through it again. The subclass supplies the list, the ids, the
 * keys and the row file, and builds a row through addRowContent. The selection is no field: it is
 * the row whose highlight is visible.
 */
#include "Overlays/Components/SortedListMenu.h"

#include "Engine/Nodes/Sprite.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using namespace engine;

namespace {

void show(Node* content, int tag, bool visible)
{
    // Both a null content and a missing child are passed over, so unbuilt rows and rows without an
    // edge need no check by the caller.
    if (Node* child = content ? content->childByTag(tag) : nullptr)
        child->setVisible(visible);
}

void highlight(Node* content, bool shown)
{
    show(content, SortedListMenu::kTagHighlight, shown);
    show(content, SortedListMenu::kTagHighlightEdge, shown);
}

} // namespace

SortedListMenu::~SortedListMenu()
{
    if (_keepsOrder)
        _sort.save();
}

void SortedListMenu::bind(Binder& file)
{
    BIND_MEMBER(file, m_pSpriteAscending);
    BIND_MEMBER(file, m_pSpriteDescending);
    BIND_MEMBER(file, m_pSpriteOrderLevel);
    BIND_MEMBER(file, m_pSpriteOrderRare);
    BIND_MEMBER(file, m_pSpriteOrderDefault);
    BIND_BUTTON(file, SortedListMenu, onButtonAscending);
    BIND_BUTTON(file, SortedListMenu, onButtonDescending);
    BIND_BUTTON(file, SortedListMenu, onButtonOrderLevel);
    BIND_BUTTON(file, SortedListMenu, onButtonOrderRare);
    BIND_BUTTON(file, SortedListMenu, onButtonOrderDefault);
}

void SortedListMenu::onLoaded()
{
    // The list is dereferenced at once, so list() must already return one here. The rows get no
    // ids in this method; they stay without until revalidate runs.
    YKVList& rows = *list();
    rows.setIsClippingEnabled(true);
    rows.setKnobImage(nullptr);
    const Size rowSize = sorted_list::rowSizeOf(rowFile(), &rows);
    sorted_list::appendRows(rows, ids().size(), rowSize, [this](YKListNode* row) { onListNodeCreate(row); });
}

Node* SortedListMenu::getSelectedItem() const
{
    return sorted_list::selectedRow(*list(), kTagHighlight);
}

std::string SortedListMenu::selectedId() const
{
    Node* row = getSelectedItem();
    return row ? sorted_list::idOf(*row) : std::string();
}

void SortedListMenu::sort(std::vector<std::string>& sorted) const
{
    sorted = ids();
    // The result is highest first even when ascending is chosen; reversing it here as well would
    // cancel the reversal in assignIds.
    sortIds(sorted, _sort.order, sortKeys());
}

void SortedListMenu::revalidate()
{
    m_pSpriteAscending->setVisible(_sort.ascending);
    m_pSpriteDescending->setVisible(!_sort.ascending);
    m_pSpriteOrderLevel->setVisible(_sort.order == SortOrder::Level);
    m_pSpriteOrderRare->setVisible(_sort.order == SortOrder::Rarity);
    m_pSpriteOrderDefault->setVisible(_sort.order == SortOrder::Default);
    std::vector<std::string> sorted;
    sort(sorted);
    sorted_list::assignIds(*list(), sorted, _sort.ascending);
}

Node* SortedListMenu::addRowContent(YKListNode& row)
{
    Node* content = sorted_list::readRowFile(rowFile(), list());
    if (!content)
        return nullptr;
    row.addChild(content, 0, 0);
    // While no highlight shows, the next content built takes it, so a fresh list starts with a
    // selection. Later rows find one and leave it alone.
    if (!getSelectedItem())
        highlight(content, true);
    return content;
}

void SortedListMenu::onSamuriSelected(Node* sender)
{
    select(sender);
}

Node* SortedListMenu::select(Node* sender)
{
    // Clearing every built row first keeps the selection single, since selectedRow returns the
    // first highlight it finds.
    for (Node* row : sorted_list::rows(*list()))
        highlight(sorted_list::contentOf(*row), false);
    // The select button stands in its menu, which stands in the row's content.
    Node* content = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    // A null sender, or one without a parent, leaves nothing highlighted and returns null.
    highlight(content, true);
    return content;
}

void SortedListMenu::setOrder(SortOrder order)
{
    // Choosing the current order again returns early, which spares rebuilding the rows. For the
    // same reason this can't stand in for the first revalidate after loading.
    if (_sort.order == order)
        return;
    _sort.order = order;
    revalidate();
}

void SortedListMenu::setAscending(bool ascending)
{
    if (_sort.ascending == ascending)
        return;
    _sort.ascending = ascending;
    revalidate();
}

void SortedListMenu::onButtonAscending()
{
    setAscending(true);
}

void SortedListMenu::onButtonDescending()
{
    setAscending(false);
}

void SortedListMenu::onButtonOrderLevel()
{
    setOrder(SortOrder::Level);
}

void SortedListMenu::onButtonOrderRare()
{
    setOrder(SortOrder::Rarity);
}

void SortedListMenu::onButtonOrderDefault()
{
    setOrder(SortOrder::Default);
}
