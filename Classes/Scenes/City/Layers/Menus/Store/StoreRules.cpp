/*
 * Works out the store's answers from the tables and the player state passed in, keeping no state
 * of its own. The draw rules build on each other: heldTickets counts the tickets, fiveDrawPrice
 * charges for the draws they leave open, and fiveDrawRefusal weighs that price against the
 * player's balance. For the shop, shownShopRows filters the table through isShopRowShown, and the
 * badge and price are then worked out from one row at a time.
 */
#include "Scenes/City/Layers/Menus/Store/StoreRules.h"

#include "Overlays/Components/Utc8Clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace store {

namespace {

// Accepts a number stored as text or as a number; text that does not begin with a number gives 0.
int intOf(const Value& text)
{
    return text.isString() ? std::atoi(text.getString().c_str()) : text.getInt();
}

bool isTicketOf(const Value& item, const Value& slot)
{
    const std::string& iid = item["iid"].getString();
    // An empty id is refused first, since it would equal the link of a slot that names no second
    // ticket.
    return !iid.empty() && (iid == slot["itemlink"].getString() || iid == slot["itemlink2"].getString());
}

struct Currency {
    const char* costType;
    const char* icon;
    const char* field;
    const char* shortText;
};

// Cost type "4" has an icon but no balance field, so fiveDrawRefusal makes no balance check for
// it.
constexpr std::array<Currency, 4> kCurrencies = {{
    {"1", "ui__store_samuri__icon_coin.png", "coin", "sys_error1100"},
    {"2", "ui__store_samuri__icon_kizuna.png", "kizuna", "sys_error1103"},
    {"3", "ui__store_samuri__icon_gold.png", "gold", "sys_error1104"},
    {"4", "ui__store_samuri__icon_sore.png", nullptr, nullptr},
}};

const Currency* currencyOf(const std::string& costType)
{
    for (const Currency& currency : kCurrencies)
        if (costType == currency.costType)
            return &currency;
    return nullptr;
}

/// Rows of the roster's free places: the maximum the samurai hall allows less the samurai held.
int freePlaces(const Value& state)
{
    return state["city"]["samuri"]["samurai_max"].getInt() - int(state["samuri"].size());
}

} // namespace

int heldTickets(const Value& items, const Value& slot)
{
    int held = 0;
    for (const auto& [uuid, item] : items.getObject())
        if (isTicketOf(item, slot))
            held += item["num"].getInt();
    return held;
}

// Stops at the first match: stacks of 2 and 3 of the first ticket give 2 here if the stack of 2
// comes first, where heldTickets gives 5.
int firstTicketStack(const Value& items, const Value& slot)
{
    const std::string& ticket = slot["itemlink"].getString();
    for (const auto& [uuid, item] : items.getObject())
        if (!ticket.empty() && item["iid"].getString() == ticket)
            return item["num"].getInt();
    return 0;
}

// At a cost of 100, two tickets leave 3 draws to pay, so 300; seven tickets give -200.
int fiveDrawPrice(const Value& items, const Value& slot)
{
    return intOf(slot["cost"]) * (5 - heldTickets(items, slot));
}

// The balance is checked before the roster, so a player short of both is told about the currency.
// A balance equal to the price is enough.
std::optional<std::string> fiveDrawRefusal(const Value& state, const Value& slot)
{
    const Currency* currency = currencyOf(slot["costtype"].getString());
    if (currency && currency->field &&
        state["user"][currency->field].getInt64() < fiveDrawPrice(state["item"], slot))
        return currency->shortText;
    // Five samurai need five places: a maximum of 50 with 46 held leaves 4 and is refused, with 45
    // held it passes.
    if (freePlaces(state) <= 4)
        return "town_error004";
    return std::nullopt;
}

std::string currencyIcon(const std::string& costType)
{
    const Currency* currency = currencyOf(costType);
    return currency ? currency->icon : "";
}

// The first four cards go to the corners and the last to the centre. An index out of range takes
// the nearest end, so 7 lands in the centre.
Share fiveCardPlace(int index)
{
    static constexpr std::array<Share, 5> kPlaces = {{{0.25f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f},
                                                      {0.75f, 0.25f}, {0.5f, 0.5f}}};
    return kPlaces[std::size_t(std::clamp(index, 0, 4))];
}

// Rarities "1" to "5" have a frame and a badge of their own. "9" borrows the frame of rarity 5 but
// has its own badge, and any other text, the empty one included, falls to the pictures of 99.
CardFrames cardFrames(const std::string& rare, const std::string& postfix, bool fiveDraw)
{
    if (rare.size() == 1 && rare[0] >= '1' && rare[0] <= '5')
        return {"programmable_info_bg_rare" + rare + ".png", "ui__info__rare" + rare + ".png"};
    const std::string suffix = fiveDraw ? "_sc" : postfix;
    if (rare == "9")
        return {"programmable_info_bg_rare5.png", "ui__info__rare9" + suffix + ".png"};
    return {"programmable_info_bg_rare99.png", "ui__info__rare99" + suffix + ".png"};
}

bool isShopRowShown(const Value& row, const Value& hotShopRows, long now, bool tutorialArms, bool eventOpen)
{
    // A running tutorial shuts event rows out even while the event is open.
    const bool eventRowsOpen = !tutorialArms && eventOpen;
    if (!eventRowsOpen && row["iseventitem"].getString() == "1")
        return false;
    const std::string& hotId = row["ishot1"].getString();
    if (hotId.empty() || hotId == "0")
        return true;
    // The search runs to the end, so the last entry wins if several share the id.
    const Value* entry = nullptr;
    for (const Value& candidate : hotShopRows.getArray())
        if (candidate["id"].getString() == hotId)
            entry = &candidate;
    if (!entry)
        return false;
    for (const Value& day : (*entry)["day"].getArray()) {
        const std::string& openday = day["openday"].getString();
        const std::optional<long> midnight = utc8::parse(openday, "%Y-%m-%d");
        // The day runs from its midnight to 86400 seconds later, both ends included. A day whose
        // date cannot be parsed is skipped and the later days are still tried.
        if (!midnight || now < *midnight || now > *midnight + 86400)
            continue;
        for (const Value& window : day["time"].getArray()) {
            const std::optional<long> start = utc8::parse(openday + " " + window["begin"].getString());
            const std::optional<long> finish = utc8::parse(openday + " " + window["end"].getString());
            // Both ends of the window count as open. Once a window matches, only the tutorial can
            // still hide the row.
            if (start && finish && *start <= now && now <= *finish)
                return !tutorialArms;
        }
    }
    return false;
}

Value shownShopRows(const Value& shopTable, const Value& hotShopTable, long now, bool tutorialArms,
                    bool eventOpen)
{
    JsonBox::Array shown;
    for (const Value& row : shopTable["shop"]["base"].getArray())
        if (isShopRowShown(row, hotShopTable["hotshop"]["base"], now, tutorialArms, eventOpen))
            shown.push_back(row);
    return Value(std::move(shown));
}

// Each rule overwrites the frame set before it: a row that is hot and has "issale" at "3" ends
// with the "30off" frame. A sale text outside "1" to "5" leaves the earlier badge in place.
std::string badgeFrame(const Value& row, const std::string& postfix)
{
    std::string frame;
    auto isSet = [&](const char* field) {
        const std::string& flag = row[field].getString();
        return !flag.empty() && flag != "0";
    };
    if (isSet("ishot"))
        frame = "ui__store__HOT" + postfix + ".png";
    if (isSet("isnew"))
        frame = "ui__app__icon_new" + postfix + ".png";
    const std::string& sale = row["issale"].getString();
    if (sale.size() == 1 && sale[0] >= '1' && sale[0] <= '5')
        frame = "ui__store__" + sale + "0off" + postfix + ".png";
    return frame;
}

// The order of the table decides: a row with a coin price of 0 and a kizuna price of 50 shows 50
// with the kizuna icon.
std::optional<ShopPrice> shopPrice(const Value& row)
{
    static constexpr std::array<std::pair<const char*, const char*>, 3> kPrices = {
        {{"cost_money", "ui__arena__icon_coin.png"},
         {"cost_kizuna", "ui__arena__icon_kizuna.png"},
         {"cost_gold", "ui__arena__icon_gold.png"}}};
    for (const auto& [field, icon] : kPrices)
        if (const int amount = intOf(row[field]); amount > 0)
            return ShopPrice{icon, amount};
    return std::nullopt;
}

// 12 entries fill exactly 3 rows and need no hint; 13 give 3.25, rounded up to 4 rows, and do.
bool needsScrollHint(int entries)
{
    return int(std::ceil(entries * 0.25)) > 3;
}

} // namespace store
