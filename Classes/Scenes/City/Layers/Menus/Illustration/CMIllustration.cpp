/*
 * Shows the book of samurai as pages of columns and tracks which collected ones are still new.
 * onEnter numbers the entries that belong in the book, and that number n decides column, page and
 * printed number alike. _newPerPage counts the new entries per page and drives the next button,
 * which jumps to the next page holding one. Opening a new entry asks the server to clear its mark,
 * and the reply lowers the count. When _newCollects holds samurai just drawn, the book opens at
 * the first of them that is new, and closing it returns to the store.
 */
#include "Scenes/City/Layers/Menus/Illustration/CMIllustration.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Illustration/MIllustrationInfo.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"

#include <cstdlib>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMIllustration);

namespace {

constexpr int kTagMenu = 1, kTagButton = 2, kTagPicture = 3, kTagNumber = 4, kTagName = 5, kTagNew = 6;
constexpr int kEntriesPerPage = CMIllustration::kColumnsPerPage * CMIllustration::kEntriesPerColumn;
constexpr float kNameWidth = 92;

const Value& collects()
{
    return DatModule::sharedDatModule()->_userDataServer["samurai_collect"];
}

const Value& tableRows()
{
    return DatModule::sharedDatModule()->_samuriTable["base"]["base"];
}

// Compares as numbers, since as text "9" would come after "100". An ID that does not start with a
// number reads as 0 and is let in.
bool inBook(const Value& row)
{
    return std::atoi(row["ID"].getString().c_str()) <= CMIllustration::kHighestEntryId;
}

MenuItem* buttonOf(Node& entry)
{
    Node* menu = entry.childByTag(kTagMenu);
    return menu ? menu->childByTag<MenuItem>(kTagButton) : nullptr;
}

// Reads the text tied to a node: for a column the number of its first entry, for a button its
// collect key. Empty for a null node or one that carries no ItemId, as with samurai not yet
// collected.
std::string idOf(const Node* node)
{
    const auto* id = node ? dynamic_cast<const ItemId*>(node->userObject()) : nullptr;
    return id ? id->text : std::string();
}

// Swings between two slightly different sizes in a cycle of half a second, without end.
void pulse(Node& mark)
{
    mark.runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.25f, 1.159f, 1.634f), ScaleTo::create(0.25f, 1.22f, 1.72f)})));
}

} // namespace

// Collected samurai are stored under keys of their own, with the template's ID in "sid", so this
// searches them one by one. An empty result means not collected.
std::string collectKeyOf(const Value& all, const std::string& templateId)
{
    for (const auto& [key, entry] : all.getObject())
        if (entry["sid"].getString() == templateId)
            return key;
    return {};
}

std::string CMIllustration::statistics(int collected, int entries)
{
    // Whole-number division rounds down: 7 of 30 gives 23, so 100% appears only when none is
    // missing. An empty book gives 0 instead of dividing by zero.
    const int share = entries > 0 ? collected * 100 / entries : 0;
    return std::to_string(collected) + "/" + std::to_string(entries) + "(" + std::to_string(share) + "%)";
}

void CMIllustration::bind(Binder& file)
{
    BIND_MEMBER(file, m_pHListItems);
    BIND_MEMBER(file, m_pLabelStatistics);
    BIND_MEMBER(file, m_pMenuItemNext);
    BIND_BUTTON(file, CMIllustration, onDoNothing);
    BIND_BUTTON(file, CMIllustration, onButtonCloseForm);
    BIND_BUTTON(file, CMIllustration, onButtonNext);
}

void CMIllustration::onLoaded()
{
    m_pHListItems->setIsClippingEnabled(true);
}

// Returns positions in the table's array, not IDs. onEnter and onCreate use them on that same
// array.
std::vector<std::size_t> CMIllustration::entries() const
{
    std::vector<std::size_t> found;
    const JsonBox::Array& rows = tableRows().getArray();
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (inBook(rows[index]))
            found.push_back(index);
    return found;
}

void CMIllustration::onEnter()
{
    Layer::onEnter();
    _entries = entries();
    // Measured once from the column file, so that columns have their size before their content is
    // built.
    const Size columnSize = sorted_list::rowSizeOf(kColumnFile, this);
    const JsonBox::Array& rows = tableRows().getArray();
    int collected = 0;
    int firstPage = -1;
    _newPerPage.clear();
    for (std::size_t n = 0; n < _entries.size(); ++n) {
        // Starts a column at each multiple of kEntriesPerColumn; with two per column, n = 6 opens
        // column 3. The user object tells onCreate where to start, and the tag lets
        // onSamuriCollectShow work out the page.
        if (n % kEntriesPerColumn == 0) {
            YKListNode* column = YKListNode::create();
            column->setContentSize(columnSize);
            column->setCreator([this](YKListNode* built) { onCreate(built); });
            column->setUserObject(make<ItemId>(std::to_string(n)));
            column->setTag(int(n / kEntriesPerColumn));
            m_pHListItems->appendChild(column);
        }
        const std::string& templateId = rows[_entries[n]]["ID"].getString();
        const std::string key = collectKeyOf(collects(), templateId);
        const std::size_t page = n / kEntriesPerPage;
        // Grown for pages without new entries too, so that its size ends up as the number of
        // pages.
        if (_newPerPage.size() <= page)
            _newPerPage.resize(page + 1, 0);
        if (!key.empty()) {
            ++collected;
            if (collects()[key]["is_show"].getInt64() == 1)
                ++_newPerPage[page];
        }
        const std::string drawn = collectKeyOf(_newCollects, templateId);
        // Set once, by the lowest page that holds a drawn samurai still marked new; it stays -1
        // when there is none.
        if (firstPage < 0 && !drawn.empty() && _newCollects[drawn]["is_show"].getInt64() == 1)
            firstPage = int(page);
    }
    m_pLabelStatistics->setText(statistics(collected, int(_entries.size())));
    if (!_newCollects.isObject() || _newCollects.size() == 0) {
        // onButtonNext searches from the page after the current one. Seen from -1 that is page 0,
        // which a start on page 0 would pass over.
        m_pHListItems->scrollToPage(-1);
        onButtonNext();
        return;
    }
    m_pHListItems->scrollToPage(firstPage);
    showNextButtonAfter(firstPage);
}

void CMIllustration::showNextButtonAfter(int page)
{
    bool later = false;
    // A page of -1 starts the search at 0. With counts 0, 2, 0, 1 the button shows after page 1
    // and hides after page 3.
    for (std::size_t index = std::size_t(std::max(page + 1, 0)); index < _newPerPage.size(); ++index)
        later = later || _newPerPage[index] > 0;
    m_pMenuItemNext->setVisible(later);
}

// Fills one column, starting at the entry number stored in its user object. The slots of the
// column file are tagged from 0 upwards.
void CMIllustration::onCreate(YKListNode* column)
{
    Node* content = sorted_list::readRowFile(kColumnFile, this);
    if (!content)
        return;
    SpriteFrameCache::shared().addSheet(samuri::kListFrames);
    const std::size_t first = std::size_t(std::atoi(idOf(column).c_str()));
    const JsonBox::Array& rows = tableRows().getArray();
    int filled = 0;
    for (std::size_t n = first; n < _entries.size() && filled < kEntriesPerColumn; ++n, ++filled) {
        Node* entry = content->childByTag(filled);
        if (!entry)
            continue;
        const Value& row = rows[_entries[n]];
        const std::string& templateId = row["ID"].getString();
        if (auto* name = entry->childByTag<Label>(kTagName))
            fitName(*name, DatModuleUtil::localized(row, "Name"), kNameWidth, kReadableNameScale);
        // The printed number is the place in the book, counted from 1, not the table's ID.
        if (auto* number = entry->childByTag<Label>(kTagNumber))
            number->setText("NO." + std::to_string(n + 1));
        MenuItem* button = buttonOf(*entry);
        if (button)
            button->setHandler("onButtonSelected", [this](Node* sender) { onButtonSelected(sender); });
        const std::string key = collectKeyOf(collects(), templateId);
        auto* picture = entry->childByTag<Sprite>(kTagPicture);
        Node* mark = entry->childByTag(kTagNew);
        if (!key.empty()) {
            if (button) {
                // The collect key goes on the button, where onButtonSelected and the reply's
                // handler read it back.
                button->setUserObject(make<ItemId>(key));
                button->setEnabled(true);
            }
            if (picture)
                showPortrait(*picture, templateId, PortraitSize::Inset);
            const bool fresh = collects()[key]["is_show"].getInt64() == 1;
            if (mark) {
                mark->setVisible(fresh);
                if (fresh)
                    pulse(*mark);
            }
        } else {
            // Without a collect entry the samurai stays unknown: no key, a disabled button and the
            // placeholder picture.
            if (button)
                button->setEnabled(false);
            if (picture)
                picture->setFrameName("ui__illustration__unkown.png");
            if (mark)
                mark->setVisible(false);
        }
    }
    // The last column may run out of entries, leaving its lower slot with the file's own content;
    // that slot is disabled and hidden.
    if (filled < kEntriesPerColumn)
        if (Node* lower = content->childByTag(1)) {
            if (MenuItem* button = buttonOf(*lower))
                button->setEnabled(false);
            lower->setVisible(false);
        }
    column->addChild(content);
}

// Jumps over pages without new entries, and hides the button when no later page has one.
void CMIllustration::onButtonNext()
{
    for (std::size_t page = std::size_t(std::max(m_pHListItems->currentPage() + 1, 0)); page < _newPerPage.size();
         ++page)
        if (_newPerPage[page] > 0) {
            m_pHListItems->scrollToPage(int(page));
            showNextButtonAfter(int(page));
            return;
        }
    m_pMenuItemNext->setVisible(false);
}

void CMIllustration::onButtonSelected(Node* sender)
{
    auto* button = dynamic_cast<MenuItem*>(sender);
    const std::string key = idOf(sender);
    if (!button || key.empty())
        return;
    auto* sheet = readMenu<MIllustrationInfo>(this);
    if (!sheet)
        return;
    sheet->setPosition({0, 0});
    showMenu(this, sheet);
    // Remembered before the request goes out, because the reply has to find this button again.
    _selectedEntry = button;
    sheet->setSid(collects()[key]["sid"].getString());
    // "is_show" is 1 while the entry is new, so the server is told only about entries still
    // marked.
    if (collects()[key]["is_show"].getInt64() == 1)
        ask(this, &CMIllustration::onSamuriCollectShow, "samurai.samurai_collect_show", {Value(key)},
            AskOptions{.overlay = false, .alertOnFailure = false});
}

void CMIllustration::onSamuriCollectShow(const Reply& reply)
{
    MenuItem* button = _selectedEntry.get();
    const Value& changed = reply["base_data"]["samurai_collect"];
    if (!button || !changed.isObject() || changed.size() == 0)
        return;
    // Looks at the first changed entry alone. If another button has been selected in the meantime
    // the keys differ, and the reply changes nothing here.
    const auto& [key, entry] = *changed.getObject().begin();
    if (key != idOf(button))
        return;
    // The button stands in its menu, in its entry, in the column's file, in the column.
    Node* entryNode = button->parent() ? button->parent()->parent() : nullptr;
    if (Node* mark = entryNode ? entryNode->childByTag(kTagNew) : nullptr)
        mark->setVisible(entry["is_show"].getInt64() != 0);
    Node* column = entryNode && entryNode->parent() ? entryNode->parent()->parent() : nullptr;
    if (!column)
        return;
    // The tag is the column's number: with four columns per page, column 9 lies on page 2. The
    // check below keeps the count from dropping under zero.
    const auto page = std::size_t(column->tag() / kColumnsPerPage);
    if (page < _newPerPage.size() && _newPerPage[page] > 0)
        --_newPerPage[page];
}

void CMIllustration::onButtonCloseForm()
{
    // The parent is fetched first, because the store opens on it; removal comes last, as it may
    // end this object's life.
    Node* target = parent();
    // Opened after a draw, the catalogue hands the screen back to the store's samurai draws.
    if (_newCollects.isObject() && _newCollects.size() > 0 && target)
        if (CMStore* store = CMStore::openOn(target, CMStore::kTabSamuri, kPlaceMenu); store && !_shareSamuriSid.empty())
            store->onSamuriShare(_shareSamuriSid);
    removeFromParent();
}
