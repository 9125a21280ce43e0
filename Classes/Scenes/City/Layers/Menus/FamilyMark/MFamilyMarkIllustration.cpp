/*
 * Lists the marks of the table in a horizontal list of columns and opens a sheet of details for
 * one that is tapped. onEnter adds light columns that carry only their start index, and the list's
 * creator callback fills each through onColumnCreate. The items there carry the mark's id, which
 * onMarkSelected hands to a new sheet through setMid. Both the book and the sheet read
 * "family_collect" to tell what was collected. On leaving, the book opens the compose menu again
 * if it came from there.
 */
#include "Scenes/City/Layers/Menus/FamilyMark/MFamilyMarkIllustration.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Overlays/Components/SortedList.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MarkRules.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MarkViews.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"

#include <cstdlib>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MFamilyMarkIllustration);
DECLARE_MENU(MFamilyMarkIllustrationInfo);

namespace {

// The menu item lies two levels down, inside the slot's holder; picture, number and name are
// direct children of the slot. kTagIcon belongs to the detail sheet, not to the columns.
constexpr int kTagSlotHolder = 1, kTagSlotItem = 2, kTagPicture = 3, kTagNumber = 4, kTagName = 5;
constexpr int kTagIcon = 1;

const Value& collected()
{
    return DatModule::sharedDatModule()->_userDataServer["family_collect"];
}

// A key that is there with a null value counts as not collected, just like a missing key.
bool isCollected(const std::string& markId)
{
    return collected().contains(markId) && !collected()[markId].isNull();
}

MenuItem* itemOf(Node& slot)
{
    Node* holder = slot.childByTag(kTagSlotHolder);
    return holder ? holder->childByTag<MenuItem>(kTagSlotItem) : nullptr;
}

} // namespace

void MFamilyMarkIllustration::bind(Binder& file)
{
    BIND_MEMBER(file, m_pHListItems);
    BIND_MEMBER(file, m_pLabelStatistics);
    // The empty handler gives the file's button a target, so a tap on it does nothing.
    file.button("onDoNothing", [](Node*) {});
    file.button("onButtonCloseForm", [this](Node*) { closeMenu(this, false); });
}

void MFamilyMarkIllustration::onLoaded()
{
    if (m_pHListItems)
        m_pHListItems->setIsClippingEnabled(true);
}

void MFamilyMarkIllustration::onEnter()
{
    Layer::onEnter();
    const JsonBox::Array& rows = familymark::markRows();
    int count = 0;
    // Counts by the rows of the table, so a collected id that the table does not list is left out
    // and the count cannot exceed the total beside it.
    for (const Value& row : rows)
        count += isCollected(row["id"].getString()) ? 1 : 0;
    // Columns are added only to an empty list, so entering again refreshes the statistics without
    // doubling the columns.
    if (m_pHListItems && m_pHListItems->getContentPane()->children().empty()) {
        const Size columnSize = sorted_list::rowSizeOf(kColumnFile, this);
        // Each step covers one column. With 5 marks, i takes 0, 2 and 4, giving three columns with
        // tags 0, 1 and 2 that carry the texts "0", "2" and "4". The size is set now because the
        // content comes later.
        for (std::size_t i = 0; i < rows.size(); i += kMarksPerColumn) {
            YKListNode* column = YKListNode::create();
            column->setContentSize(columnSize);
            column->setUserObject(make<ItemId>(std::to_string(i)));
            column->setTag(int(i / kMarksPerColumn));
            column->setCreator([this](YKListNode* built) { onColumnCreate(built); });
            m_pHListItems->appendChild(column);
        }
    }
    familymark::setText(m_pLabelStatistics, familymark::bookStatistics(count, int(rows.size())));
}

// Compose is opened again only when the book itself is closed, not when its parent is leaving too.
// This happens before Layer::onExit, while parent() is still at hand.
void MFamilyMarkIllustration::onExit()
{
    if (familymark::cameFromCompose(*this) && !isLeavingWithParent(*this))
        familymark::openCompose(parent(), kPlaceSheet);
    Layer::onExit();
}

// Turns the start index carried by the column into its marks. The content is attached last, so a
// return on a missing file or index leaves the column empty.
void MFamilyMarkIllustration::onColumnCreate(YKListNode* column)
{
    Node* content = sorted_list::readRowFile(kColumnFile, this);
    const auto* first = dynamic_cast<const ItemId*>(column->userObject());
    if (!content || !first)
        return;
    SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    const JsonBox::Array& rows = familymark::markRows();
    const std::size_t start = std::size_t(std::atoi(first->text.c_str()));
    for (int slotIndex = 0; slotIndex < kMarksPerColumn; ++slotIndex) {
        Node* slot = content->childByTag(slotIndex);
        if (!slot)
            continue;
        const std::size_t index = start + std::size_t(slotIndex);
        MenuItem* item = itemOf(*slot);
        // With 5 marks, the last column starts at 4: slot 0 shows mark 4 and slot 1 would be index
        // 5, so it is hidden.
        if (index >= rows.size()) {
            // A column of one mark.
            if (item)
                item->setEnabled(false);
            slot->setVisible(false);
            continue;
        }
        const Value& row = rows[index];
        const std::string& markId = row["id"].getString();
        familymark::setText(slot->childByTag(kTagName), DatModuleUtil::localized(row, "name"));
        // The number is the place in the table counted from 1, not the mark's id: index 4 reads
        // "NO.5".
        familymark::setText(slot->childByTag(kTagNumber), "NO." + std::to_string(index + 1));
        const bool owned = isCollected(markId);
        if (item) {
            item->setUserObject(make<ItemId>(markId));
            item->setHandler("onMarkSelected", [this](Node* sender) { onMarkSelected(sender); });
            // A mark not yet collected cannot be tapped, so its details stay closed.
            item->setEnabled(owned);
        }
        auto* picture = slot->childByTag<Sprite>(kTagPicture);
        if (owned)
            familymark::showMarkPicture(picture, markId, 1);
        else if (picture)
            picture->setFrameName("ui__illustration__unkown.png");
    }
    column->addChild(content);
}

void MFamilyMarkIllustration::onMarkSelected(Node* sender)
{
    const auto* mark = sender ? dynamic_cast<const ItemId*>(sender->userObject()) : nullptr;
    if (!mark)
        return;
    playClick();
    auto* sheet = readMenu<MFamilyMarkIllustrationInfo>(this);
    if (!sheet)
        return;
    sheet->setPosition({0, 0});
    showMenu(this, sheet);
    // The id is given after the sheet was read, as setMid writes to the nodes bound from its file.
    sheet->setMid(mark->text);
}

void MFamilyMarkIllustrationInfo::bind(Binder& file)
{
    BIND_MEMBER(file, m_pMarkIconNode);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pLabelName1);
    BIND_MEMBER(file, m_pLabelOwn);
    BIND_MEMBER(file, m_pLabelComposed);
    BIND_MEMBER(file, m_pLabelBase);
    BIND_MEMBER(file, m_pLabelSkill1Name);
    BIND_MEMBER(file, m_pLabelSkill1Desc);
    BIND_MEMBER(file, m_pLabelSkill2Name);
    BIND_MEMBER(file, m_pLabelSkill2Desc);
    BIND_MEMBER(file, m_pSamuriListNode);
    file.button("onButtonCloseForm", [this](Node*) { closeMenu(this); });
}

void MFamilyMarkIllustrationInfo::setMid(const std::string& markId)
{
    _markId = markId;
    const Value& mark = familymark::markRow(markId);
    if (m_pMarkIconNode)
        familymark::showMarkPicture(m_pMarkIconNode->childByTag<Sprite>(kTagIcon), markId, 1);
    familymark::setText(m_pLabelName, DatModuleUtil::localized(mark, "name"));
    familymark::setText(m_pLabelDesc, DatModuleUtil::localized(mark, "markdesc"));
    familymark::setText(m_pLabelName1, DatModuleUtil::localized(mark, "name1"));
    // Owned and composed come from different records and may differ. Owned counts the entries of
    // ownedMarks with this mark id, so two matches among three entries give 2; composed is the
    // "num" kept in the collection, or 0 without a record.
    int owned = 0;
    const Value& family = familymark::ownedMarks();
    if (family.isObject())
        for (const auto& [uuid, record] : family.getObject())
            owned += record["family_mark_id"].getString() == markId ? 1 : 0;
    familymark::setText(m_pLabelOwn, std::to_string(owned));
    familymark::setText(m_pLabelComposed,
                        std::to_string(isCollected(markId) ? collected()[markId]["num"].getInt() : 0));
    familymark::showEffects(
        {m_pLabelBase, m_pLabelSkill1Name, m_pLabelSkill1Desc, m_pLabelSkill2Name, m_pLabelSkill2Desc},
        markId, 1);
    familymark::showSamuriNames(m_pSamuriListNode, markId, nullptr);
}

void MFamilyMarkIllustrationInfo::onExit()
{
    // The sheet is emptied on its way out and cannot be shown again as it is; onMarkSelected reads
    // a new one for each tap.
    removeAllChildren();
    NUIForm::onExit();
}
