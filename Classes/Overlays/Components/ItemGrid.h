#pragma once

#include "Json/Value.h"

#include <functional>
#include <string>

namespace engine {
class MenuItem;
class Node;
class Ref;
} // namespace engine
class YKVList;

// The grid of item cards, four to a row, that the bag, the market, the reward backpack and the troop
// scroll picker share. A row is the scene file "menu_bag_item.ccbi": its children tagged 0 to 3 are the
// cards, and in every card the children by tag are
//
//     1  the selection marker (hidden in the file)    6  the rarity frame, which holds the picture
//     2  the name label                               7  the lock marker of a slot not yet bought
//     3  the level label, or a cost                   8  the count, a bitmap-font label
//     4  a menu whose child 5 is the card's button    9  the marker of an item a samurai wears
//
// The file binds every card button to "owner.onButtonItemSelected", so the menu that reads a row as its
// owner hears of every tap, on empty and locked cards too. A card's item id is its button's user object.
namespace itemgrid {

inline constexpr const char* kRowFile = "menu_bag_item.ccbi";
inline constexpr int kCardsPerRow = 4;
inline constexpr const char* kSelector = "onButtonItemSelected";

/// The children of a card, by tag.
enum CardTag : int {
    kTagMarker = 1,
    kTagName = 2,
    kTagLevel = 3,
    kTagMenu = 4,
    kTagButton = 5,
    kTagFrame = 6,
    kTagLock = 7,
    kTagCount = 8,
    kTagEquipped = 9,
};

/// Reads one row of four cards; `owner` takes the card buttons' selector. Null when it cannot be read.
engine::Node* readRow(engine::Ref* owner);

/// Card `index` (0 to 3) of a row, or null.
engine::Node* card(const engine::Node& row, int index);
/// The button of a card, or null.
engine::MenuItem* cardButton(const engine::Node& card);
/// The card that holds a tapped card button: the button's parent's parent. Null for anything else.
engine::Node* cardOfButton(const engine::Node* button);

/// The item id that a card stands for; empty for a card that holds nothing.
std::string cardId(const engine::Node& card);
/// Gives the card's button the id and a handler answering to "onButtonItemSelected".
void setCardId(engine::Node& card, const std::string& id, std::function<void(engine::Node*)> onTap = {});

bool isMarked(const engine::Node& card);
void setMarked(engine::Node& card, bool marked);

/// The item picture: the rarity frame of the template ("item___rare" + rare, falling back to
/// "item___rare0.png") on tag 6, shown, holding the icon "item/" + imageicon anchored at (0, 0). An empty
/// or "0" icon leaves the frame without a picture. An evolution level above 0 adds its badge.
void setItemPicture(engine::Node& card, const JsonBox::Value& itemTemplate, int evolutionLevel = 0);

/// What an item card shows: id, picture, name, "Lv." + level and the count.
struct ItemCard {
    std::string id;
    std::string templateId;
    int level = 0;
    int count = 0;
    int evolutionLevel = 0;
};
/// Fills a card with an item of the player, a reward entry or an offer.
void fillItemCard(engine::Node& card, const ItemCard& item, std::function<void(engine::Node*)> onTap = {});

/// Hides the cards of a row from `first` on.
void hideCardsFrom(engine::Node& row, int first);

/// Every card of every row of the list whose content is built; rows not built yet are skipped. A row is
/// either the row file itself or a lazy list row that holds it as its child tagged 0.
void forEachCard(const YKVList& list, const std::function<void(engine::Node& card)>& visit);

/// The item's row of the item table, or a shared null.
const JsonBox::Value& itemTemplate(const std::string& templateId);

} // namespace itemgrid
