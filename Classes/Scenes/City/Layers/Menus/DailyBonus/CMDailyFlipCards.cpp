/*
 * Runs the card game from the rewards the server has already put in new_daily_bonus. Loading
 * writes every card's reward onto its hidden side; a tap sends one request, and its reply updates
 * the counters and turns the card. When no turn is left, a delayed flippingEnd reveals the other
 * cards and the close button. _pending holds the card whose request is under way, or -1, and
 * _turned keeps a card from being turned twice.
 */
#include "Scenes/City/Layers/Menus/DailyBonus/CMDailyFlipCards.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/CityChain.h"
#include "Scenes/City/Layers/Menus/DailyBonus/DailyCards.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMDailyFlipCards);

namespace {

// The card tree: the menu's child 0 holds the cards; in a card, 0 is the face group and 1 the reward's name;
// in the face group, 0 is the face and 1 the count; on the face, 0 and 1 are the back, 2 the front frame
// (its child 0 a menu item) and 100 the reward's icon.
constexpr int kTagCards = 0;
constexpr int kTagFaceGroup = 0;
constexpr int kTagName = 1;
constexpr int kTagFace = 0;
constexpr int kTagCount = 1;
constexpr int kTagBack = 0;
constexpr int kTagBackMenu = 1;
constexpr int kTagFront = 2;
constexpr int kTagFrontItem = 0;
constexpr int kTagIcon = 100;
/// The flip button sits in the back's menu: button, menu, face, face group, card.
constexpr int kCardAbove = 4;
constexpr float kHalfFlipSeconds = 0.2f;
constexpr float kRevealDelay = 2.0f;
constexpr std::uint8_t kDimmed = 128;

// Gives null when the group or the face is missing; a non-null result therefore also proves that
// the card has its face group.
Node* face(const Node& card)
{
    Node* group = card.childByTag(kTagFaceGroup);
    return group ? group->childByTag(kTagFace) : nullptr;
}

// The number is turned into text because the table is keyed by strings: 12 looks up "12".
const Value& bonusOf(const Value& number)
{
    return DatModule::sharedDatModule()
        ->_dailyBonusTable["bonuslist"]["bonus"][std::to_string(number.getInt64())];
}

void setShown(Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

} // namespace

void CMDailyFlipCards::bind(Binder& file)
{
    BIND_MEMBER(file, m_pLabelInfo);
    BIND_MEMBER(file, m_pMenuItemClose);
    BIND_MEMBER(file, m_pLabelClose);
    BIND_MEMBER(file, m_pMenuItemPoint0);
    BIND_MEMBER(file, m_pMenuItemPoint1);
    BIND_MEMBER(file, m_pMenuItemPoint2);
    BIND_BUTTON(file, CMDailyFlipCards, onDoNothing);
    BIND_BUTTON(file, CMDailyFlipCards, onButtonClose);
    BIND_BUTTON(file, CMDailyFlipCards, onButtonFlip);
}

// A card's tag is its index, which onButtonFlip relies on when it goes the other way, from card to
// index.
Node* CMDailyFlipCards::getCard(unsigned index) const
{
    Node* cards = childByTag(kTagCards);
    return cards ? cards->childByTag(int(index)) : nullptr;
}

void CMDailyFlipCards::onLoaded()
{
    const DatModule& data = *DatModule::sharedDatModule();
    const Value& rules = data._sboardTable["SboardList"]["Sboard"];
    if (rules.size() > 0 && m_pLabelInfo)
        m_pLabelInfo->setText(DatModuleUtil::localized(rules[0], "sboard"));
    const Value& state = data._userDataServer;
    // Turns granted less turns used: 3 granted and 1 used leave 2.
    _turnsLeft = state["can_get_daily_bonus_num"].getInt() - state["daily_bonus_num"].getInt();
    setShown(m_pMenuItemClose.get(), false);
    setShown(m_pLabelClose.get(), false);
    for (unsigned i = 0; i < kCards; ++i) {
        Node* card = getCard(i);
        Node* front = card ? face(*card) : nullptr;
        if (!front)
            continue;
        const Value& bonus = bonusOf(state["new_daily_bonus"][i]);
        const Value& item = DatModuleUtil::tableRow(data._itemTable, bonus["iid"].getString());
        auto* name = card->childByTag<Label>(kTagName);
        // The face group needs no check here, since face() has just found the front through it.
        auto* count = card->childByTag(kTagFaceGroup)->childByTag<Label>(kTagCount);
        setShown(name, false);
        setShown(count, false);
        if (name)
            name->setText(DatModuleUtil::localized(item, "name"));
        if (count)
            count->setText(bonus["count"].getString());
        const std::string& image = item["image"]["imageicon"].getString();
        const std::string path = image.empty() || image == "0" ? "" : upgradablePathForId("item/", image);
        if (Sprite* icon = Sprite::create(path.empty() ? "missing-texture.png" : path)) {
            icon->setPosition(front->localBounds().center());
            // The icon stays hidden until the flip's midpoint, or the reward would show on a
            // face-down card.
            icon->setVisible(false);
            front->addChild(icon, kTagIcon, kTagIcon);
        }
    }
    showRemainPoint();
}

// With 2 turns left the first marker is disabled and the other two stay enabled. It reads
// _turnsLeft, so that has to be updated before the call.
void CMDailyFlipCards::showRemainPoint()
{
    const std::array<bool, 3> lit = turnMarkersLit(_turnsLeft);
    const std::array<MenuItem*, 3> markers = {m_pMenuItemPoint0.get(), m_pMenuItemPoint1.get(),
                                              m_pMenuItemPoint2.get()};
    for (std::size_t k = 0; k < markers.size(); ++k)
        if (markers[k])
            markers[k]->setEnabled(lit[k]);
}

// Finds the card by climbing from the tapped button, then asks the server for that card's reward.
// The card itself turns only in onFlipped, after a successful reply.
void CMDailyFlipCards::onButtonFlip(Node* sender)
{
    Node* card = sender;
    for (int step = 0; step < kCardAbove && card; ++step)
        card = card->parent();
    // The tag's range is tested before it indexes _turned, so the order of these conditions
    // matters.
    if (_turnsLeft < 1 || !card || card->tag() < 0 || card->tag() >= int(kCards) ||
        _turned[std::size_t(card->tag())])
        return;
    // One card at a time: the next is sent once this one has been answered.
    if (_pending >= 0)
        return;
    playClick();
    _pending = card->tag();
    // The request names the bonus number stored at the card's index, the same entry from which
    // onLoaded wrote the card's name and count.
    const Value number = playerState()["new_daily_bonus"][std::size_t(_pending)];
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    // The generic alert is switched off and failures are passed on, because onFlipped shows its
    // own alert and the close button.
    options.alertOnFailure = false;
    options.handleFailure = true;
    // No queued reload of the whole state rides along.
    options.clearPending = true;
    // The counters and the waiting rewards are kept even when the menu has closed meanwhile; a reply that
    // brings no backpack leaves the one held.
    options.beforeMerge = [](const Reply& reply) {
        // The callback holds no pointer to the menu and works on the shared player state alone, so
        // it does not depend on the menu being open.
        Value& state = playerState();
        state.member("can_get_daily_bonus_num") = reply["data"]["can_get_daily_bonus_num"].getInt();
        state.member("daily_bonus_num") = reply["data"]["daily_bonus_num"].getInt();
        if (reply["tmp_backpack"].isObject())
            state.member("tmp_backpack") = reply["tmp_backpack"];
    };
    ask(this, &CMDailyFlipCards::onFlipped, "player.get_daily_bonus_record",
        {Value(std::to_string(number.getInt64()))}, options);
}

void CMDailyFlipCards::onFlipped(const Reply& reply)
{
    // Cleared before the outcome is looked at, so that a failed request does not block the next
    // tap. The card is not marked as turned on failure and can be tried again.
    const int card = std::exchange(_pending, -1);
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu);
        // A lord whose turns keep failing can still leave.
        showClose();
        return;
    }
    // The count is worked out anew from the counters that beforeMerge stored, not lowered by one,
    // so it follows the server.
    const Value& state = playerState();
    _turnsLeft = state["can_get_daily_bonus_num"].getInt() - state["daily_bonus_num"].getInt();
    showRemainPoint();
    if (card >= 0 && card < int(kCards)) {
        _turned[std::size_t(card)] = true;
        flipCard(unsigned(card), true);
    }
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    // The delay leaves the last chosen card in view before the rest are revealed. Further taps in
    // that time are refused because _turnsLeft is below 1.
    if (_turnsLeft < 1)
        scheduleOnce("flippingEnd", kRevealDelay, [this] { flippingEnd(); });
}

void CMDailyFlipCards::flipCard(unsigned index, bool chosen)
{
    Node* card = getCard(index);
    Node* front = card ? face(*card) : nullptr;
    if (!front)
        return;
    Node* frame = front->childByTag(kTagFront);
    // The front's menu item is enabled only on a chosen card, which sets it apart from those
    // revealed at the end.
    if (auto* item = frame ? frame->childByTag<MenuItem>(kTagFrontItem) : nullptr)
        item->setEnabled(chosen);
    Node* icon = front->childByTag(kTagIcon);
    if (icon && !chosen)
        icon->setOpacity(kDimmed);
    // The swap runs later, from an action, so it holds weak pointers and does nothing once the
    // card or its face is gone.
    auto swap = [card = WeakPtr<Node>(card), front = WeakPtr<Node>(front)] {
        if (!card || !front)
            return;
        setShown(front->childByTag(kTagBack), false);
        setShown(front->childByTag(kTagBackMenu), false);
        setShown(front->childByTag(kTagFront), true);
        setShown(front->childByTag(kTagIcon), true);
        setShown(card->childByTag(kTagFaceGroup)->childByTag(kTagCount), true);
        setShown(card->childByTag(kTagName), true);
    };
    // The face narrows to zero width in 0.2 seconds, swaps its sides while nothing of it can be
    // seen, and widens again in another 0.2. Swapping at any other moment would show the change.
    front->runAction(Sequence::create({ScaleTo::create(kHalfFlipSeconds, 0, 1), Call::create(swap),
                                       ScaleTo::create(kHalfFlipSeconds, 1, 1)}));
}

// Cards the player has turned are skipped, so they keep their full opacity and their enabled item.
// The rest are marked before they turn, which also stops later taps on them.
void CMDailyFlipCards::flippingEnd()
{
    for (unsigned i = 0; i < kCards; ++i) {
        if (_turned[i])
            continue;
        _turned[i] = true;
        flipCard(i, false);
    }
    showClose();
}

void CMDailyFlipCards::showClose()
{
    setShown(m_pMenuItemClose.get(), true);
    setShown(m_pLabelClose.get(), true);
}

void CMDailyFlipCards::onButtonClose()
{
    playClick();
    // The next popup is asked for before this menu closes, while parent() still leads to the HUD.
    continueCityChain(parent());
    closeMenu(this, false);
}
