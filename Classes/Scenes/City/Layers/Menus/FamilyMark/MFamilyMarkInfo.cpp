/*
 * Shows one group of owned marks with its level, progress and effects, and pages through the
 * groups handed over by the list. showGroups stores the opener, the index and the groups, and
 * revalidate draws the sheet from these. onLoaded starts a one-second tick that calls revalidate
 * too, and onExit stops it, gives the opener back and refreshes the list.
 */
#include "Scenes/City/Layers/Menus/FamilyMark/MFamilyMarkInfo.h"

#include "Engine/Controls/ControlButton.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModuleUtil.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MFamilyMarkList.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MarkRules.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MarkViews.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MFamilyMarkInfo);

namespace {

constexpr int kTagIcon = 1, kTagServed = 2;
constexpr int kPagingPriority = -128;
constexpr Color kAbsent{128, 128, 128};

} // namespace

void MFamilyMarkInfo::bind(Binder& file)
{
    BIND_MEMBER(file, m_pMarkIconNode);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pLabelName1);
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_MEMBER(file, m_pLabelProgress);
    BIND_MEMBER(file, m_pLabelBase);
    BIND_MEMBER(file, m_pLabelSkill1Name);
    BIND_MEMBER(file, m_pLabelSkill1Desc);
    BIND_MEMBER(file, m_pLabelSkill2Name);
    BIND_MEMBER(file, m_pLabelSkill2Desc);
    BIND_MEMBER(file, m_pSpriteExpBg);
    BIND_MEMBER(file, m_pSpriteExp);
    BIND_MEMBER(file, m_pSamuriListNode);
    BIND_MEMBER(file, m_pButtonNext);
    BIND_MEMBER(file, m_pButtonPrevious);
    file.button("onButtonCloseForm", [this](Node*) { closeMenu(this); });
    BIND_BUTTON(file, MFamilyMarkInfo, onButtonNext);
    BIND_BUTTON(file, MFamilyMarkInfo, onButtonPrevious);
}

void MFamilyMarkInfo::onLoaded()
{
    for (ControlButton* button : {m_pButtonNext.get(), m_pButtonPrevious.get()})
        if (button && button->parent()) {
            // Above everything else of the sheet.
            const RefPtr<ControlButton> keep(button);
            Node* holder = button->parent();
            button->setTouchPriority(kPagingPriority);
            button->removeFromParent(false);
            holder->addChild(button);
        }
    schedule("revalidate", 1.0f, [this](float) { revalidate(); });
}

// The opener is held so that paging can check it and onExit can restore it. The fields are set
// before revalidate, which reads all its input from them.
void MFamilyMarkInfo::showGroups(Node* list, int index, const Value& groups)
{
    _opener.hold(list);
    _groupIndex = index;
    _groups = groups;
    revalidate();
}

void MFamilyMarkInfo::revalidate()
{
    // The size is made signed so that count - 1 is -1 for no groups and both arrows hide at index
    // 0. With three groups, index 2 hides next (2 < 2 fails) and shows previous.
    const int count = int(_groups.size());
    if (m_pButtonNext)
        m_pButtonNext->setVisible(_groupIndex < count - 1);
    if (m_pButtonPrevious)
        m_pButtonPrevious->setVisible(_groupIndex > 0);
    // An index outside the groups leaves the texts and pictures as they were; only the arrows have
    // been updated by then.
    if (_groupIndex < 0 || _groupIndex >= count)
        return;
    const Value& group = _groups[_groupIndex];
    const std::string& markId = group["family_mark_id"].getString();
    const int level = group["level"].getInt();
    const std::int64_t exp = group["exp"].getInt64();
    const Value& mark = familymark::markRow(markId);
    if (m_pMarkIconNode) {
        familymark::showMarkPicture(m_pMarkIconNode->childByTag<Sprite>(kTagIcon), markId, level);
        // Compared anew on each call, so the tick picks up a change of the worshipped mark while
        // the sheet is open.
        if (Node* served = m_pMarkIconNode->childByTag(kTagServed))
            served->setVisible(familymark::groupHolds(group, familymark::worshippedMark()));
    }
    familymark::setText(m_pLabelName, DatModuleUtil::localized(mark, "name"));
    familymark::setText(m_pLabelDesc, DatModuleUtil::localized(mark, "markdesc"));
    familymark::setText(m_pLabelName1, DatModuleUtil::localized(mark, "name1"));
    familymark::setText(m_pLabelLevel, std::to_string(level));
    const Value& ends = familymark::levelEnds();
    if (m_pSpriteExp) {
        // Hidden first, so whether the sprite is seen is left to showBar. Bar and progress text
        // use the same level ends and experience and so agree.
        m_pSpriteExp->setVisible(false);
        familymark::showBar(m_pSpriteExpBg, m_pSpriteExp, familymark::barPercent(ends, level, exp));
    }
    familymark::setText(m_pLabelProgress, familymark::progressText(ends, level, exp));
    familymark::showEffects(
        {m_pLabelBase, m_pLabelSkill1Name, m_pLabelSkill1Desc, m_pLabelSkill2Name, m_pLabelSkill2Desc},
        markId, level);
    familymark::showSamuriNames(m_pSamuriListNode, markId, &kAbsent);
}

// The cast also fails for an empty opener, and the tap then passes without a click sound or a
// change of index.
void MFamilyMarkInfo::page(int step)
{
    // Only while the list that opened it is there to page through.
    if (!dynamic_cast<MFamilyMarkList*>(_opener.get()))
        return;
    playClick();
    _groupIndex += step;
}

void MFamilyMarkInfo::onButtonNext()
{
    page(+1);
}

void MFamilyMarkInfo::onButtonPrevious()
{
    page(-1);
}

void MFamilyMarkInfo::onExit()
{
    // Stopped first, so no tick redraws the sheet once its children are gone.
    unschedule("revalidate");
    auto* list = dynamic_cast<MFamilyMarkList*>(_opener.restore(*this));
    // The mark's sheet stays among the idle pictures, so the next mark opens without decoding it again.
    removeAllChildren();
    // The list is refreshed after this sheet has been emptied. The pointer is null when the opener
    // is gone or is some other kind of node, and then there is nothing to refresh.
    if (list)
        list->revalidate();
    NUIForm::onExit();
}
