/*
 * Shows the player's items as a grid with a detail panel, and lets the chosen item be used, sold
 * or taken to another menu. revalidate lays out rows that carry only item ids, and
 * onListNodeCreate turns a row's ids into cards. The choice is not stored in a field: it is the
 * marked card, which selectedUuid looks up. Server requests end in a completion handler that
 * updates the grid from playerState(), and using a samurai card also plays an effect that reveals
 * the samurai.
 */
#include "Scenes/City/Layers/Menus/Bag/CMBag.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/ItemGrid.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/City/Layers/Menus/Bag/BagRules.h"
#include "Scenes/City/Layers/Menus/Blacksmith/MProduce.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMBag);

namespace {

// The ids of a row are joined without a separator, so onListNodeCreate can cut them apart only if
// each is exactly this long.
constexpr int kUuidLength = 24;
constexpr const char* kVassalList = "menu_vassal_list.ccbi";
constexpr const char* kProduce = "menu_produce.ccbi";
constexpr const char* kProduceEvolution = "menu_produce_evolution.ccbi";
constexpr const char* kHorseList = "menu_horse_list.ccbi";
/// The subtype of a samurai card, which brings the samurai it names.
constexpr const char* kSamuriCard = "9";

std::string textOrEmpty(const Value& row, const std::string& field)
{
    // A text of "0" stands for no text here, so it must not reach a label.
    const std::string& text = DatModuleUtil::localized(row, field);
    return text == "0" ? "" : text;
}

bool isEquipment(const Value& itemRow)
{
    // These two types get the equipment half of the detail panel and are the ones that
    // onButtonProduce accepts.
    const std::string& type = itemRow["type"].getString();
    return type == "1" || type == "20";
}

const Value& templateOf(const std::string& uuid)
{
    return itemgrid::itemTemplate(playerState()["item"][uuid]["iid"].getString());
}

/// Every uuid of the list the view shows, in key order.
std::vector<std::string> viewItems(int view)
{
    std::vector<std::string> uuids;
    for (const auto& [uuid, item] : playerState()["item"].getObject()) {
        // The comparison serves both narrower views: the equipment view keeps rows where both
        // sides are true, the other view those where both are false.
        const bool equipment = isEquipment(itemgrid::itemTemplate(item["iid"].getString()));
        if (view == CMBag::kViewAll || (view == CMBag::kViewEquip) == equipment)
            uuids.push_back(uuid);
    }
    return uuids;
}

} // namespace

void CMBag::bind(Binder& file)
{
    BIND_MEMBER(file, m_pItemList);
    BIND_MEMBER(file, m_pSpriteDisplayAll);
    BIND_MEMBER(file, m_pSpriteDisplayItem);
    BIND_MEMBER(file, m_pSpriteDisplayWeapon);
    BIND_MEMBER(file, m_pLabelBasePropName);
    BIND_MEMBER(file, m_pLabelBasePropValue);
    BIND_MEMBER(file, m_pLabelBaseAddPropName);
    BIND_MEMBER(file, m_pLabelBaseAddPropValue);
    BIND_MEMBER(file, m_pLabelAdvancedProp);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pMenuItemImageDiscard);
    BIND_MEMBER(file, m_pMenuItemImageUse);
    BIND_MEMBER(file, m_pMenuItemImageProduce);
    BIND_MEMBER(file, m_pNodePropEquip);
    BIND_MEMBER(file, m_pLabelPropItem);
    BIND_BUTTON(file, CMBag, onButtonCloseForm);
    BIND_BUTTON(file, CMBag, onButtonDiscard);
    BIND_BUTTON(file, CMBag, onButtonUse);
    BIND_BUTTON(file, CMBag, onButtonProduce);
    BIND_BUTTON(file, CMBag, onButtonDisplayAll);
    BIND_BUTTON(file, CMBag, onButtonDisplayItem);
    BIND_BUTTON(file, CMBag, onButtonDisplayWeapon);
    BIND_BUTTON(file, CMBag, onButtonItemSelected);
}

void CMBag::onLoaded()
{
    if (m_pItemList) {
        m_pItemList->setIsClippingEnabled(true);
        m_pItemList->setKnobImage(nullptr);
    }
}

void CMBag::onEnter()
{
    NUIForm::onEnter();
    revalidate();
}

// Rebuilds the grid for the current view from the player state. Each list node stands for one row
// of cards and carries its row number as tag, the joined ids of its items, and the callback that
// fills it. Without the list or the row file nothing is built.
void CMBag::revalidate()
{
    if (!m_pItemList)
        return;
    m_pItemList->clear();
    // Read once for the size of a row.
    const RefPtr<Node> sample = itemgrid::readRow(this);
    if (!sample)
        return;
    const Size rowSize = sample->contentSize();
    const std::vector<std::string> uuids = viewItems(_bagView);
    // The "all" view shows its slots whether or not items fill them; the other views have just as
    // many cards as items.
    const int cards = _bagView == kViewAll
                          ? bag::allViewCards(playerState()["user"]["bag"].getInt())
                          : int(uuids.size());
    for (int i = 0; i < cards; i += itemgrid::kCardsPerRow) {
        std::string ids;
        // The last row with items may hold fewer ids than it has cards, and rows after it get an
        // empty text.
        for (int k = i; k < i + itemgrid::kCardsPerRow && k < int(uuids.size()); ++k)
            ids += uuids[std::size_t(k)];
        auto* row = YKListNode::create();
        row->setContentSize(rowSize);
        row->setTag(i / itemgrid::kCardsPerRow);
        row->setUserObject(make<ItemId>(ids));
        row->setCreator([this](YKListNode* node) { onListNodeCreate(node); });
        m_pItemList->appendChild(row);
    }
}

// Fills one row: card i takes the i-th id from the row's joined text, and a card without an id is
// left as the row file made it. Row 0 also collects the worn equipment afresh and makes the first
// item the chosen one.
void CMBag::onListNodeCreate(YKListNode* row)
{
    // The worn pieces of all samurai are gathered at row 0 and reused by the later rows, so a
    // rebuild picks up changes. While nobody wears anything the list stays empty and each row
    // gathers it again.
    if (row->tag() == 0 || _equipped.empty()) {
        _equipped.clear();
        for (const auto& [uid, samuri] : playerState()["samuri"].getObject())
            for (const char* slot : {"1", "2", "3", "4", "5"})
                if (const std::string& worn = samuri["arm"][slot].getString(); !worn.empty())
                    _equipped.push_back(worn);
    }
    Node* cards = itemgrid::readRow(this);
    if (!cards)
        return;
    row->addChild(cards, 0, 0);
    const auto* ids = dynamic_cast<const ItemId*>(row->userObject());
    const std::string text = ids ? ids->text : "";
    const int slots = playerState()["user"]["bag"].getInt();
    for (int i = 0; i < itemgrid::kCardsPerRow; ++i) {
        Node* card = itemgrid::card(*cards, i);
        if (!card)
            continue;
        // The card's place in the whole grid, counted from 0: with 4 cards to a row, card 1 of row
        // 2 would be 2 * 4 + 1 = 9.
        const int s = row->tag() * itemgrid::kCardsPerRow + i;
        if (_bagView == kViewAll) {
            // Usable places run from 0 to slots - 1, so with 30 slots the lock shows from place
            // 30, the 31st card.
            if (Node* lock = card->childByTag(itemgrid::kTagLock))
                lock->setVisible(s >= slots);
            // The last row can have more cards than the view allows, and the surplus is hidden.
            // selectedUuid relies on this when it ignores hidden cards.
            if (s >= bag::allViewCards(slots))
                card->setVisible(false);
        }
        // Card i has an item only if the text reaches the end of the i-th id: two ids are 48
        // characters, so cards 0 and 1 go on and card 2, which needs 72, stops here.
        if (text.size() < std::size_t(kUuidLength * (i + 1)))
            continue;
        const std::string uuid = text.substr(std::size_t(kUuidLength * i), kUuidLength);
        const Value& item = playerState()["item"][uuid];
        // The detail panel needs a chosen item from the start, so the first card is marked and
        // shown as soon as it is filled.
        if (row->tag() == 0 && i == 0) {
            itemgrid::setMarked(*card, true);
            setCurrentDisplayingItem(uuid);
        }
        itemgrid::fillItemCard(*card, {uuid, item["iid"].getString(), item["lv"].getInt(), item["num"].getInt(),
                                       item["evolution"]["lv"].getInt()});
        if (std::ranges::find(_equipped, uuid) != _equipped.end())
            if (Node* worn = card->childByTag(itemgrid::kTagEquipped))
                worn->setVisible(true);
    }
}

void CMBag::showView(int view)
{
    playClick();
    // Pressing the button of the current view only clicks; a rebuild would move the choice back to
    // the first card.
    if (view == _bagView)
        return;
    _bagView = view;
    revalidate();
    if (m_pSpriteDisplayAll)
        m_pSpriteDisplayAll->setVisible(view == kViewAll);
    if (m_pSpriteDisplayWeapon)
        m_pSpriteDisplayWeapon->setVisible(view == kViewEquip);
    if (m_pSpriteDisplayItem)
        m_pSpriteDisplayItem->setVisible(view == kViewOther);
}

void CMBag::onButtonDisplayAll()
{
    showView(kViewAll);
}

void CMBag::onButtonDisplayWeapon()
{
    showView(kViewEquip);
}

void CMBag::onButtonDisplayItem()
{
    showView(kViewOther);
}

Node* CMBag::getSelectedItem() const
{
    // Stays null when no card is marked or there is no list, which the callers have to check.
    Node* selected = nullptr;
    if (m_pItemList)
        itemgrid::forEachCard(*m_pItemList, [&](Node& card) {
            if (itemgrid::isMarked(card))
                selected = &card;
        });
    return selected;
}

std::string CMBag::selectedUuid() const
{
    const Node* card = getSelectedItem();
    // No choice, or a hidden card, gives an empty text, on which the button handlers do nothing.
    return card && card->isVisible() ? itemgrid::cardId(*card) : std::string();
}

// A card with a visible lock leads to the question about buying one more slot and leaves the
// choice alone. Any other card that holds an item becomes the chosen one.
void CMBag::onButtonItemSelected(Node* sender)
{
    Node* card = itemgrid::cardOfButton(sender);
    if (!card || !m_pItemList)
        return;
    const Node* lock = card->childByTag(itemgrid::kTagLock);
    if (lock && lock->isVisible()) {
        // The price is worked out for display only; onButtonBagUnlock sends no amount with its
        // request.
        const bag::SlotPrice price = bag::slotPrice(playerState()["user"]["bag"].getInt());
        const std::string text = "##C(0,0,0)##" + DatModuleUtil::getString("item_hint_035") +
                                 std::to_string(price.amount) +
                                 (price.gold ? "##I(ui__city__icon_gold.png)##" : "##I(ui__city__icon_coin.png)##") +
                                 DatModuleUtil::getString("item_hint_036");
        if (NUIAlertView* question = NUIAlertView::create(this, text)) {
            question->setTarget([this](NUIAlertView*) { onButtonBagUnlock(); });
            addChild(question, kPlaceOnMenu.z, kPlaceOnMenu.tag);
        }
        return;
    }
    // A card that holds nothing has nothing to show.
    const std::string uuid = itemgrid::cardId(*card);
    if (uuid.empty())
        return;
    playClick();
    // All marks are removed before the new one is set, since the mark is the only record of the
    // choice and two marked cards would make it unclear which item the buttons act on.
    itemgrid::forEachCard(*m_pItemList, [](Node& each) { itemgrid::setMarked(each, false); });
    itemgrid::setMarked(*card, true);
    setCurrentDisplayingItem(uuid);
}

// Fills the detail panel, which has one half for equipment and one for other items, and shows just
// the half that fits. For equipment even the empty texts are written, so that no bonus or skill of
// the item shown before stays in a label.
void CMBag::setCurrentDisplayingItem(const std::string& uuid)
{
    const Value& item = playerState()["item"][uuid];
    const Value& row = templateOf(uuid);
    const bool equipment = isEquipment(row);
    if (m_pLabelPropItem)
        m_pLabelPropItem->setVisible(!equipment);
    if (m_pNodePropEquip)
        m_pNodePropEquip->setVisible(equipment);
    if (equipment) {
        const bag::EquipLines lines = bag::equipLines(row, item);
        if (m_pLabelBasePropName)
            m_pLabelBasePropName->setText(lines.names);
        if (m_pLabelBasePropValue)
            m_pLabelBasePropValue->setText(lines.values);
        if (m_pLabelBaseAddPropName)
            m_pLabelBaseAddPropName->setText(lines.bonusNameId.empty() ? "" : DatModuleUtil::getString(lines.bonusNameId));
        if (m_pLabelBaseAddPropValue)
            m_pLabelBaseAddPropValue->setText(lines.bonus);
        // An empty id or "0" means that the piece has no skill; otherwise the id leads to the
        // description in the skill table.
        const std::string& skill = row["equip"]["Skill"].getString();
        if (m_pLabelAdvancedProp)
            m_pLabelAdvancedProp->setText(
                skill.empty() || skill == "0"
                    ? ""
                    : DatModuleUtil::localized(
                          DatModuleUtil::tableRow(DatModule::sharedDatModule()->_skillTable, skill), "SkillDesc"));
        if (m_pLabelDesc)
            m_pLabelDesc->setText(textOrEmpty(row, "itemdesc"));
    } else if (m_pLabelPropItem) {
        m_pLabelPropItem->setText(textOrEmpty(row, "itemdesc"));
    }
    // Producing depends on the city, not on the item: the button works once the blacksmith has
    // reached level 1.
    const bool smithy = playerState()["city"]["blacksmith"]["lv"].getInt() > 0;
    if (m_pMenuItemImageProduce)
        m_pMenuItemImageProduce->setEnabled(smithy);
}

void CMBag::splash(const std::string& stringId)
{
    // The hint needs a NUIHud as parent; under any other node nothing is shown.
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->showSplashText(DatModuleUtil::getString(stringId));
}

// Replaces the bag by another menu on the same parent and returns that menu. It returns null and
// leaves the bag open when there is no parent, no such file, or nothing could be read from it. A
// userText goes along as an ItemId on the new menu, although here it holds a word such as
// "expcard", not an id.
Node* CMBag::handOver(const std::string& file, const std::string& userText)
{
    Node* host = parent();
    // The menus that consume items come with their own parts of the game; until then nothing opens.
    if (!host || !SceneFileHelper::exists(file))
        return nullptr;
    Node* menu = readMenuFile(file, host);
    if (!menu)
        return nullptr;
    if (!userText.empty())
        menu->setUserObject(make<ItemId>(userText));
    // removeFromParent may release the last other reference to the bag, so this one holds it until
    // the method returns.
    const RefPtr<CMBag> keep(this);
    showMenu(host, menu, kPlaceMenu);
    removeFromParent();
    return menu;
}

// Decides by the item's own id first, then by type and subtype. Some items only give a hint, type
// 4 is used up through the server, and types 7 and 8 lead to another menu. A type that no branch
// names does nothing.
void CMBag::onButtonUse()
{
    const std::string uuid = selectedUuid();
    if (uuid.empty())
        return;
    const std::string& iid = playerState()["item"][uuid]["iid"].getString();
    const Value& row = itemgrid::itemTemplate(iid);
    const std::string& type = row["type"].getString();
    const std::string& subtype = row["equip"]["subtype"].getString();
    // These are the speed-up tickets listed in kTickets, which the bag answers with a hint alone.
    if (iid == "301001" || iid == "301002" || iid == "301003")
        return splash("item_hint_041");
    if (iid == "302001")
        return splash("item_hint_040");
    if (type == "2")
        return splash("item_hint_039");
    if (type == "4") {
        AskOptions options;
        options.overlayZ = kPlaceOnMenu.z;
        options.alertOnFailure = false;
        options.handleFailure = true;
        // The server sends back whatever is left of the stack, so the bag drops its copy first.
        options.beforeMerge = [](const Reply& reply) {
            playerState().member("item").erase(reply.request[1].getString());
        };
        // Kept for onItemUseCompleted: once the last piece is used the stack is gone from the
        // state, and its uuid no longer leads to the template.
        _usedTemplate = iid;
        // The uuid sent here is read back as reply.request[1], both in beforeMerge and in the
        // completion handler.
        ask(this, &CMBag::onItemUseCompleted, "backpack.use_item", {Value(uuid)}, options);
        return;
    }
    if (type == "7") {
        handOver(kVassalList, "expcard");
        return;
    }
    if (type == "8" && subtype == "14") {
        handOver(kVassalList, "promotioncard");
        return;
    }
    if (type == "8" && subtype == "15") {
        handOver(kProduceEvolution);
        return;
    }
    if (type == "1" || type == "20")
        splash("item_hint_038");
}

void CMBag::onItemUseCompleted(const Reply& reply)
{
    if (!reply.succeeded()) {
        // The reply's own error text is the fallback. An err number replaces it if the string
        // table knows it, so err 12 looks for "sys_error12".
        std::string text = errorTextOr("", reply.response);
        if (const int err = reply["err"].getInt(); err != 0)
            if (std::string known = DatModuleUtil::getString("sys_error" + std::to_string(err)); !known.empty())
                text = known;
        if (Node* host = parent())
            showAlertOn(host, text, kPlaceSheet.z, kPlaceSheet.tag);
        return;
    }
    // The state has taken the reply; the used stack came back whole if any of it is left.
    const std::string uuid = reply.request[1].getString();
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    // A used-up stack leaves a gap, so the grid is built again. If some of it is left, only the
    // number on the chosen card changes, which keeps the choice and the scroll position.
    if (!playerState()["item"].contains(uuid)) {
        revalidate();
    } else if (Node* card = getSelectedItem()) {
        if (auto* count = card->childByTag<Label>(itemgrid::kTagCount))
            count->setText(std::to_string(playerState()["item"][uuid]["num"].getInt()));
    }
    const Value& used = itemgrid::itemTemplate(_usedTemplate);
    if (used["equip"]["subtype"].getString() == kSamuriCard) {
        setSamuriCardInfo(reply["base_data"]["samuri"]);
        playEffects(reveal::kEffect, localBounds().center());
    }
    // The success alert appears only when the reply's user part carries this member.
    if (!reply["base_data"]["user"]["sore"].isNull())
        if (NUIAlert* alert = NUIAlert::createWithText(this,
                                                       DatModuleUtil::localized(used, "name") + "使用成功，" +
                                                           DatModuleUtil::localized(used, "itemdesc"),
                                                       DatModuleUtil::getString("globe_accpect"))) {
            alert->setPosition({});
            addChild(alert, kPlaceOnMenu.z, kPlaceOnMenu.tag);
        }
}

void CMBag::setSamuriCardInfo(const Value& samuri)
{
    // Only the first record is taken; the return ends the loop after it.
    for (const auto& [uid, record] : samuri.getObject()) {
        SndModule::sharedSndModule()->playEffect(reveal::kSound);
        _cardInfo = reveal::cardInfoOf(reveal::samuriOf(record));
        return;
    }
}

void CMBag::playEffects(const std::string&, Vec2 at)
{
    const int tag = reveal::play(*this, _effectTags, at, false, callback(this, &CMBag::showSamuriCard),
                                 callback(this, &CMBag::onPlayEffectsEnd));
    // A negative tag is taken to mean that no effect is running, so no callback would bring the
    // card and it is shown at once.
    if (tag < 0)
        showSamuriCard();
}

void CMBag::onPlayEffectsEnd(Node* effect)
{
    // Hands the tag back when the effect ends, with -1 standing for a missing node.
    releaseAvailableEffectsTag(effect ? effect->tag() : -1);
}

void CMBag::showSamuriCard()
{
    reveal::calmLastEffect(*this, _effectTags);
    reveal::showCard(*this, reveal::readCard(this, reveal::samuriOfCardInfo(_cardInfo), false), localBounds().center(),
                     1.0f, 0.7f);
}

void CMBag::hideSamuriCard(Node* card)
{
    if (card)
        card->removeFromParent();
}

// Asks before selling the whole stack of the chosen item. Nothing is sent until the question is
// answered, when onButtonDiscardSend gets the uuid.
void CMBag::onButtonDiscard()
{
    const std::string uuid = selectedUuid();
    if (uuid.empty())
        return;
    const Value& item = playerState()["item"][uuid];
    const Value& row = templateOf(uuid);
    const bag::SaleValue sale = bag::saleValue(row, item);
    // The amount in the question is for the whole stack: 4 pieces at 23 each show 92.
    const std::string text = "##C(0,0,0)##" + DatModuleUtil::getString("item_hint_042") + "##C(0,127,0)##" +
                             DatModuleUtil::localized(row, "name") + "x" + std::to_string(item["num"].getInt()) +
                             "##C(0,0,0)##" + DatModuleUtil::getString("item_hint_043") + "\n" +
                             DatModuleUtil::getString("item_hint_044") + std::to_string(sale.value) +
                             "##I(ui__city__icon_coin.png)##";
    // The question sells what it names, whatever is chosen when the answer comes.
    if (NUIAlertView* question = NUIAlertView::create(this, text)) {
        question->setTarget([this, uuid](NUIAlertView*) { onButtonDiscardSend(uuid); });
        addChild(question, kPlaceOnMenu.z, kPlaceOnMenu.tag);
    }
}

void CMBag::onButtonDiscardSend(const std::string& uuid)
{
    playClick();
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &CMBag::onDiscardCompleted, "backpack.delete", {Value(uuid)}, options);
}

// Rebuilds the grid without jumping back to the top. The position is read before revalidate, which
// clears the list, and is then fitted to the limits of the new content, which may be shorter. With
// limits of -600 and 0, an old y of -800 becomes -600.
void CMBag::rebuildKeepingScroll()
{
    const Vec2 scrolled = m_pItemList ? m_pItemList->getContentPane()->position() : Vec2{};
    revalidate();
    if (!m_pItemList)
        return;
    const float least = m_pItemList->getContentPanePosYMin();
    const float most = m_pItemList->getContentPanePosYMax();
    Node* pane = m_pItemList->getContentPane();
    // The limits are put in order first, because std::clamp is undefined when its lower bound is
    // above the upper one. Only y is restored; x stays as the rebuilt list has it.
    pane->setPosition({pane->position().x, std::clamp(scrolled.y, std::min(least, most), std::max(least, most))});
}

void CMBag::onDiscardCompleted(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextOr("", reply.response), kPlaceOnMenu.z, kPlaceOnMenu.tag);
        return;
    }
    // The erase has to come before the rebuild, which reads the items from the state. The uuid is
    // taken from the request, since another card may have been chosen meanwhile.
    playerState().member("item").erase(reply.request[1].getString());
    rebuildKeepingScroll();
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
}

void CMBag::onButtonBagUnlock()
{
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &CMBag::onBagUnlockCompleted, "backpack.unlock", {}, options);
}

void CMBag::onBagUnlockCompleted(const Reply& reply)
{
    if (!reply.succeeded()) {
        if (NUIAlert* alert = showAlertOn(this, errorTextOr("", reply.response), kPlaceOnMenu.z, kPlaceOnMenu.tag))
            alert->setPosition({});
        return;
    }
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    // The rebuild reads the number of slots again, so going from 30 to 31 moves the first locked
    // place from 30 to 31.
    rebuildKeepingScroll();
}

void CMBag::onButtonProduce()
{
    // A copy of the id, so it can still be passed to the forge after handOver has taken the bag
    // off the scene.
    const std::string uuid = selectedUuid();
    if (uuid.empty())
        return;
    const std::string& type = templateOf(uuid)["type"].getString();
    // Type 1 goes to the forge and type 20 to the horse list, both in place of the bag; every
    // other type gets a hint and the bag stays open.
    if (type == "1") {
        // The forge opens with the item in its slot.
        if (auto* forge = dynamic_cast<MProduce*>(handOver(kProduce)))
            forge->setCurrentProduceItem(uuid);
    } else if (type == "20") {
        handOver(kHorseList);
    } else {
        splash("item_hint_037");
    }
}

void CMBag::onButtonCloseForm()
{
    closeMenu(this);
}
