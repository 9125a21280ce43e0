/*
 * Builds the notice's row of reward cells once, on loading, by reading the cell file kCells times
 * into the list; closing removes the notice.
 */
#include "Scenes/Info/Layers/Menus/Reward/CMInfoReward.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "UIExt/YKHList.h"

DECLARE_MENU(CMInfoReward);

void CMInfoReward::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelTitle);
    BIND_MEMBER(file, m_pButtonOK);
    BIND_MEMBER(file, m_pLabelOK);
    BIND_MEMBER(file, m_pLabelSentenceP1);
    BIND_MEMBER(file, m_pLabelUserName);
    BIND_MEMBER(file, m_pLabelSentenceP2);
    BIND_MEMBER(file, _pListItem);
    BIND_MEMBER(file, m_pArrowL);
    BIND_MEMBER(file, m_pArrowR);
    BIND_BUTTON(file, CMInfoReward, onButtonClose);
}

void CMInfoReward::onLoaded()
{
    if (!_pListItem)
        return;
    _pListItem->setIsClippingEnabled(true);
    const engine::Size list = _pListItem->contentSize();
    for (int tag = 0; tag < kCells; ++tag) {
        engine::Node* cell = readMenuFileAsLaidOut(kCellFile, this);
        // A cell that cannot be read leaves its tag unused; the others keep theirs.
        if (!cell)
            continue;
        cell->setTag(tag);
        cell->setContentSize({list.width / kCells, list.height});
        // A sixth of the list is the middle of a cell a third wide: in a list of 300 by 80, cells
        // are 100 wide and the nodes stand at (50, 80) and (50, 0).
        if (engine::Node* top = cell->childByTag(1))
            top->setPosition({list.width / 6, list.height});
        if (engine::Node* bottom = cell->childByTag(2))
            bottom->setPosition({list.width / 6, 0});
        _pListItem->appendChild(cell);
    }
    // Three cells of a third fill the width exactly, leaving nothing to scroll to.
    _pListItem->isScrollEnabled = false;
}

void CMInfoReward::onButtonClose()
{
    closeMenu(this);
}
