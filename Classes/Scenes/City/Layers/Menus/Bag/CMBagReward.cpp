/*
 * Lists the entries of the player state's tmp_backpack as cards and asks the server to hand over
 * the ticked ones. revalidate() rebuilds the rows and ticks the first entry; taps then add to or
 * drop from _selectedUuids, which onButtonTake() sends. The entries named in that request are
 * erased before the reply is merged, and onTaken() then redraws from what is left. With
 * _tutorialReward set, three pointer nodes are shown in turn along the same path.
 */
#include "Scenes/City/Layers/Menus/Bag/CMBagReward.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/ItemGrid.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Store/StoreGuide.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMBagReward);

// The names bound here must match those in the menu's layout file. Code that uses the list, the
// description label or the pointers checks them for null first, so keep those checks when adding
// uses.
void CMBagReward::bind(Binder& file)
{
    BIND_MEMBER(file, m_pLabelBasePropName);
    BIND_MEMBER(file, m_pLabelAdvancedProp);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pLabelBasePropValue);
    BIND_MEMBER(file, m_pLabelPropItem);
    BIND_MEMBER(file, m_pSpriteDisplayAll);
    BIND_MEMBER(file, m_pItemList);
    BIND_MEMBER(file, m_pNodePropEquip);
    BIND_MEMBER(file, m_pNodeTutorial0);
    BIND_MEMBER(file, m_pNodeTutorial1);
    BIND_MEMBER(file, m_pNodeTutorial2);
    BIND_BUTTON(file, CMBagReward, onButtonTake);
    BIND_BUTTON(file, CMBagReward, onButtonCloseForm);
    BIND_BUTTON(file, CMBagReward, onDoNothing);
    BIND_BUTTON(file, CMBagReward, onButtonItemSelected);
}

void CMBagReward::onLoaded()
{
    if (m_pItemList) {
        m_pItemList->setIsClippingEnabled(true);
        m_pItemList->setKnobImage(nullptr);
    }
    // The rows are filled from a scheduled call, not during loading, because revalidate() reads
    // _tutorialReward, which may be set at any time before the menu enters the screen.
    scheduleOnce("revalidate", 0, [this] { revalidate(); });
}

void CMBagReward::onEnter()
{
    Node::onEnter();
    for (Node* pointer : {m_pNodeTutorial0.get(), m_pNodeTutorial1.get(), m_pNodeTutorial2.get()})
        if (pointer) {
            pointer->setVisible(false);
            store::bobPointerOf(*pointer);
        }
    if (_tutorialReward && m_pNodeTutorial0)
        m_pNodeTutorial0->setVisible(true);
}

void CMBagReward::revalidate()
{
    if (!m_pItemList)
        return;
    m_pItemList->clear();
    // Ticks do not survive a rebuild: the old cards are gone, so the selection restarts with just
    // the first entry.
    _selectedUuids.clear();
    Node* row = nullptr;
    int j = 0;
    // j counts entries, not cards: a new row starts at each multiple of kCardsPerRow, and the
    // remainder is the place within the row.
    for (const auto& [uuid, entry] : playerState()["tmp_backpack"].getObject()) {
        if (j % itemgrid::kCardsPerRow == 0) {
            row = itemgrid::readRow(this);
            if (!row)
                return;
            m_pItemList->appendChild(row);
        }
        Node* card = itemgrid::card(*row, j % itemgrid::kCardsPerRow);
        if (card) {
            itemgrid::fillItemCard(*card, {uuid, entry["iid"].getString(), entry["lv"].getInt(), entry["num"].getInt()});
            if (j == 0) {
                itemgrid::setMarked(*card, true);
                setCurrentDisplayingItem(uuid);
                _selectedUuids = {uuid};
            }
        }
        ++j;
    }
    // Blanks the unused cards of the last row. With four cards to a row, 6 entries hide from card
    // 2 on; 8 entries leave remainder 0, which is replaced by 4 because hiding from 0 would blank
    // a full row. An empty backpack has no row at all.
    if (row)
        itemgrid::hideCardsFrom(*row, j % itemgrid::kCardsPerRow == 0 ? itemgrid::kCardsPerRow
                                                                       : j % itemgrid::kCardsPerRow);
    if (_tutorialReward) {
        // Above the list again.
        for (Node* pointer : {m_pNodeTutorial0.get(), m_pNodeTutorial1.get(), m_pNodeTutorial2.get()})
            if (pointer && pointer->parent()) {
                const RefPtr<Node> keep(pointer);
                Node* holder = pointer->parent();
                const int z = pointer->zOrder();
                pointer->removeFromParent();
                holder->addChild(pointer, z);
            }
        // With no entry or just one, the first pointer loses its children and so has nothing to
        // show, even while its node is visible.
        if (j < 2 && m_pNodeTutorial0)
            m_pNodeTutorial0->removeAllChildren();
    }
}

void CMBagReward::setCurrentDisplayingItem(const std::string& uuid)
{
    if (!m_pLabelPropItem)
        return;
    m_pLabelPropItem->setVisible(true);
    m_pLabelPropItem->setText(DatModuleUtil::localized(
        itemgrid::itemTemplate(playerState()["tmp_backpack"][uuid]["iid"].getString()), "itemdesc"));
}

// Each tap toggles one card, so several can be ticked at once. The mark on the card and the id in
// _selectedUuids must change together, since the request is built from the ids alone. The
// description follows the tapped card even when the tap unticks it.
void CMBagReward::onButtonItemSelected(Node* sender)
{
    playClick();
    Node* card = itemgrid::cardOfButton(sender);
    const std::string uuid = card ? itemgrid::cardId(*card) : "";
    if (!card || uuid.empty())
        return;
    if (itemgrid::isMarked(*card)) {
        itemgrid::setMarked(*card, false);
        std::erase(_selectedUuids, uuid);
    } else {
        itemgrid::setMarked(*card, true);
        _selectedUuids.push_back(uuid);
    }
    setCurrentDisplayingItem(uuid);
    if (_tutorialReward) {
        if (m_pNodeTutorial0)
            m_pNodeTutorial0->setVisible(false);
        if (m_pNodeTutorial1)
            m_pNodeTutorial1->setVisible(true);
        if (m_pNodeTutorial2)
            m_pNodeTutorial2->setVisible(false);
    }
}

void CMBagReward::onButtonTake()
{
    playClick();
    if (_selectedUuids.empty())
        return;
    // The ids travel as an object keyed by position: ticking a and then b sends {"0": a, "1": b}.
    JsonBox::Object ticked;
    for (std::size_t i = 0; i < _selectedUuids.size(); ++i)
        ticked[std::to_string(i)] = _selectedUuids[i];
    // The entries taken are those the request names, whatever is ticked when the answer comes.
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    // The generic alert is turned off and failures are routed to onTaken(), which shows its own.
    options.alertOnFailure = false;
    options.handleFailure = true;
    options.beforeMerge = [](const Reply& reply) {
        Value& waiting = playerState().member("tmp_backpack");
        for (const auto& [index, uuid] : reply.request[1].getObject())
            waiting.erase(uuid.getString());
    };
    ask(this, &CMBagReward::onTaken, "tmpbackpack.get", {Value(std::move(ticked))}, options);
}

void CMBagReward::onTaken(const Reply& reply)
{
    // On success the HUD is refreshed as well, if the parent is one, since the taken items have
    // changed the state it draws from.
    if (reply.succeeded()) {
        _selectedUuids.clear();
        if (auto* hud = dynamic_cast<NUIHud*>(parent()))
            hud->revalidate();
        revalidate();
    } else {
        showAlertOn(this, errorTextOr("", reply.response), kPlaceOnMenu.z, kPlaceOnMenu.tag);
    }
    if (_tutorialReward) {
        if (m_pNodeTutorial0)
            m_pNodeTutorial0->setVisible(false);
        if (m_pNodeTutorial1)
            m_pNodeTutorial1->setVisible(false);
        if (m_pNodeTutorial2)
            m_pNodeTutorial2->setVisible(true);
    }
}

void CMBagReward::onButtonCloseForm()
{
    closeMenu(this, false);
}
