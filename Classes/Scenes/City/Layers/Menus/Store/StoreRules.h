#pragma once

#include "Json/Value.h"

#include <optional>
#include <string>

// The store's rules that do not depend on what shows: draw prices and checks, which goods are on sale
// now, and the badges and pictures that rows and cards take.
namespace store {

using JsonBox::Value;

// Draws.

/// Draw tickets of a slot that the player holds: "num" summed over the items of either ticket.
int heldTickets(const Value& items, const Value& slot);
/// Tickets of a slot counted from the first stack of its first ticket only; 0 when there is none.
int firstTicketStack(const Value& items, const Value& slot);

/// The price of a five draw: the draw's "cost" for each draw that no ticket pays for. Not floored at 0.
int fiveDrawPrice(const Value& items, const Value& slot);

/// Why a five draw is refused before it is sent, as a string id ("sys_error1104" short of gold,
/// "town_error004" with fewer than five free places in the roster); none when it may go.
std::optional<std::string> fiveDrawRefusal(const Value& state, const Value& slot);

/// The card icon of a slot's currency in "ui/programmable.plist"; empty for an unknown cost type.
std::string currencyIcon(const std::string& costType);

/// Where card i (0 to 4) of a five draw lands, as shares of the store's size.
struct Share {
    float x;
    float y;
};
Share fiveCardPlace(int index);

/// The frame and the badge of a revealed samurai card by its rarity, in "ui/programmable_info.plist".
/// A five draw shows the badges of rarity 9 and the rest without the language's postfix.
struct CardFrames {
    std::string frame;
    std::string badge;
};
CardFrames cardFrames(const std::string& rare, const std::string& postfix, bool fiveDraw);

// The item shop.

/// Whether a row of the shop is on sale at the server moment `now` (seconds since 1970): an ordinary
/// row always; a hot row only inside one of its hot-shop windows, which are UTC+8 wall-clock texts, and
/// never during the item-shop tutorial. Event rows only while event "1" runs and no tutorial guides.
bool isShopRowShown(const Value& row, const Value& hotShopRows, long now, bool tutorialArms, bool eventOpen);

/// The rows of "shop"."base" that are shown, in table order.
Value shownShopRows(const Value& shopTable, const Value& hotShopTable, long now, bool tutorialArms,
                    bool eventOpen);

/// The badge frame of a shop row; the later rule wins: HOT, then NEW, then the sale of 10 to 50 % off.
/// Empty when no rule applies.
std::string badgeFrame(const Value& row, const std::string& postfix);

/// The price that a shop card shows: the first positive of coin, kizuna and gold with its icon.
struct ShopPrice {
    std::string icon;
    int amount = 0;
};
std::optional<ShopPrice> shopPrice(const Value& row);

/// The scroll hint shows when a tab of four cards a row needs more than three rows.
bool needsScrollHint(int entries);

} // namespace store
