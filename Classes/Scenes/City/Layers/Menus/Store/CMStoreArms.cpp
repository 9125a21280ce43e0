/*
 * Fills the shop tab's list with cards, shows the details of the marked card and buys it through
 * the store window. Entering the tab resets the build state and starts a timer; its first run
 * picks the goods and adds empty rows, and further runs fill the cards a row at a time. The choice
 * has no field of its own: it lives in the cards' marks, which a tap moves and the purchase reads
 * back. Requests, the loading overlay and the tutorial flags belong to the store window, held
 * weakly, so methods check that it is still there before using it.
 */
#include "Scenes/City/Layers/Menus/Store/CMStoreArms.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Clock.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Overlays/Components/ItemGrid.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/Utc8Clock.h"
#include "Scenes/City/Layers/Menus/Store/CMStore.h"
#include "Scenes/City/Layers/Menus/Store/StoreRules.h"
#include "UIExt/YKVList.h"

#include <ctime>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMStoreArms);

namespace {

// The code finds a card's parts by these numbers, so they have to agree with the card's scene
// file. A part that is not found is skipped.
constexpr int kTagBadge = 7;
constexpr int kTagCount = 8;
constexpr int kTagCurrency = 9;
constexpr int kTagPrice = 3;
constexpr int kTagSalePrice = 10;
constexpr int kTagStrike = 11;
constexpr float kBufferSeconds = 0.1f;
constexpr const char* kBuffer = "onBuffer";
constexpr const char* kShadowBuy = "menu_store_shadow.ccbi";

// A cell holding "0" stands for no text and comes out blank.
std::string textOrEmpty(const Value& row, const std::string& field)
{
    const std::string& text = DatModuleUtil::localized(row, field);
    return text == "0" ? "" : text;
}

bool isEquipment(const Value& itemRow)
{
    const std::string& type = itemRow["type"].getString();
    return type == "1" || type == "20";
}

/// A sale runs by the device's own clock, between texts read as local time.
bool saleRuns(const Value& row)
{
    if (row["isonsale"].getString() != "1")
        return false;
    // Text that does not fit the format gives no time, and the test below then treats the sale as
    // not running.
    auto parse = [](const std::string& text) -> std::optional<std::time_t> {
        std::tm fields{};
        if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields))
            return std::nullopt;
        // A negative value lets mktime work out whether daylight saving applies at that local
        // time; the zero left by the initialiser would claim that it does not.
        fields.tm_isdst = -1;
        return std::mktime(&fields);
    };
    const auto begin = parse(row["begin"].getString());
    const auto end = parse(row["end"].getString());
    const std::time_t now = std::time_t(Clock::shared().now());
    // Both ends count: a sale from 10:00:00 to 12:00:00 still runs at 12:00:00 and is over at
    // 12:00:01.
    return begin && end && *begin <= now && now <= *end;
}

void setText(const Node& card, int tag, const std::string& text)
{
    if (auto* label = card.childByTag<Label>(tag))
        label->setText(text);
}

} // namespace

void CMStoreArms::bind(Binder& file)
{
    BIND_MEMBER(file, m_pLabelBasePropName);
    BIND_MEMBER(file, m_pLabelBasePropValue);
    BIND_MEMBER(file, m_pLabelAdvancedProp);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pItemList);
    BIND_MEMBER(file, m_pNodePropEquip);
    BIND_MEMBER(file, m_pLabelPropItem);
}

void CMStoreArms::onLoaded()
{
    if (m_pItemList) {
        m_pItemList->setIsClippingEnabled(true);
        m_pItemList->setKnobImage(nullptr);
    }
}

NUIHud* CMStoreArms::hud() const
{
    return CMStore::hudAboveTab(*this);
}

void CMStoreArms::onEnter()
{
    Layer::onEnter();
    if (m_pItemList)
        m_pItemList->clear();
    // Both are reset together, because onBuffer chooses goods only when no card is built and the
    // rows are null. Keeping either would leave the cleared list without new rows.
    _cardsBuilt = 0;
    _shownRows = Value();
    // Called directly so that the first row is filled on entry rather than one timer interval
    // later.
    onBuffer(0);
    schedule(kBuffer, kBufferSeconds, [this](float elapsed) { onBuffer(elapsed); });
    CMStore* store = _storeRef.get();
    if (store && store->_tutorialArms && m_pItemList)
        m_pItemList->isScrollEnabled = false;
    // Written before the HUD is refreshed below, so that the refresh already finds the mark.
    dataStore()._shopPage1Table.member("_visited") = 1;
    if (auto* parentHud = store ? dynamic_cast<NUIHud*>(store->parent()) : nullptr)
        parentHud->revalidate();
}

void CMStoreArms::onBuffer(float)
{
    const CMStore* store = _storeRef.get();
    const bool tutorial = store && store->_tutorialArms;
    if (_cardsBuilt == 0 && _shownRows.isNull()) {
        // The tutorial has its own choice of goods: its flag is passed on, and the event counts as
        // unavailable while it runs.
        const long now = DatModuleUtil::getTimeDiffBetweenNowAndServerTime(0);
        _shownRows = store::shownShopRows(dataStore()._shopPage1Table, dataStore()._hotShopTable, now, tutorial,
                                          !tutorial && dataStore().isEventAvailable("1"));
        // Rounds up, so that a part-filled row gets its place: 9 goods give (9 + 3) / 4 = 3 rows,
        // 8 give 2 and none give 0.
        const int rows = (int(_shownRows.size()) + 3) / 4;
        SpriteFrameCache::shared().addSheet("ui/programmable.plist");
        for (int i = 0; i < rows && m_pItemList; ++i)
            if (Node* row = readMenuFile(kRowFile, this)) {
                row->setPosition({});
                // fillCard finds the row again by this tag, which must therefore be the row's
                // index. If a row cannot be read, its cards are passed over there and the other
                // rows keep their numbers.
                row->setTag(i);
                m_pItemList->appendChild(row);
            }
    }
    const int shown = int(_shownRows.size());
    // The timer stops on the run after the last card. With 9 goods the runs fill cards 0 to 3, 4
    // to 7 and 8, and the fourth run ends here.
    if (_cardsBuilt >= shown) {
        unschedule(kBuffer);
        return;
    }
    const int last = std::min(_cardsBuilt + itemgrid::kCardsPerRow, shown);
    for (int k = _cardsBuilt; k < last; ++k)
        fillCard(k);
    _cardsBuilt = last;
}

void CMStoreArms::fillCard(int k)
{
    // Good 6 goes to row 6 / 4 = 1, card 6 % 4 = 2.
    Node* row = m_pItemList ? m_pItemList->getContentPane()->childByTag(k / 4) : nullptr;
    Node* card = row ? itemgrid::card(*row, k % 4) : nullptr;
    if (!card)
        return;
    const Value& shopRow = _shownRows[std::size_t(k)];
    const Value& item = itemgrid::itemTemplate(shopRow["uuid"].getString());
    setText(*card, itemgrid::kTagName, DatModuleUtil::localized(item, "name"));
    const std::string badge = store::badgeFrame(shopRow, dataStore().getPostfix());
    if (SpriteFrame* frame = badge.empty() ? nullptr : SpriteFrameCache::shared().find(badge))
        if (auto* sprite = card->childByTag<Sprite>(kTagBadge)) {
            sprite->setFrame(frame);
            sprite->setVisible(true);
        }
    setText(*card, kTagCount, shopRow["count"].getString());
    auto* currency = card->childByTag<Sprite>(kTagCurrency);
    if (currency)
        currency->setVisible(true);
    if (const auto price = store::shopPrice(shopRow)) {
        if (SpriteFrame* frame = currency ? SpriteFrameCache::shared().find(price->icon) : nullptr)
            currency->setFrame(frame);
        setText(*card, kTagPrice, std::to_string(price->amount));
    } else {
        // Clears whatever price text the card's file came with.
        setText(*card, kTagPrice, "");
    }
    if (Node* frame = card->childByTag(itemgrid::kTagFrame))
        frame->setVisible(true);
    if (saleRuns(shopRow)) {
        if (auto* sale = card->childByTag<Label>(kTagSalePrice)) {
            sale->setText(shopRow["discount"].getString());
            sale->setVisible(true);
        }
        const Node* price = card->childByTag(kTagPrice);
        if (Node* strike = card->childByTag(kTagStrike); strike && price && strike->contentSize().width > 0) {
            strike->setScaleX(price->contentSize().width / strike->contentSize().width);
            strike->setVisible(true);
        }
    }
    // The card carries the id of the shop row, which is what a purchase sends; the row's uuid
    // names the item template and serves only for display.
    itemgrid::setCardId(*card, shopRow["id"].getString(), [this](Node* sender) { onButtonItemSelected(sender); });
    // The first good starts out marked, so the detail panel has content and the purchase button
    // has a good to buy before any tap.
    if (k == 0) {
        itemgrid::setMarked(*card, true);
        setCurrentDisplayingItem(shopRow["uuid"].getString());
    }
    const std::string& icon = item["image"]["imageicon"].getString();
    if (!icon.empty() && icon != "0")
        itemgrid::setItemPicture(*card, item);
}

void CMStoreArms::onButtonItemSelected(Node* sender)
{
    playClick();
    Node* card = itemgrid::cardOfButton(sender);
    if (!card || !m_pItemList)
        return;
    // All marks go before the new one is set, which keeps a single card marked; onButtonPurchase
    // relies on that.
    itemgrid::forEachCard(*m_pItemList, [](Node& each) { itemgrid::setMarked(each, false); });
    itemgrid::setMarked(*card, true);
    const std::string id = itemgrid::cardId(*card);
    for (const Value& row : _shownRows.getArray())
        if (row["id"].getString() == id)
            setCurrentDisplayingItem(row["uuid"].getString());
    CMStore* store = _storeRef.get();
    // Replaces the last pointer, so repeated taps during the tutorial do not stack pointers.
    if (store && store->_tutorialArms)
        store->showPointer(kShadowBuy, true);
}

// Takes a template id, not a shop row id. Equipment and other items have separate panels, and just
// one of them is shown.
void CMStoreArms::setCurrentDisplayingItem(const std::string& templateId)
{
    const Value& item = itemgrid::itemTemplate(templateId);
    const bool equipment = isEquipment(item);
    if (m_pLabelPropItem)
        m_pLabelPropItem->setVisible(!equipment);
    if (m_pNodePropEquip)
        m_pNodePropEquip->setVisible(equipment);
    if (!equipment) {
        if (m_pLabelPropItem)
            m_pLabelPropItem->setText(textOrEmpty(item, "itemdesc"));
        return;
    }
    static constexpr std::array<std::pair<const char*, const char*>, 3> kBase = {
        {{"batk", "item_hint_034"}, {"bdef", "item_hint_033"}, {"bhp", "item_hint_032"}}};
    std::string name, value;
    // The first field that is neither empty nor "0" wins, in the order of the table: batk "0",
    // bdef "12" and bhp "30" show "+12" under the name for bdef. If none has a value, both labels
    // are blanked, so nothing stays from the item shown before.
    for (const auto& [field, nameId] : kBase) {
        const std::string& amount = item["equip"][field].getString();
        if (!amount.empty() && amount != "0") {
            name = DatModuleUtil::getString(nameId);
            value = "+" + amount;
            break;
        }
    }
    if (m_pLabelBasePropName)
        m_pLabelBasePropName->setText(name);
    if (m_pLabelBasePropValue)
        m_pLabelBasePropValue->setText(value);
    const std::string& skill = item["equip"]["Skill"].getString();
    if (m_pLabelAdvancedProp)
        m_pLabelAdvancedProp->setText(
            skill.empty() || skill == "0"
                ? ""
                : DatModuleUtil::localized(DatModuleUtil::tableRow(dataStore()._skillTable, skill), "SkillDesc"));
    if (m_pLabelDesc)
        m_pLabelDesc->setText(textOrEmpty(item, "itemdesc"));
}

void CMStoreArms::onButtonPurchase()
{
    playClick();
    CMStore* store = _storeRef.get();
    if (!store || !m_pItemList)
        return;
    std::string id;
    itemgrid::forEachCard(*m_pItemList, [&](Node& card) {
        if (itemgrid::isMarked(card))
            id = itemgrid::cardId(card);
    });
    // Without a marked card, as in an empty list, no request is sent.
    if (id.empty())
        return;
    store->askForTab("shop.buy_normal", {Value(id)}, callback(this, &CMStoreArms::onShopBuyNormal));
}

void CMStoreArms::onShopBuyNormal(const Reply& reply)
{
    CMStore* store = _storeRef.get();
    if (!store)
        return;
    if (reply.succeeded()) {
        NUIHud* parentHud = hud();
        if (parentHud)
            parentHud->revalidate();
        store->removeLoading();
        // The id comes from the request, so the message names what was asked for, whichever card
        // is marked by now.
        const std::string& id = reply.request[1].getString();
        for (const Value& row : dataStore()._shopPage1Table["shop"]["base"].getArray())
            if (row["id"].getString() == id && parentHud)
                parentHud->showSplashText(
                    DatModuleUtil::localized(itemgrid::itemTemplate(row["uuid"].getString()), "name") +
                    DatModuleUtil::getString("item_hint_100"));
    } else {
        showAlertOn(store,
                    errorTextOr("", reply.response),
                    kPlaceOnMenu.z, kPlaceOnMenu.tag);
        store->removeLoading();
    }
    // The tutorial closes the window after either outcome. This comes last because the steps above
    // still use the window.
    if (store->_tutorialArms)
        closeMenu(store, false);
}
