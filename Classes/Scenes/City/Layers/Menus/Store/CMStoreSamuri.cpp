/*
 * Runs the store's samurai draws from slot choice to reveal. The slots table is turned into
 * tappable cards, and the chosen index in _selectedSlot decides the description, the draw buttons
 * and the slot id sent to the server. A confirmed draw goes out as a batch while the store shows
 * its loading; the replies fill _cardInfo or _drawResults, and then the reveal effect plays on the
 * store and brings up the cards. Loading stays until the effect ends, or is removed at once after
 * a failed draw or when no effect could start. initCards has to run first, because until then
 * _selectedSlot is -1 and the draw methods return without asking.
 */
#include "Scenes/City/Layers/Menus/Store/CMStoreSamuri.h"
#include "Scenes/City/Layers/Menus/Illustration/CMIllustration.h"

#include "Engine/Controls/ControlButton.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/NUITextBox.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "Scenes/City/Layers/Menus/Store/StoreGuide.h"
#include "Scenes/City/Layers/Menus/Store/StoreRules.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMStoreSamuri);

namespace {

// Child tags inside a card file. The picture holder, the menu put into it and the item in that
// menu all carry tag 1, so tintCards reaches the item through three lookups of tag 1.
constexpr int kTagPicture = 1;
constexpr int kTagIcon = 4;
constexpr int kTagPrice = 5;
// Tags 6 to 9 are shown or hidden together as the ticket decoration. The last of them, 9, is also
// the label that holds the count.
constexpr int kTagTicketFirst = 6;
constexpr int kTagTicketCount = 9;
constexpr int kTagDescription = 2;
constexpr int kTagDescriptionText = 0;
constexpr int kDrawsInFive = 5;
/// Tutorial steps that the draws save with them.
constexpr int kStepFirstDraw = 1;
constexpr int kStepSecondDraw = 2;
constexpr int kStepFiveDraw = 9;
/// Past this saved step the tutorial is over, and new samurai open the catalogue.
constexpr int kTutorialOver = 10;
// Delay between the reply to a draw and the catalogue, which leaves the reveal on screen for a
// while first.
constexpr float kCatalogueDelay = 3.0f;
constexpr const char* kShadowGoldDraw = "menu_store_shadow.ccbi";

// Read afresh from the player state at each call. Callers test for more than kTutorialOver, so a
// saved step of 10 still counts as tutorial and 11 does not.
int tutorialStep()
{
    return playerState()["tutorial"]["tutorial"].getInt();
}

// The table keeps the rarity as text; atoi turns a missing or non-numeric one into 0, which fails
// the "more than 4" test for sharing.
int rarityOf(const std::string& sid)
{
    return std::atoi(
        DatModuleUtil::tableRow(DatModule::sharedDatModule()->_samuriTable, sid)["Rare"].getString().c_str());
}

/// Keeps the drawn samurai before "base_data" is merged, so that the merge finds it in place.
void keepDrawnSamuri(const Reply& reply)
{
    // A reply without an id leaves the player state alone, instead of creating an entry under an
    // empty key.
    const std::string& uid = reply["data"]["id"].getString();
    if (!uid.empty())
        playerState().member("samuri").member(uid) = reply["data"]["data"];
}

// Builds the ask that records a tutorial step beside a draw. It shows no overlay and no alert of
// its own, since the draw in the same batch already has the store's loading over it.
Ask saveStep(int step, ReplyHandler handler)
{
    AskOptions options;
    options.overlay = false;
    options.alertOnFailure = false;
    options.beforeMerge = keepTutorialStep;
    return {"tutorial.save_progress", {Value(JsonBox::Object{{"tutorial", step}})}, std::move(handler), options};
}

} // namespace

void CMStoreSamuri::bind(Binder& file)
{
    BIND_MEMBER(file, _cardList);
    BIND_BUTTON(file, CMStoreSamuri, onButtonBack);
}

void CMStoreSamuri::onButtonBack()
{
    closeMenu(this);
}

const Value& CMStoreSamuri::slot(int index) const
{
    // The index is clamped before the cast: -1, the value before any selection, reads the first
    // row, where a plain cast would turn it into a huge position.
    return DatModule::sharedDatModule()->_slotsTable["slotsbase"]["slot"][std::size_t(std::max(index, 0))];
}

void CMStoreSamuri::initCards(const Value&)
{
    if (!_cardList)
        return;
    _cardList->setIsClippingEnabled(true);
    _cardList->setKnobImage(nullptr);
    // Emptying the list first lets a second call rebuild the cards rather than append them again.
    _cardList->clear();
    SpriteFrameCache::shared().addSheet("ui/programmable.plist");
    const JsonBox::Array& slots = DatModule::sharedDatModule()->_slotsTable["slotsbase"]["slot"].getArray();
    // Counts table rows, not built cards. A row whose card file fails to load is skipped below but
    // still counts, so code that walks the indices must accept a missing card.
    _slotCount = int(slots.size());
    for (int i = 0; i < _slotCount; ++i) {
        const Value& row = slots[std::size_t(i)];
        Node* card = readMenuFile(kCardFile, this);
        if (!card)
            continue;
        card->setPosition({});
        // The tag is the row's index in the slots table. onCardSelected and tintCards rely on it
        // to get from a card to its slot and back.
        card->setTag(i);
        if (Node* holder = card->childByTag(kTagPicture)) {
            const std::string file = fileNameForId("shop/", row["slotimage"].getString());
            const std::string path = file.empty() ? "" : getUpgradablePathFromRelativePath(file);
            Sprite* normal = path.empty() ? nullptr : Sprite::create(path);
            Sprite* pressed = path.empty() ? nullptr : Sprite::create(path);
            // If either sprite is missing, both are replaced, so the two states of the item match.
            // They are separate sprites because the pressed one is darkened on its own.
            if (!normal || !pressed) {
                normal = Sprite::create("missing-texture.png");
                pressed = Sprite::create("missing-texture.png");
            }
            if (pressed)
                pressed->setColor({160, 160, 160});
            auto* item = MenuItemSprite::create(normal, pressed);
            item->setHandler("onCardSelected", [this](Node* sender) { onCardSelected(sender); });
            item->setPosition(holder->localBounds().center());
            auto* menu = YKMenu::create();
            menu->setPosition({});
            menu->setContentSize(holder->contentSize());
            menu->addChild(item, 0, 1);
            holder->addChild(menu, 0, 1);
        }
        if (Node* placeholder = card->childByTag(kTagIcon)) {
            // The position is copied before the placeholder leaves the card, as the node may be
            // gone afterwards. The icon then takes over its place and its tag.
            const Vec2 at = placeholder->position();
            placeholder->removeFromParent();
            if (Sprite* icon = Sprite::createWithFrameName(store::currencyIcon(row["costtype"].getString()))) {
                icon->setPosition(at);
                icon->setScale(0.86f);
                card->addChild(icon, 0, kTagIcon);
            }
        }
        // Passing the cost through a number normalises the text: "0100" shows as 100, and an empty
        // cost as 0.
        if (auto* price = card->childByTag<Label>(kTagPrice))
            price->setText(std::to_string(std::atoi(row["cost"].getString().c_str())));
        const int held = store::heldTickets(playerState()["item"], row);
        for (int tag = kTagTicketFirst; tag <= kTagTicketCount; ++tag)
            if (Node* decoration = card->childByTag(tag))
                decoration->setVisible(held >= 1);
        if (auto* count = card->childByTag<Label>(kTagTicketCount))
            count->setText(std::to_string(held));
        _cardList->appendChild(card);
    }
    // The first slot becomes the selection, so a draw is possible without a tap. The store's draw
    // buttons are not touched here; selectSlotPaidIn and onCardSelected set them.
    if (_slotCount > 0) {
        _selectedSlot = 0;
        showDescription(0);
        tintCards();
    }
}

void CMStoreSamuri::selectSlotPaidIn(const std::string& costType)
{
    // The first match in table order wins when several slots share a currency. Without a match the
    // selection, description and buttons stay as they were.
    for (int i = 0; i < _slotCount; ++i) {
        if (slot(i)["costtype"].getString() != costType)
            continue;
        _selectedSlot = i;
        showDescription(i);
        showDrawButtons();
        tintCards();
        return;
    }
}

void CMStoreSamuri::showDrawButtons()
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    // A cost type of "4" swaps the five draw for the sacrifice. Visibility and enabled state
    // change together, so a hidden button cannot be pressed and the shown one always can.
    const bool soul = slot(_selectedSlot)["costtype"].getString() == "4";
    if (ControlButton* five = store->purchaseFiveButton()) {
        five->setVisible(!soul);
        five->setEnabled(!soul);
    }
    if (ControlButton* sacrifice = store->sacrificeButton()) {
        sacrifice->setVisible(soul);
        sacrifice->setEnabled(soul);
    }
}

void CMStoreSamuri::showDescription(int index)
{
    Node* panel = childByTag(kTagDescription);
    if (!panel)
        return;
    // The previous text goes first; otherwise the descriptions of earlier selections would pile up
    // under the same tag.
    panel->removeChildByTag(kTagDescriptionText);
    const float width = panel->contentSize().width;
    NUITextBox* text = NUITextBox::create("##C(0,0,0)##" + DatModuleUtil::localized(slot(index), "desc"),
                                          DatModule::sharedDatModule()->getTtfFontName(), 20, {width, 0});
    if (!text)
        return;
    // Anchored by its top left corner at the panel's top edge, so a longer description grows
    // downwards. The box has the panel's width and a height of 0, leaving the height to the text.
    text->setAnchor({0, 1});
    text->setPosition({0, panel->contentSize().height});
    panel->addChild(text, 0, kTagDescriptionText);
}

void CMStoreSamuri::tintCards()
{
    if (!_cardList)
        return;
    for (int i = 0; i < _slotCount; ++i) {
        // Walks card, picture holder, menu and item, and gives up quietly at the first missing
        // link. The chosen item gets full colour and the others half brightness.
        Node* card = _cardList->getContentPane()->childByTag(i);
        Node* holder = card ? card->childByTag(kTagPicture) : nullptr;
        Node* menu = holder ? holder->childByTag(1) : nullptr;
        if (Node* item = menu ? menu->childByTag(1) : nullptr)
            item->setColor(i == _selectedSlot ? Color{255, 255, 255} : Color{127, 127, 127});
    }
}

void CMStoreSamuri::onCardSelected(Node* sender)
{
    // The sender is the menu item, so its card is three parents up: menu, holder, card. The tag
    // check rejects a node that is not one of the slot cards before its tag is used as an index.
    Node* menu = sender ? sender->parent() : nullptr;
    Node* holder = menu ? menu->parent() : nullptr;
    Node* card = holder ? holder->parent() : nullptr;
    if (!card || card->tag() < 0 || card->tag() >= _slotCount)
        return;
    playClick();
    _selectedSlot = card->tag();
    showDescription(_selectedSlot);
    CMStore* store = _storeRef.get();
    showDrawButtons();
    tintCards();
    // During the second tutorial draw, choosing a card moves the guide on: the current pointer is
    // hidden before the next one is shown.
    if (store && store->_tutorialSecondDraw) {
        if (Node* pointer = store->tutorialPointer())
            pointer->setVisible(false);
        store->showPointer(kShadowGoldDraw, true);
    }
}

void CMStoreSamuri::onButtonPurchase(Node*)
{
    onPaymentConfirmed(nullptr);
}

void CMStoreSamuri::onPaymentConfirmed(Node*)
{
    CMStore* store = _storeRef.get();
    if (_selectedSlot < 0 || !store)
        return;
    // The draw and any tutorial steps travel in one batch. The draw's handler deals with failures
    // itself, which is why its own alert is switched off.
    std::vector<Ask> asks;
    AskOptions draw;
    draw.overlay = false;
    draw.alertOnFailure = false;
    draw.handleFailure = true;
    draw.beforeMerge = keepDrawnSamuri;
    asks.push_back({"shop.buy_samurai_shop",
                    {Value(std::atoi(slot(_selectedSlot)["id"].getString().c_str()))},
                    callback(this, &CMStoreSamuri::onReceivedSamuri), draw});
    const ReplyHandler saved = callback(this, &CMStoreSamuri::onSaveStepCompleted);
    if (store->_tutorialFirstDraw)
        asks.push_back(saveStep(kStepFirstDraw, saved));
    if (store->_tutorialSecondDraw)
        asks.push_back(saveStep(kStepSecondDraw, saved));
    _replyCount = 0;
    // Emptied before sending, so collections from an earlier draw cannot open the catalogue for
    // this one.
    _newCollects = Value(JsonBox::Object{});
    askServerBatch(store, std::move(asks));
    store->showLoading();
}

void CMStoreSamuri::onPaymentConfirmedFive(Node*)
{
    CMStore* store = _storeRef.get();
    if (_selectedSlot < 0 || !store)
        return;
    // Checked before anything is sent or reset. A refusal carries the key of the text to show, and
    // the alert goes on the store's parent.
    if (const auto refusal = store::fiveDrawRefusal(playerState(), slot(_selectedSlot))) {
        showAlertOn(store->parent(), DatModuleUtil::getString(*refusal));
        return;
    }
    const int slotId = std::atoi(slot(_selectedSlot)["id"].getString().c_str());
    std::vector<Ask> asks;
    // Five separate asks for the same slot, told apart by a second argument from 0 to 4. Each gets
    // its own reply, which onReceivedSamuriFive counts.
    for (int index = 0; index < kDrawsInFive; ++index) {
        AskOptions draw;
        draw.overlay = false;
        draw.defaultErrorText = DatModuleUtil::getString("item_hint_099");
        draw.handleFailure = true;
        draw.beforeMerge = keepDrawnSamuri;
        asks.push_back({"shop.buy_samurai_shop",
                        {Value(slotId), Value(index)},
                        callback(this, &CMStoreSamuri::onReceivedSamuriFive), draw});
    }
    _replyCount = 0;
    if (store->_tutorialFiveDraw)
        asks.push_back(saveStep(kStepFiveDraw, callback(this, &CMStoreSamuri::onSaveStepCompleted)));
    _newCollects = Value(JsonBox::Object{});
    askServerBatch(store, std::move(asks));
    store->showLoading();
}

// Given in the store's own coordinates, because effects and cards are placed on the store and not
// on this tab. Without a store it is the origin.
Vec2 CMStoreSamuri::storeCentre() const
{
    const CMStore* store = _storeRef.get();
    return store ? store->localBounds().center() : Vec2{};
}

void CMStoreSamuri::updateTickets(int held)
{
    Node* card = _cardList ? _cardList->getContentPane()->childByTag(_selectedSlot) : nullptr;
    if (!card)
        return;
    for (int tag = kTagTicketFirst; tag <= kTagTicketCount; ++tag)
        if (Node* decoration = card->childByTag(tag))
            decoration->setVisible(held >= 1);
    // With no tickets the label has just been hidden along with the decoration, so its old number
    // can stay.
    if (auto* count = card->childByTag<Label>(kTagTicketCount); count && held >= 1)
        count->setText(std::to_string(held));
}

void CMStoreSamuri::revalidateHud()
{
    if (NUIHud* hud = CMStore::hudAboveTab(*this))
        hud->revalidate();
}

void CMStoreSamuri::onReceivedSamuri(const Reply& reply)
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    if (!reply.succeeded()) {
        // The code in "data" comes before the one in "err". With data 0 and err 7 the text key is
        // "sys_error7"; with both 0 the fixed message is used.
        const int code = reply["data"].getInt() != 0 ? reply["data"].getInt() : reply["err"].getInt();
        const std::string text =
            code == 0 ? "購買武將失敗，請稍後再試" : errorTextOr("sys_error" + std::to_string(code), reply.response);
        showAlertOn(store->parent(), text);
        store->removeLoading();
        return;
    }
    const Value& record = reply["data"]["data"];
    const reveal::Samuri samuri = reveal::samuriOf(record);
    SndModule::sharedSndModule()->playEffect(reveal::kSound);
    // Must be stored before playEffects: if no effect can start, the card is shown within that
    // call and reads _cardInfo.
    _cardInfo = reveal::cardInfoOf(samuri);
    playEffects(reveal::kEffect, storeCentre());
    updateTickets(store::heldTickets(playerState()["item"], slot(_selectedSlot)));
    if (tutorialStep() > kTutorialOver) {
        // Every entry counts, shown or not; the catalogue picks those it shows.
        _newCollects = reply["base_data"]["samurai_collect"];
        bool shown = false;
        for (const auto& [key, entry] : _newCollects.getObject())
            if (entry["is_show"].getInt() == 1) {
                // showIllustration looks for the share samurai in _drawResults, so the single draw
                // leaves its sid there before the catalogue is scheduled.
                _drawResults.element(0).member("sid") = samuri.sid;
                scheduleOnce("illustration", kCatalogueDelay, [this] { showIllustration(); });
                shown = true;
                break;
            }
        // Sharing is offered here only when no catalogue is coming, as the catalogue receives the
        // share samurai itself.
        if (!shown && rarityOf(samuri.sid) > 4)
            store->showSamuriShare(samuri.sid);
    }
    if (store->_tutorialFirstDraw)
        store->showIllustrationCoin(samuri.sid);
    if (store->_tutorialSecondDraw)
        store->showIllustrationGold(samuri.sid);
    revalidateHud();
}

void CMStoreSamuri::onReceivedSamuriFive(const Reply& reply)
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    if (!reply.succeeded()) {
        // A failed draw lifts the loading but is not counted, so the reveal waits for five
        // successes.
        store->removeLoading();
        revalidateHud();
        return;
    }
    const int n = ++_replyCount;
    const reveal::Samuri samuri = reveal::samuriOf(reply["data"]["data"]);
    // Filled from the back: the first success goes to index 4 and the fifth to index 0. The max
    // keeps the index from going below 0 should more replies than five be counted.
    _drawResults.element(std::size_t(std::max(kDrawsInFive - n, 0))) =
        Value(JsonBox::Object{{"sid", samuri.sid},
                              {"name", samuri.name},
                              {"rare", samuri.rare},
                              {"lead", samuri.lead},
                              {"power", samuri.power},
                              {"intel", samuri.intel},
                              {"image", samuri.image}});
    if (tutorialStep() > kTutorialOver)
        for (const auto& [key, entry] : reply["base_data"]["samurai_collect"].getObject())
            if (entry["is_show"].getInt() == 1)
                _newCollects.member(key) = entry;
    // Runs once, on the fifth success, when the results are complete. They have to be, since
    // playEffectsFive may show the cards at once.
    if (n == kDrawsInFive) {
        SndModule::sharedSndModule()->playEffect(reveal::kSound);
        playEffectsFive(reveal::kEffect, storeCentre());
        // The same count as before the draw and after a single one: both tickets of the slot.
        updateTickets(store::heldTickets(playerState()["item"], slot(_selectedSlot)));
        if (tutorialStep() > kTutorialOver && _newCollects.size() > 0) {
            scheduleOnce("illustration", kCatalogueDelay, [this] { showIllustration(); });
        } else {
            // One share at most: the search stops at the first result rarer than 4, in stored
            // order, so later draws are looked at first.
            for (const Value& result : _drawResults.getArray())
                if (rarityOf(result["sid"].getString()) > 4) {
                    store->showSamuriShare(result["sid"].getString());
                    break;
                }
        }
    }
    revalidateHud();
}

// Nothing in the tab depends on the step having been saved, so the reply needs no work.
void CMStoreSamuri::onSaveStepCompleted(const Reply&) {}

void CMStoreSamuri::releaseAvailableEffectsTag(int tag)
{
    if (CMStore* store = _storeRef.get())
        _effectTags.release(*store, tag);
}

void CMStoreSamuri::playEffects(const std::string&, Vec2 at)
{
    playReveal(at, false);
}

void CMStoreSamuri::playEffectsFive(const std::string&, Vec2 at)
{
    playReveal(at, true);
}

void CMStoreSamuri::playReveal(Vec2 at, bool five)
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    // Two callbacks are handed over: one shows the cards, and is guarded so that it does nothing
    // once this tab is gone; the other releases the tag and lifts the loading at the end.
    const int tag = reveal::play(
        *store, _effectTags, at, five, whileAlive(this, [this, five] { five ? showSamuriCardFive() : showSamuriCard(); }),
        callback(this, &CMStoreSamuri::onPlayEffectsEnd));
    // Without an effect the card shows at once, and nothing is left waiting.
    if (tag < 0) {
        five ? showSamuriCardFive() : showSamuriCard();
        store->removeLoading();
    }
}

void CMStoreSamuri::onPlayEffectsEnd(Node* effect)
{
    // The tag must be given back for a later effect to use it; a null effect passes -1.
    releaseAvailableEffectsTag(effect ? effect->tag() : -1);
    if (CMStore* store = _storeRef.get())
        store->removeLoading();
}

void CMStoreSamuri::showSamuriCard(Node*)
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    Node* card = reveal::readCard(this, reveal::samuriOfCardInfo(_cardInfo), false);
    // The effect is calmed before the card is added to the store.
    reveal::calmLastEffect(*store, _effectTags);
    reveal::showCard(*store, card, storeCentre(), 1.0f, 0.7f);
}

void CMStoreSamuri::showSamuriCardFive(Node*)
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    reveal::calmLastEffect(*store, _effectTags);
    const Size size = store->contentSize();
    for (int i = 0; i < kDrawsInFive; ++i) {
        // Reads the five results in index order and rebuilds the samurai from the texts that
        // onReceivedSamuriFive stored.
        const Value& result = _drawResults[std::size_t(i)];
        const reveal::Samuri samuri{result["sid"].getString(),   result["name"].getString(),
                                    result["rare"].getString(),  result["lead"].getString(),
                                    result["power"].getString(), result["intel"].getString(),
                                    result["image"].getString()};
        const store::Share share = store::fiveCardPlace(i);
        // The place is a share of the store's size, so the layout follows the screen: a share of
        // 0.5 on a width of 640 gives 320.
        reveal::showCard(*store, reveal::readCard(this, samuri, true),
                         {size.width * share.x, size.height * share.y}, 0.8f, 2.7f);
    }
}

void CMStoreSamuri::hideSamuriCard(Node* card)
{
    if (card)
        card->removeFromParent();
}

void CMStoreSamuri::showIllustration()
{
    CMStore* store = _storeRef.get();
    // The catalogue goes on the store's parent because the store itself is closed at the end, and
    // a child of the store would go with it.
    Node* parentNode = store ? store->parent() : nullptr;
    if (!parentNode)
        return;
    std::string shareSid;
    for (const Value& result : _drawResults.getArray())
        if (rarityOf(result["sid"].getString()) > 4) {
            shareSid = result["sid"].getString();
            break;
        }
    // The catalogue is given the new collections and the share samurai, and opens the store again
    // when it closes.
    auto* catalogue = readMenu<CMIllustration>(this);
    if (!catalogue)
        return;
    // Holds this tab until the method returns, even if closing the store below drops the last
    // other reference to it.
    const RefPtr<CMStoreSamuri> keep(this);
    catalogue->setNewCollects(_newCollects);
    catalogue->setShareSamuriSid(shareSid);
    showMenu(parentNode, catalogue, kPlaceOnMenu);
    store->onButtonCloseView();
}
