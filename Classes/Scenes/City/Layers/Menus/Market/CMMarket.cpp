/*
 * Builds the market's two menus: a front page that opens the exchange, and the exchange with its
 * three pages of offers. A page switch copies that page's offers and holdings out of the shared
 * user data, empties the list and appends bare rows, whose creator callback later fills them with
 * cards. The row's tag is its index, and the builders and the samurai selection use it to find the
 * offer in the copied list. Picking a card records the selection, the exchange button sends that
 * offer's id to the server, and a successful answer shows the same page again by force, so that
 * its numbers are read afresh.
 */
#include "Scenes/City/Layers/Menus/Market/CMMarket.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/ItemGrid.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMMarket);
DECLARE_MENU(CMMarketInfo);

namespace {

constexpr const char* kSamuriRow = "menu_samuri_list_item.ccbi";
constexpr const char* kPageKeys[] = {"general", "equip", "samurai"};
constexpr int kTagCost = 3;
/// The roster's row carries the bars of a samurai that serves; an offer has none, and the cost stands
/// where the row's stats begin, so these move right and the bars give way.
constexpr float kRosterStatsFrom = 290, kRosterBarsFrom = 400, kStatsShift = 70;
// This mark is kept by makeRoomForCost although it stands among the bars, because onSamuriSelected
// shows and hides it as the selection moves.
constexpr int kTagRosterChosen = 18;
constexpr Color kCountInk{38, 34, 31};

// Rearranges a roster row in place, with `room` in the card's own units. A child at x 300 moves to
// 370, one at 400 or beyond is hidden, and one left of 290 stays. It must run once for a card: a
// second pass would take a child moved from 340 to 410 for a bar and hide it.
void makeRoomForCost(Node& card, float room)
{
    for (const auto& child : card.children()) {
        // Read before anything moves, so that a child is judged by the place the row file gave it.
        const float x = child->position().x;
        // The row's grounds end where the list does.
        if (dynamic_cast<NineSlice*>(child.get()) && child->contentSize().width > room)
            child->setContentSize({room, child->contentSize().height});
        // The chosen mark fails this test on purpose. The upper bound in the next test then keeps
        // it from being shifted with the stats.
        if (x >= kRosterBarsFrom && child->tag() != kTagRosterChosen)
            child->setVisible(false);
        else if (x >= kRosterStatsFrom && x < kRosterBarsFrom)
            child->setPosition(child->position() + Vec2{kStatsShift, 0});
    }
}

// The page number runs from 1 to 3 and is not checked here; showSelectedPage refuses others before
// it calls.
const Value& pageData(int number)
{
    return DatModule::sharedDatModule()->_userDataServer["city"]["market"]["base"][kPageKeys[number - 1]];
}

/// The last member of an offer's "exchange" or "cost", or its first.
std::pair<std::string, int> entryOf(const Value& object, bool last)
{
    // An object without members leaves this as it starts, an empty id and an amount of 0.
    std::pair<std::string, int> found;
    for (const auto& [id, amount] : object.getObject()) {
        found = {id, amount.getInt()};
        if (!last)
            break;
    }
    return found;
}

/// Cost entries that the holdings meet in full, and all of them.
std::pair<int, int> metCosts(const Value& offer, const Value& holdings)
{
    // A cost of 5 of one thing and 3 of another, against holdings of 5 and 2, gives {1, 2}: an
    // exact match counts as met, and the second falls short.
    int met = 0;
    for (const auto& [id, amount] : offer["cost"].getObject())
        met += holdings[id].getInt() >= amount.getInt() ? 1 : 0;
    return {met, int(offer["cost"].size())};
}

// The empty answer for any other id is a signal: the item page then leaves the card's cost label
// as it is.
std::string soulIcon(const std::string& id)
{
    if (id == "800001")
        return "juhun_small.png";
    if (id == "800002")
        return "wuhun_small.png";
    if (id == "800003")
        return "yinhun_small.png";
    return "";
}

// Does nothing when the holder is null or has no label under the tag, so callers pass panels that
// may be absent. It also shows a label that was hidden.
void setLabel(const Node* holder, int tag, const std::string& text)
{
    if (auto* label = holder ? holder->childByTag<Label>(tag) : nullptr) {
        label->setText(text);
        label->setVisible(true);
    }
}

} // namespace

void CMMarket::bind(Binder& file)
{
    BIND_MEMBER(file, pDesc);
    BIND_BUTTON(file, CMMarket, onButtonCloseForm);
    BIND_BUTTON(file, CMMarket, onDoNothing);
    BIND_BUTTON(file, CMMarket, onButtonExchange);
}

void CMMarket::onEnter()
{
    Layer::onEnter();
    if (pDesc)
        pDesc->setText(DatModuleUtil::getString("building_desc7"));
}

void CMMarket::onButtonCloseForm()
{
    closeMenu(this);
}

// Replaces this menu by the exchange on the same parent. The parent is fetched first, because
// after the removal there is none to ask.
void CMMarket::onButtonExchange()
{
    playClick();
    Node* host = parent();
    if (!host)
        return;
    // Removal may drop the last other reference to this menu while its own method still runs, so
    // one is held until the end.
    const RefPtr<CMMarket> keep(this);
    openMenu<CMMarketInfo>(host);
    removeFromParent();
}

void CMMarketInfo::bind(Binder& file)
{
    BIND_MEMBER(file, m_PageSelected0);
    BIND_MEMBER(file, m_PageSelected1);
    BIND_MEMBER(file, m_PageSelected2);
    BIND_MEMBER(file, m_LayDescItem);
    BIND_MEMBER(file, m_LayDescEquip);
    BIND_MEMBER(file, m_LayDescSamuri);
    BIND_MEMBER(file, m_LayDesc);
    BIND_MEMBER(file, m_pItemList);
    BIND_BUTTON(file, CMMarketInfo, onButtonNormal);
    BIND_BUTTON(file, CMMarketInfo, onButtonWeapon);
    BIND_BUTTON(file, CMMarketInfo, onButtonSamuri);
    BIND_BUTTON(file, CMMarketInfo, onButtonItemSelected);
    BIND_BUTTON(file, CMMarketInfo, onButtonExchange);
    BIND_BUTTON(file, CMMarketInfo, onButtonClose);
    BIND_BUTTON(file, CMMarketInfo, onDoNothing);
}

void CMMarketInfo::onLoaded()
{
    if (m_pItemList) {
        m_pItemList->setIsClippingEnabled(true);
        m_pItemList->setKnobImage(nullptr);
    }
}

void CMMarketInfo::onEnter()
{
    NUIForm::onEnter();
    // On the first entry _page is still 0, so the page is built. If page 1 is already showing on a
    // later entry, the call returns at once and the list stays.
    showSelectedPage(1);
}

// The pages' tabs click; entering and the rebuild after an exchange show a page silently.
void CMMarketInfo::onButtonNormal()
{
    playClick();
    showSelectedPage(1);
}

void CMMarketInfo::onButtonWeapon()
{
    playClick();
    showSelectedPage(2);
}

void CMMarketInfo::onButtonSamuri()
{
    playClick();
    showSelectedPage(3);
}

// Any page number but 1 and 2 gives the samurai panel, and the result may be null, which setLabel
// accepts.
ColorLayer* CMMarketInfo::holdingsPanel() const
{
    return _page == 1 ? m_LayDescItem.get() : _page == 2 ? m_LayDescEquip.get() : m_LayDescSamuri.get();
}

// Switches to a page and rebuilds everything that depends on it. A call for the page already shown
// is ignored unless forced, which the rebuild after an exchange needs, since the number has not
// changed.
void CMMarketInfo::showSelectedPage(int number, bool force)
{
    if (number < 1 || number > 3 || (number == _page && !force))
        return;
    // Set before the labels and rows below, because holdingsPanel and the row creators choose by
    // it.
    _page = number;
    const std::array<Sprite*, 3> marks{m_PageSelected0.get(), m_PageSelected1.get(), m_PageSelected2.get()};
    const std::array<ColorLayer*, 3> panels{m_LayDescItem.get(), m_LayDescEquip.get(), m_LayDescSamuri.get()};
    for (int i = 0; i < 3; ++i) {
        if (marks[std::size_t(i)])
            marks[std::size_t(i)]->setVisible(i + 1 == number);
        if (panels[std::size_t(i)])
            panels[std::size_t(i)]->setVisible(i + 1 == number);
    }
    if (m_LayDesc)
        m_LayDesc->setVisible(false);
    if (m_pItemList)
        m_pItemList->clear();
    // The cards went with the old rows, so the selection is dropped too; otherwise the exchange
    // button could send an offer of the page just left.
    _pageCards.clear();
    _selectedCard = nullptr;
    _selectedOfferId.clear();
    // Kept in members rather than read anew for each row, so that the indexes in the row tags and
    // the pointers from offerOf refer to one unchanging list while the page shows.
    _offers = pageData(number)["goods"];
    _holdings = pageData(number)["user"];
    // The first page shows three fixed holdings at once: tag 7 gets id 800001, tag 8 gets 800002
    // and tag 9 gets 800003. The other pages start tags 9 to 12 at zero, and showHoldings fills
    // them once an offer is picked.
    if (number == 1)
        for (int k = 0; k < 3; ++k)
            setLabel(m_LayDescItem.get(), 7 + k, std::to_string(_holdings["80000" + std::to_string(k + 1)].getInt()));
    else
        for (int tag = 9; tag <= 12; ++tag)
            setLabel(holdingsPanel(), tag, "0");
    if (!m_pItemList)
        return;
    // On the first two pages 13 offers give (13 + 3) / 4 = 4 rows, while 2 offers give 1, raised
    // to 3. The 4 has to agree with itemgrid::kCardsPerRow, which turns a row and a place into an
    // offer index. The samurai page has one row for each offer, and none without offers.
    const int offers = int(_offers.size());
    // Every offer shows: the rows round up, and there are at least three.
    const int rows = number == 3 ? offers : std::max((offers + 3) / 4, 3);
    const std::string file = number == 3 ? kSamuriRow : itemgrid::kRowFile;
    if (!SceneFileHelper::exists(file))
        return;
    // Read only to be measured. The rows need their size before their content exists, so that the
    // list can lay them out.
    const RefPtr<Node> sample = readMenuFile(file, this);
    const Size size = sample ? sample->contentSize() : Size{};
    for (int i = 0; i < rows; ++i) {
        auto* row = YKListNode::create();
        row->setContentSize(size);
        row->setTag(i);
        row->setCreator([this](YKListNode* node) { onListNodeCreate(node); });
        m_pItemList->appendChild(row);
    }
}

// Called back for a row that is to be filled. It goes by the current page, so rows must not
// outlive a page switch.
void CMMarketInfo::onListNodeCreate(Node* row)
{
    if (_page == 3)
        onListNodeSamuriCreate(row);
    else
        onListNodeItemCreate(row, _page == 2);
}

// Fills one row of the grid. Equipment offers name their item in the first exchange entry and show
// how many costs are met; the others use the last entry and show a single amount.
void CMMarketInfo::onListNodeItemCreate(Node* row, bool equipment)
{
    Node* cards = itemgrid::readRow(this);
    if (!cards)
        return;
    row->addChild(cards, 0, 0);
    // The sheet has to be loaded before the cost icon below is created by its frame name.
    SpriteFrameCache::shared().addSheet("ui/market.plist");
    for (int k = 0; k < itemgrid::kCardsPerRow; ++k) {
        // With four cards to a row, place 1 of row 2 is offer 2 * 4 + 1 = 9. Places past the last
        // offer stay as the row file made them.
        const std::size_t index = std::size_t(row->tag() * itemgrid::kCardsPerRow + k);
        Node* card = itemgrid::card(*cards, k);
        if (!card || index >= _offers.size())
            continue;
        const Value& offer = _offers[index];
        const auto [itemId, count] = entryOf(offer["exchange"], !equipment);
        // Only cards that carry an offer are noted, and onButtonItemSelected ignores the rest, so
        // an empty place can't be picked.
        _pageCards.emplace_back(card);
        // The offer's id travels on the card itself; the selection and the exchange read it back
        // from there.
        itemgrid::setCardId(*card, std::to_string(offer["id"].getInt()));
        const Value& item = itemgrid::itemTemplate(itemId);
        const std::string& icon = item["image"]["imageicon"].getString();
        if (!icon.empty() && icon != "0") {
            itemgrid::setItemPicture(*card, item);
            setLabel(card, itemgrid::kTagName, DatModuleUtil::localized(item, "name"));
        }
        const auto [costId, amount] = entryOf(offer["cost"], true);
        const std::string iconFrame = equipment ? "shenbing_small.png" : soulIcon(costId);
        auto* costLabel = card->childByTag<Label>(kTagCost);
        if (iconFrame.empty() || !costLabel)
            continue;
        // The icon is a child of the cost label with its right edge at the label's left, so it
        // stands before the number and moves with it.
        if (Sprite* soul = Sprite::createWithFrameName(iconFrame)) {
            soul->setScale(0.4f);
            soul->setAnchor({1, 0.5f});
            soul->setPosition({0, 4});
            costLabel->addChild(soul);
        }
        if (equipment) {
            const auto [met, all] = metCosts(offer, _holdings);
            setLabel(card, kTagCost, std::to_string(met) + " / " + std::to_string(all));
        } else {
            setLabel(card, kTagCost, std::to_string(amount));
        }
    }
}

// Fills one row with one samurai offer, reusing the roster's row file: the cost goes in, and what
// doesn't fit an offer is shifted or hidden.
void CMMarketInfo::onListNodeSamuriCreate(Node* row)
{
    Node* card = readMenuFile(kSamuriRow, this);
    const std::size_t index = std::size_t(row->tag());
    if (!card || index >= _offers.size())
        return;
    card->setScale(0.9f);
    card->setPosition({0, 10});
    row->addChild(card, 0, 0);
    const Value& offer = _offers[index];
    const std::string sid = entryOf(offer["exchange"], false).first;
    const Value& samuri = DatModuleUtil::tableRow(DatModule::sharedDatModule()->_samuriTable, sid);
    if (Sprite* icon = Sprite::createWithFrameName("shenjiang_small.png")) {
        // The cost stands 60 to the right of this node, or of the card's origin when the row lacks
        // it.
        const Node* anchor = card->childByTag(2);
        icon->setPosition((anchor ? anchor->position() : Vec2{}) + Vec2{60, 0});
        const auto [met, all] = metCosts(offer, _holdings);
        Label* count = Label::create(std::to_string(met) + "/" + std::to_string(all), "Helvetica", 30);
        count->setColor(kCountInk);
        count->setAnchor({0, 0.5f});
        count->setPosition({icon->contentSize().width + 5, count->contentSize().height / 2});
        icon->addChild(count);
        card->addChild(icon);
    }
    // The list's width is turned into the card's own units: 900 wide, with the card at x 0 and
    // scale 0.9, leaves 900 / 0.9 - 2 = 998. The cost icon is already a child here, so it is
    // judged by its x like the others.
    if (m_pItemList)
        makeRoomForCost(*card, (m_pItemList->contentSize().width - card->position().x) / card->scaleX() - 2);
    setLabel(card, 1, DatModuleUtil::localized(samuri, "Name"));
    setLabel(card, 5, samuri["Led"].getString());
    setLabel(card, 6, samuri["Pow"].getString());
    setLabel(card, 7, samuri["Int"].getString());
    setLabel(card, 2, "1");
    setLabel(card, 8,
             DatModuleUtil::localized(
                 DatModuleUtil::tableRow(DatModule::sharedDatModule()->_soldierTable, samuri["tid"].getString()),
                 "Name"));
    for (int tag : {21, 3, 22, 20})
        if (Node* hidden = card->childByTag(tag))
            hidden->setVisible(false);
    if (auto* portrait = card->childByTag<Sprite>(16)) {
        const std::string file = fileNameForId("char/", DatModuleUtil::getHeadIconFilenameBySamuriID(sid));
        // The sprite is made just to lend its frame to the portrait; without a file or a sprite
        // the row's own picture stays.
        if (Sprite* head = file.empty() ? nullptr : Sprite::create(getUpgradablePathFromRelativePath(file)))
            portrait->setFrame(head->frame());
    }
    const Node* menu = card->childByTag(10);
    if (auto* button = menu ? menu->childByTag<MenuItem>(1) : nullptr) {
        // The row by its tag: the button lies inside the row, which must not be held from there.
        button->setUserObject(make<ItemId>(std::to_string(row->tag())));
        button->setHandler("onSamuriSelected", [this](Node* sender) { onSamuriSelected(sender); });
    }
}

// Finds the offer whose numeric id reads as this text; the first match wins, and null means none.
// The pointer leads into _offers and holds only until the page is shown again.
const Value* CMMarketInfo::offerOf(const std::string& id) const
{
    for (const Value& offer : _offers.getArray())
        if (std::to_string(offer["id"].getInt()) == id)
            return &offer;
    return nullptr;
}

void CMMarketInfo::showHoldings(const Value& offer)
{
    // The cost entries take tags 9 to 12 in order, and a fifth entry has no label and is left out.
    int tag = 9;
    for (const auto& [id, amount] : offer["cost"].getObject())
        if (tag <= 12)
            setLabel(holdingsPanel(), tag++, std::to_string(_holdings[id].getInt()));
}

void CMMarketInfo::onButtonItemSelected(Node* sender)
{
    Node* card = itemgrid::cardOfButton(sender);
    // Compares node identity with the cards noted for this page, so a button that lies in no such
    // card does nothing.
    const bool ours = card && std::ranges::any_of(_pageCards, [card](const WeakPtr<Node>& each) {
                          return each.get() == card;
                      });
    if (!ours)
        return;
    playClick();
    for (const WeakPtr<Node>& each : _pageCards)
        if (Node* other = each.get())
            itemgrid::setMarked(*other, false);
    itemgrid::setMarked(*card, true);
    _selectedCard = card;
    const Value* offer = offerOf(itemgrid::cardId(*card));
    if (!offer)
        return;
    // Takes the same exchange entry that the row builder took, so that the description matches the
    // picture on the card.
    const Value& item = itemgrid::itemTemplate(entryOf((*offer)["exchange"], _page != 2).first);
    if (m_LayDesc) {
        m_LayDesc->setVisible(true);
        setLabel(m_LayDesc.get(), 1, DatModuleUtil::localized(item, "name"));
        setLabel(m_LayDesc.get(), 2, DatModuleUtil::localized(item, "itemdesc"));
    }
    if (_page == 2)
        showHoldings(*offer);
}

// Finds the row through the tag text stored on the button, moves the marks to it and fills the
// description and the holdings.
void CMMarketInfo::onSamuriSelected(Node* sender)
{
    const auto* rowTag = sender ? dynamic_cast<const ItemId*>(sender->userObject()) : nullptr;
    Node* row = rowTag && m_pItemList ? m_pItemList->getContentPane()->childByTag(std::atoi(rowTag->text.c_str()))
                                      : nullptr;
    if (!row)
        return;
    playClick();
    for (const RefPtr<Node>& each : m_pItemList->getContentPane()->children()) {
        const auto* lazy = dynamic_cast<const YKListNode*>(each.get());
        // A row that isn't built yet has no card to mark. Tag 0 is where onListNodeSamuriCreate
        // put the card.
        Node* card = lazy && lazy->isBuilt() ? lazy->childByTag(0) : nullptr;
        for (int tag : {11, 18})
            if (Node* mark = card ? card->childByTag(tag) : nullptr)
                mark->setVisible(each.get() == row);
    }
    const Value& offer = _offers[std::size_t(row->tag())];
    showHoldings(offer);
    const Value& samuri = DatModuleUtil::tableRow(DatModule::sharedDatModule()->_samuriTable,
                                                  entryOf(offer["exchange"], false).first);
    if (m_LayDesc) {
        m_LayDesc->setVisible(true);
        setLabel(m_LayDesc.get(), 1, DatModuleUtil::localized(samuri, "Name"));
        setLabel(m_LayDesc.get(), 2, DatModuleUtil::localized(samuri, "desc"));
    }
    // The button carries a row number and not an offer id, so the id is kept apart for
    // onButtonExchange.
    _selectedOfferId = std::to_string(offer["id"].getInt());
    // On this page the tapped button stands in for the card; onButtonExchange only needs it to be
    // alive.
    _selectedCard = sender;
}

void CMMarketInfo::onButtonExchange()
{
    // The pointer is weak, so a selection whose node is gone reads as null and nothing is sent.
    Node* selected = _selectedCard.get();
    if (!selected)
        return;
    const std::string id = _page == 3 ? _selectedOfferId : itemgrid::cardId(*selected);
    if (id.empty())
        return;
    // Failures are left to onRequestExchange, which shows its own alert for either outcome; an
    // alert from the request as well would show two.
    AskOptions options;
    options.overlay = false;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &CMMarketInfo::onRequestExchange, "shop.market_exchange", {Value(id)}, options);
}

void CMMarketInfo::onRequestExchange(const Reply& reply)
{
    std::string text = "兑换成功";
    if (reply.succeeded()) {
        // Forced, since the page number is the same; this also clears the selection, so the next
        // exchange needs a new pick.
        showSelectedPage(_page, true);
    } else {
        // The code under "error" is tried first, so 12 looks up "sys_error12". Only when that
        // yields no text is "err" tried, with the response as the fallback's source.
        text = DatModuleUtil::getString("sys_error" + std::to_string(reply["error"].getInt()));
        if (text.empty())
            text = errorTextOr("sys_error" + std::to_string(reply["err"].getInt()), reply.response);
    }
    if (NUIAlert* alert = NUIAlert::createWithText(this, text, DatModuleUtil::getString("globe_accpect"))) {
        alert->setPosition({});
        addChild(alert, kTagLoading, kTagLoading);
    }
}

void CMMarketInfo::onButtonClose()
{
    closeMenu(this);
}
